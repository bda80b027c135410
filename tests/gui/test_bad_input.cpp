// Unusual entries, typed or pasted into the real entry boxes and into Text9: each gets its defined outcome,
// the counts stay exact, and nothing breaks.

#include "platform/qt/application_qt.h"
#include "platform/qt/text.h"
#include "platform/qt/window_qt.h"
#include "practice/form1.h"
#include "practice/form1_elements.h"
#include "practice/options.h"
#include "practice/round.h"
#include "support/practice_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

using platform::toQString;
using practice::Id;

namespace {
// A practice window with a round already begun. The random values are used in order: starting
// draws 0.25, which shows 250000, so the switch to the long target has to come after it to get
// 0.5.
struct Live : PracticeFixture {
    explicit Live(bool high) {
        services.random.values = {0.25f, 0.5f};
        w.show();
        start();
        if (high)
            practice::onDifficultyClick(w, services.seam); // draws 0.5: 500000000000000
    }
    QLineEdit* box(Id id) const { return child<QLineEdit>(id); }
    // Puts text into a box the way a user would: key by key (what a keyboard cannot type arrives as an input
    // method's commit, one character at a time), or through the clipboard and Ctrl+V.
    void enter(Id id, const QString& text, bool paste) {
        QLineEdit* b = box(id);
        b->setFocus();
        // What is entered replaces the selected text. Typing an empty entry sends no event at all,
        // so the box then keeps what it held.
        b->selectAll();
        if (paste) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
        } else {
            for (qsizetype i = 0; i < text.size(); ++i) {
                // An emoji is two UTF-16 units and goes in as one commit, with the index moved on
                // by the extra unit below. A lone high surrogate at the end also gives n = 2, but
                // mid() returns just the one unit there is.
                const qsizetype n = text.at(i).isHighSurrogate() ? 2 : 1;
                const QString ch = text.mid(i, n);
                if (n == 1 && ch.at(0).unicode() >= 0x20 && ch.at(0).unicode() < 0x7f) {
                    QTest::keyClick(b, ch.at(0).toLatin1());
                } else {
                    QInputMethodEvent commit;
                    commit.setCommitString(ch);
                    QApplication::sendEvent(b, &commit);
                }
                i += n - 1;
            }
        }
    }
    QString text(Id id) const { return toQString(w.text(+id)); }
};

// Shifts each digit by its distance from '0': with u'０' as zero, "25" becomes "２５". The input must
// be ASCII digits only, as any other character would land on an unrelated code point.
QString digitsIn(char16_t zero, const QString& ascii) {
    QString out;
    for (QChar c : ascii)
        out += QChar(char16_t(zero + (c.unicode() - u'0')));
    return out;
}
} // namespace

class TestBadInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::qt::setUpApplication(*qApp); }
    void entries_data();
    void entries();
    void bestBox_data();
    void bestBox();
};

void TestBadInput::entries_data() {
    QTest::addColumn<bool>("high");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("right");
    // These must agree with the random values in Live: 0.25 gives the first and 0.5 the second.
    const QString s = "250000", l = "500000000000000"; // the targets each mode shows
    const auto both = [](const char* name, bool high, const QString& entry, bool right) {
        QTest::addRow("%s, typed", name) << high << false << entry << right;
        QTest::addRow("%s, pasted", name) << high << true << entry << right;
    };
    both("the target", false, s, true);
    both("the long target", true, l, true);
    both("empty", false, "", false);
    both("spaces", false, "   ", false);
    both("spaces round the target", false, " " + s + " ", false);
    both("full-width digits", false, digitsIn(u'０', s), false);
    both("Arabic-Indic digits", false, digitsIn(u'\u0660', s), false);
    both("emoji", false, "🔢" + s, false);
    both("right-to-left text", false, "\u05e9\u05dc\u05d5\u05dd" + s, false);
    both("half a surrogate pair", false, s + QChar(char16_t(0xD800)), false);
    both("a sign", false, "+" + s, false);
    both("a minus", true, "-" + l, false);
    // A box that cut the entry to 15 digits would hold the target itself, and the row would fail.
    both("16 digits against 15", true, l + "0", false);
    both("14 digits against 15", true, l.left(14), false);
    // From here on the rows are pasted only: control characters and line breaks, then entries of
    // about a million characters, which typing would turn into as many events.
    QTest::addRow("control characters, pasted") << false << true << "\t" + s + "\x01\x7f" << false;
    QTest::addRow("a line break, pasted") << false << true << s + "\n" + s << false;
    QTest::addRow("a megabyte, pasted") << false << true << QString(1 << 20, u'2') << false;
    // 15 digits 70000 times over is 1050000 characters, beginning with the exact target, so
    // keeping just the first 15 would wrongly count as right.
    QTest::addRow("a megabyte of the long target, pasted") << true << true << l.repeated(70000) << false;
}

void TestBadInput::entries() {
    QFETCH(bool, high);
    QFETCH(bool, paste);
    QFETCH(QString, entry);
    QFETCH(bool, right);
    Live l(high);
    const Id box = high ? Id::Text2 : Id::Text1;
    l.enter(box, entry, paste);
    // Read before Return, because answering empties the box.
    const QString typed = l.text(box);
    QCOMPARE(typed == l.text(Id::Label8), right); // the box holds what the row means, whatever Qt kept of it
    QTest::keyClick(l.box(box), Qt::Key_Return);
    QCOMPARE(l.services.messageBox.shown.size(), std::size_t(1));
    QCOMPARE(l.services.messageBox.shown.back().text,
             right ? practice::text::correct : practice::text::wrong);
    // One of four counters moves: right answers go to Text3 or, in high mode, Text4, and wrong
    // ones to Text5 or Text6. A wrong long entry must give Text6 "1" and leave the other three at
    // "0".
    const Id counted = high ? (right ? Id::Text4 : Id::Text6) : (right ? Id::Text3 : Id::Text5);
    for (Id id : {Id::Text3, Id::Text4, Id::Text5, Id::Text6})
        QCOMPARE(l.text(id), id == counted ? "1" : "0");
    QCOMPARE(l.text(box), "");
}

// The wrong answer brings the count to 1, which is set against what Text9 holds. A whole number
// above 1 stays as typed, so "+99" keeps its sign; -5 is below 1 and gives way, and so does text
// not accepted as a number.
void TestBadInput::bestBox_data() {
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after"); // Text9 after the next wrong standard-mode answer
    const auto both = [](const char* name, const QString& typed, const QString& after) {
        QTest::addRow("%s, typed", name) << false << typed << after;
        QTest::addRow("%s, pasted", name) << true << typed << after;
    };
    both("a whole number", "99", "99");
    both("a sign", "+99", "+99");
    both("a negative number", "-5", "1");
    both("empty", "", "1");
    both("spaces", "  ", "1");
    both("spaces round a number", " 99 ", "1");
    both("full-width digits", "９９", "1");
    both("Arabic-Indic digits", "\u0669\u0669", "1");
    both("emoji", "💯", "1");
    both("right-to-left text", "\u05e9\u05dc\u05d5\u05dd", "1");
    both("a fraction", "99.5", "1");
    both("16 digits", "9999999999999999", "1");
    // The upper edge of the range: this value is still read as a number and stays, while the 16
    // digits above are replaced by 1.
    both("largest 32-bit value", "2147483647", "2147483647");
    // The literal is split because a hex escape takes every hex digit after it: "\x0199" would be
    // read as one escape instead of a control character and 99.
    QTest::addRow("control characters, pasted") << true
                                                << "\x01"
                                                   "99\x7f"
                                                << "1";
    QTest::addRow("a megabyte, pasted") << true << QString(1 << 20, u'9') << "1";
}

void TestBadInput::bestBox() {
    QFETCH(bool, paste);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    Live l(false);
    // Text9 is filled before the answer, since it is the answer that compares and rewrites it.
    l.enter(Id::Text9, typed, paste);
    // "x" can never equal a target of digits, so this answer is wrong in every row.
    l.enter(Id::Text1, "x", false);
    QTest::keyClick(l.box(Id::Text1), Qt::Key_Return);
    QCOMPARE(l.text(Id::Text5), "1");
    QCOMPARE(l.text(Id::Text9), after);
    // Text7 is the box a right answer raises, so a wrong one must leave it alone whatever Text9
    // was given.
    QCOMPARE(l.text(Id::Text7), "0");
}

QTEST_MAIN(TestBadInput)
#include "test_bad_input.moc"
