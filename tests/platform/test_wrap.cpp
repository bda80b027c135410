// Line breaking for labels that wrap within their width (the Win32 backend draws them with it).

#include "platform/wrap.h"

#include <QTest>

#include <string>
#include <utility>

namespace {
using Spans = QList<std::pair<int, int>>;

Spans spansOf(const std::vector<platform::LineSpan>& lines) {
    Spans out;
    for (const platform::LineSpan& l : lines)
        out.append({int(l.begin), int(l.end)});
    return out;
}

QString show(const QString& text, const Spans& spans) {
    QString out;
    for (const auto& [b, e] : spans)
        out += QString("%1-%2[%3] ").arg(b).arg(e).arg(text.mid(b, e - b));
    return out;
}

// Every code unit is 10 wide.
std::vector<platform::LineSpan> wrapFixed(const std::u16string& text, int width) {
    return platform::wrapLines(text, width,
                               [](std::size_t from, std::size_t to) { return int(to - from) * 10; });
}

// Japanese characters are 12 wide, the Latin letters 6, like a 9 pt face at 96 dpi.
std::vector<platform::LineSpan> wrapJapanese(const std::u16string& text, int width) {
    return platform::wrapLines(text, width, [&](std::size_t from, std::size_t to) {
        int w = 0;
        for (std::size_t i = from; i < to; ++i)
            w += text[i] < 0x80 ? 6 : 12;
        return w;
    });
}

const QString practiceText =
    QStringLiteral("上の数字を全て打ち終わったら、Enterキーを押すか、ＯＫボタンをクリックしてください");
} // namespace

class TestWrap : public QObject {
    Q_OBJECT
private slots:
    void breaks_data();
    void breaks();
    void practiceTextAtItsLabelsWidth_data();
    void practiceTextAtItsLabelsWidth();
    void practiceTextAtAnyWidth();
};

void TestWrap::breaks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<Spans>("expected");
    const QString fox = "the quick brown fox";
    QTest::newRow("Latin words") << fox << 100 << Spans{{0, 9}, {10, 19}};
    QTest::newRow("a line exactly as wide fits") << fox << 90 << Spans{{0, 9}, {10, 19}};
    QTest::newRow("one narrower") << fox << 89 << Spans{{0, 3}, {4, 9}, {10, 15}, {16, 19}};
    QTest::newRow("Latin white space hangs") << "ab   cd" << 30 << Spans{{0, 2}, {5, 7}};
    QTest::newRow("white space at the end of the text") << "ab  " << 20 << Spans{{0, 2}};
    QTest::newRow("a Japanese run breaks anywhere")
        << QStringLiteral("あいうえおかきくけこ") << 40 << Spans{{0, 4}, {4, 8}, {8, 10}};
    // Enter stays whole; "ー" does not start a line, so "キー" goes down together.
    QTest::newRow("a Latin word among Japanese")
        << QStringLiteral("あいEnterキー") << 60 << Spans{{0, 2}, {2, 7}, {7, 9}};
    // Like the About description: 28 ideographic spaces, far wider than the line, hang after the first
    // sentence rather than filling lines of their own.
    QTest::newRow("a run of ideographic spaces hangs")
        << QStringLiteral("あいう") + QString(28, QChar(0x3000)) + QStringLiteral("えお") << 40
        << Spans{{0, 3}, {31, 33}};
    QTest::newRow("、 and 。 never start a line")
        << QStringLiteral("あいう、えお。") << 30 << Spans{{0, 2}, {2, 5}, {5, 7}};
    QTest::newRow("「 never ends a line") << QStringLiteral("あいう「えお」") << 40 << Spans{{0, 3}, {3, 7}};
    QTest::newRow("a word longer than the line is cut")
        << "abcdefghij kl" << 40 << Spans{{0, 4}, {4, 8}, {8, 10}, {11, 13}};
    QTest::newRow("empty text") << "" << 100 << Spans{};
    // At least one character a line; the white space after a cut hangs rather than making an empty line.
    QTest::newRow("narrower than one character") << "ab c" << 5 << Spans{{0, 1}, {1, 2}, {3, 4}};
    QTest::newRow("Japanese, no width at all") << QStringLiteral("あい") << 0 << Spans{{0, 1}, {1, 2}};
    // U+20BB7 is two code units.
    QTest::newRow("a surrogate pair is never cut")
        << QStringLiteral("\U00020BB7野") << 5 << Spans{{0, 2}, {2, 3}};
    QTest::newRow("a surrogate pair is one character at a break too")
        << QStringLiteral("あ\U00020BB7") << 20 << Spans{{0, 1}, {1, 3}};
}

void TestWrap::breaks() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(Spans, expected);
    const Spans got = spansOf(wrapFixed(text.toStdU16String(), width));
    QVERIFY2(got == expected, qPrintable(show(text, got) + " expected " + show(text, expected)));
}

void TestWrap::practiceTextAtItsLabelsWidth_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QStringList>("expected");
    // Label2 is 4455 twips, 297 pixels at 96 dpi.
    QTest::newRow("297") << 297
                         << QStringList{QStringLiteral("上の数字を全て打ち終わったら、Enterキーを押すか、"),
                                        QStringLiteral("ＯＫボタンをクリックしてください")};
    // "、" would be past the edge and cannot start a line: "か" goes down with it.
    QTest::newRow("290") << 290
                         << QStringList{QStringLiteral("上の数字を全て打ち終わったら、Enterキーを押す"),
                                        QStringLiteral("か、ＯＫボタンをクリックしてください")};
}

void TestWrap::practiceTextAtItsLabelsWidth() {
    QFETCH(int, width);
    QFETCH(QStringList, expected);
    QStringList got;
    for (const platform::LineSpan& l : wrapJapanese(practiceText.toStdU16String(), width))
        got << practiceText.mid(qsizetype(l.begin), qsizetype(l.end - l.begin));
    QCOMPARE(got, expected);
}

void TestWrap::practiceTextAtAnyWidth() {
    const std::u16string text = practiceText.toStdU16String();
    for (int width = 12; width <= 520; ++width) {
        QString joined;
        for (const platform::LineSpan& l : wrapJapanese(text, width)) {
            const QString line = practiceText.mid(qsizetype(l.begin), qsizetype(l.end - l.begin));
            QVERIFY(!line.isEmpty());
            int w = 0;
            for (QChar c : line)
                w += c.unicode() < 0x80 ? 6 : 12;
            QVERIFY2(w <= width, qPrintable(QString("%1 at %2").arg(line).arg(width)));
            // From two characters a line, the marks that cannot start one never do.
            if (width >= 24)
                QVERIFY2(!QStringLiteral("、ーっッ").contains(line.front()),
                         qPrintable(QString("%1 at %2").arg(line).arg(width)));
            joined += line;
        }
        QCOMPARE(joined, practiceText);
    }
}

QTEST_APPLESS_MAIN(TestWrap)
#include "test_wrap.moc"
