// The toolkit-neutral rules both backends apply: readable colours, where the focus goes when its element is
// hidden, and where a window opens. And the access keys, which the Win32 backend handles itself.

#include "platform/contrast.h"
#include "platform/element.h"
#include "platform/focus.h"
#include "platform/placement.h"
#include "platform/twips.h"
#include "platform/utf.h"

#include <QTest>

#include <array>
#include <cstdint>
#include <set>
#include <string>

using platform::Rgb;

// QTest passes column values through Qt's meta-type system, so a type that is not Qt's own is
// declared before addColumn and QFETCH name it. The macro specialises a Qt template and so has to
// stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(std::u16string)

namespace {
constexpr Rgb black{0, 0, 0, true}, white{255, 255, 255, true};

// Five rows: two boxes on top of each other, two buttons and a label; tab order 0, 1, 2, 5 and none.
constexpr std::array rows{
    platform::button("first", 10, 10, 100, 20, "A", true, 0),
    platform::textBox("boxA", 10, 40, 100, 20, "", true, 1),
    platform::textBox("boxB", 10, 40, 100, 20, "", false, 5),
    platform::button("last", 10, 70, 100, 20, "B", true, 2),
    platform::label("label", 10, 100, 100, 20, "C"),
};

// Buttons with access keys, "R" shared by two of them as on the welcome screen; tab order 0, 1, 2, 6, 7.
constexpr std::array keyed{
    platform::button("cmdstart", 0, 0, 10, 10, "数字入力練習を開始する(&R)", true, 0),
    platform::textBox("box", 0, 20, 10, 10, "", true, 1),
    platform::button("ok", 0, 40, 10, 10, "ＯＫ(&Z)", true, 2),
    platform::button("cmdreset", 0, 60, 10, 10, "スコアのリセット(&R)", true, 6),
    platform::button("rnd", 0, 80, 10, 10, "R&&D", true, 7),
    platform::label("label", 0, 100, 10, 10, "ラベル(&R)"),
};
} // namespace

Q_DECLARE_METATYPE(platform::Rgb)
Q_DECLARE_METATYPE(platform::PixelRect)

class TestRules : public QObject {
    Q_OBJECT
private slots:
    // QTest pairs slots by name: the one ending in _data fills the table, then its partner runs
    // once for each row. Renaming one without the other leaves the test with no rows to fetch.
    void windowSizesRoundUp_data();
    void windowSizesRoundUp();
    void contrastRatioMatchesKnownPairs_data();
    void contrastRatioMatchesKnownPairs();
    void backTurnsReadableUnderAnyText_data();
    void backTurnsReadableUnderAnyText();
    void blackIsKeptOnlyWhereItReads();
    void focusGoesToTheBoxInTheSamePlace();
    void focusOtherwiseGoesOnInTabOrder_data();
    void focusOtherwiseGoesOnInTabOrder();
    void focusGoesToWhatTheHandlerShowed();
    void firstInTabOrderSkipsHidden();
    void accessKeyOfCaptions();
    void accessKeys_data();
    void accessKeys();
    void accessKeysFollowTheCaptionNow();
    void windowsStayOnScreen_data();
    void windowsStayOnScreen();
    void textFromUtf16_data();
    void textFromUtf16();
};

// The ratio sets the lighter colour's luminance over the darker's, each raised by 0.05. White on
// black is 1.05 / 0.05 = 21, the top of the scale, and equal colours give 1, the bottom. Grey 128
// has a luminance of about 0.216, hence 1.05 / 0.266 = 3.95 in either order.
void TestRules::contrastRatioMatchesKnownPairs_data() {
    QTest::addColumn<Rgb>("a");
    QTest::addColumn<Rgb>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << black << white << 21.0;
    QTest::newRow("same colour") << Rgb{128, 128, 128, true} << Rgb{128, 128, 128, true} << 1.0;
    QTest::newRow("mid grey on white") << Rgb{128, 128, 128, true} << white << 3.95;
    QTest::newRow("order does not matter") << white << Rgb{128, 128, 128, true} << 3.95;
    QTest::newRow("classic 3D face under black") << Rgb{192, 192, 192, true} << black << 11.54;
}

void TestRules::contrastRatioMatchesKnownPairs() {
    QFETCH(Rgb, a);
    QFETCH(Rgb, b);
    QFETCH(double, ratio);
    // The table's ratios are rounded to two decimals, so they are matched within 0.01 rather than
    // exactly. The message gives the ratio computed.
    QVERIFY2(qAbs(platform::contrastRatio(a, b) - ratio) < 0.01,
             qPrintable(QString::number(platform::contrastRatio(a, b))));
}

// keptAsIs follows from the 4.5 limit. Black on the 60 grey reaches only about 1.9, so that back
// must change; yellow on the dark blue reaches about 10.7, so the blue stays.
void TestRules::backTurnsReadableUnderAnyText_data() {
    QTest::addColumn<Rgb>("back");
    QTest::addColumn<Rgb>("text");
    QTest::addColumn<bool>("keptAsIs");
    QTest::newRow("light face, black text: kept") << Rgb{212, 208, 200, true} << black << true;
    QTest::newRow("dark face, black text") << Rgb{60, 60, 60, true} << black << false;
    QTest::newRow("light face, white text") << Rgb{230, 230, 230, true} << white << false;
    QTest::newRow("dark face, white text: kept") << Rgb{40, 40, 40, true} << white << true;
    // Lightening is no way out here: even white reaches only 3.95 against this text. Black reaches
    // about 5.3, so the back has to turn dark to pass 4.5.
    QTest::newRow("mid grey, mid grey text") << Rgb{128, 128, 128, true} << Rgb{128, 128, 128, true} << false;
    QTest::newRow("blue face, yellow text") << Rgb{0, 0, 200, true} << Rgb{255, 255, 0, true} << true;
    QTest::newRow("yellow face, yellow text") << Rgb{255, 255, 0, true} << Rgb{255, 255, 0, true} << false;
}

void TestRules::backTurnsReadableUnderAnyText() {
    QFETCH(Rgb, back);
    QFETCH(Rgb, text);
    QFETCH(bool, keptAsIs);
    const Rgb got = platform::readableBack(back, text);
    QVERIFY(platform::contrastRatio(got, text) >= 4.5);
    // Checked both ways: a back that already reads comes back with its channels untouched, and one
    // that does not has to differ in at least one of them.
    QCOMPARE(got.r == back.r && got.g == back.g && got.b == back.b, keptAsIs);
}

// The wanted colour comes first, the fallback second, the background last. Black on 239 grey has a
// ratio of about 18 and is kept; on 53 grey it has about 1.7, so the theme's text is taken
// instead.
void TestRules::blackIsKeptOnlyWhereItReads() {
    const Rgb themeText{230, 230, 230, true};
    const Rgb onLight = platform::readableText(black, themeText, Rgb{239, 239, 239, true});
    QCOMPARE((std::array{onLight.r, onLight.g, onLight.b}), (std::array<std::uint8_t, 3>{0, 0, 0}));
    const Rgb onDark = platform::readableText(black, themeText, Rgb{53, 53, 53, true});
    QCOMPARE((std::array{onDark.r, onDark.g, onDark.b}), (std::array<std::uint8_t, 3>{230, 230, 230}));
}

void TestRules::focusGoesToTheBoxInTheSamePlace() {
    // boxA is hidden while it has the focus and boxB, at the same place, shown: typing goes on in boxB,
    // although "last" comes before it in tab order.
    const auto shown = [](std::size_t i) { return i != 1 && i != 4; };
    // The arguments and the result are indices into rows, not tab positions: index 2 is boxB, with
    // tab position 5, and index 3 is "last", with position 2. The predicate leaves out the element
    // being hidden and the label, which takes no focus.
    QCOMPARE(platform::focusAfterHiding(rows, 1, shown), std::size_t{2});
    // And back again.
    const auto back = [](std::size_t i) { return i != 2 && i != 4; };
    // Tab order alone would wrap from boxB, the last, to "first" at index 0. The shared place
    // outranks that too.
    QCOMPARE(platform::focusAfterHiding(rows, 2, back), std::size_t{1});
}

// The numbers are row indices, and by tab position the rows run 0, 1, 3, 2. No case lists the
// other text box as focusable when one is hidden, so the same-place rule stays out of the way and
// tab order alone decides. An expected -1 stands for no element.
void TestRules::focusOtherwiseGoesOnInTabOrder_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<int>>("focusable");
    QTest::addColumn<int>("expected");
    QTest::newRow("next in order") << 0 << QList<int>{1, 3} << 1;
    QTest::newRow("skips what is hidden") << 0 << QList<int>{3} << 3;
    // After index 3 comes only boxB, which is not focusable here, so the search starts again at
    // the lowest tab position.
    QTest::newRow("wraps round to the start") << 3 << QList<int>{0, 1} << 0;
    QTest::newRow("from the last of all") << 2 << QList<int>{0, 3} << 0;
    QTest::newRow("nothing left") << 0 << QList<int>{} << -1;
}

void TestRules::focusOtherwiseGoesOnInTabOrder() {
    QFETCH(int, from);
    QFETCH(QList<int>, focusable);
    QFETCH(int, expected);
    const std::set<std::size_t> can(focusable.begin(), focusable.end());
    const std::size_t got =
        platform::focusAfterHiding(rows, std::size_t(from), [&](std::size_t i) { return can.count(i) > 0; });
    QCOMPARE(got, expected < 0 ? SIZE_MAX : std::size_t(expected));
}

// The optional last predicate tells which elements the handler has just shown. They are tried
// before the plain tab order, but only where the first predicate also lets them take the focus.
void TestRules::focusGoesToWhatTheHandlerShowed() {
    // "first" is hidden with the focus while the handler shows boxB and "last": the first of those in tab
    // order takes it (a new page's first element), although "last" comes first after "first".
    const auto showing = [](std::size_t i) { return i == 2 || i == 3; };
    QCOMPARE(platform::focusAfterHiding(rows, 0, showing, showing), std::size_t{3});
    const auto boxToo = [](std::size_t i) { return i == 1 || i == 2 || i == 3; };
    // Only boxB is newly shown, so it wins over boxA and "last", which are focusable and come
    // earlier in tab order.
    QCOMPARE(platform::focusAfterHiding(rows, 0, boxToo, [](std::size_t i) { return i == 2; }),
             std::size_t{2});
    // Nothing shown that can take it: on in tab order as before.
    QCOMPARE(platform::focusAfterHiding(rows, 0, boxToo, [](std::size_t i) { return i == 4; }),
             std::size_t{1});
}

void TestRules::firstInTabOrderSkipsHidden() {
    QCOMPARE(platform::firstInTabOrder(rows, [](std::size_t i) { return i < 4; }), std::size_t{0});
    // Tab position decides, not the place in the table: index 3 has position 2, index 2 has
    // position 5.
    QCOMPARE(platform::firstInTabOrder(rows, [](std::size_t i) { return i == 3 || i == 2; }), std::size_t{3});
    // The predicate accepts the label, but a label has no tab position and so is never the answer;
    // SIZE_MAX means none.
    QCOMPARE(platform::firstInTabOrder(rows, [](std::size_t i) { return i == 4; }), SIZE_MAX);
}

// A doubled & is a literal one and is passed over as a pair. In "R&&&D" the third & therefore
// marks D, while in "R&&D" nothing is marked. A letter comes back in upper case, a trailing &
// marks nothing, and 0 means no access key.
void TestRules::accessKeyOfCaptions() {
    QCOMPARE(platform::accessKeyOf("数字入力練習を開始する(&R)"), U'R');
    QCOMPARE(platform::accessKeyOf("OK(&o)"), U'O');
    QCOMPARE(platform::accessKeyOf("R&&D"), char32_t{0});
    QCOMPARE(platform::accessKeyOf("R&&&D"), U'D');
    QCOMPARE(platform::accessKeyOf("end&"), char32_t{0});
    QCOMPARE(platform::accessKeyOf(""), char32_t{0});
    // The key is a whole character, not the first byte of its UTF-8 form.
    QCOMPARE(platform::accessKeyOf("終了(&終)"), U'終');
}

// A key that one focusable button has clicks it; a key shared by several only moves the focus to
// the next of them after the current element, wrapping at the end. R belongs to indices 0 and 3,
// at tab positions 0 and 6, so from index 4, at position 7, it goes round to 0.
void TestRules::accessKeys_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<uint>("key");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("click");
    QTest::newRow("a key of its own clicks, from the box") << 1 << uint('Z') << QList<int>{} << 2 << true;
    QTest::newRow("either case") << 1 << uint('z') << QList<int>{} << 2 << true;
    QTest::newRow("shared: focus on to the next, from the box")
        << 1 << uint('R') << QList<int>{} << 3 << false;
    QTest::newRow("shared: from the first to the second") << 0 << uint('r') << QList<int>{} << 3 << false;
    QTest::newRow("shared: from the last wraps to the first") << 3 << uint('R') << QList<int>{} << 0 << false;
    QTest::newRow("shared: from between them") << 2 << uint('R') << QList<int>{} << 3 << false;
    QTest::newRow("shared: from past both wraps") << 4 << uint('R') << QList<int>{} << 0 << false;
    QTest::newRow("shared: no focus yet") << -1 << uint('R') << QList<int>{} << 0 << false;
    // With index 0 out of the way only index 3 still answers to R, so the key clicks again instead
    // of moving the focus.
    QTest::newRow("the other one hidden: its own again") << 1 << uint('R') << QList<int>{0} << 3 << true;
    QTest::newRow("its button hidden: nothing") << 1 << uint('Z') << QList<int>{2} << -1 << false;
    QTest::newRow("&& is no access key") << 1 << uint('D') << QList<int>{} << -1 << false;
    QTest::newRow("no button has it") << 1 << uint('X') << QList<int>{} << -1 << false;
}

void TestRules::accessKeys() {
    QFETCH(int, from);
    QFETCH(uint, key);
    QFETCH(QList<int>, hidden);
    QFETCH(int, expected);
    QFETCH(bool, click);
    const std::set<std::size_t> gone(hidden.begin(), hidden.end());
    // The label's caption holds &R as well. Leaving labels out here keeps it from counting as
    // another sharer of the key.
    const platform::AccessKeyAction got = platform::accessKeyTarget(
        keyed, from < 0 ? SIZE_MAX : std::size_t(from), char32_t(key),
        [&](std::size_t i) { return keyed[i].kind != platform::Kind::Label && gone.count(i) == 0; },
        [](std::size_t i) { return std::string(keyed[i].text); });
    QCOMPARE(got.row, expected < 0 ? SIZE_MAX : std::size_t(expected));
    QCOMPARE(got.click, click);
}

void TestRules::accessKeysFollowTheCaptionNow() {
    // A caption set at run time counts, not the table's: with "ＯＫ(&R)", R is shared three ways.
    const auto focusable = [](std::size_t i) { return keyed[i].kind != platform::Kind::Label; };
    const auto caption = [](std::size_t i) {
        return i == 2 ? std::string("ＯＫ(&R)") : std::string(keyed[i].text);
    };
    // From the box at tab position 1 the next sharer is index 2, ahead of index 3. Its table
    // caption would have made Z click it; with the new one, Z finds nothing.
    const platform::AccessKeyAction got = platform::accessKeyTarget(keyed, 1, U'R', focusable, caption);
    QCOMPARE(got.row, std::size_t{2});
    QVERIFY(!got.click);
    QCOMPARE(platform::accessKeyTarget(keyed, 1, U'Z', focusable, caption).row, SIZE_MAX);
}

void TestRules::windowsStayOnScreen_data() {
    using platform::PixelRect;
    QTest::addColumn<PixelRect>("frame");
    QTest::addColumn<PixelRect>("expected");
    // On an area of 1024x740 (1024x768 less a panel).
    QTest::newRow("fits: stays where the table puts it")
        << PixelRect{145, 146, 529, 301} << PixelRect{145, 146, 529, 301};
    // The far edges are brought in to the area's: 1024 - 958 = 66 and 740 - 602 = 138.
    QTest::newRow("2x: moved up and left just enough")
        << PixelRect{290, 292, 958, 602} << PixelRect{66, 138, 958, 602};
    QTest::newRow("off the right and bottom")
        << PixelRect{900, 700, 200, 100} << PixelRect{824, 640, 200, 100};
    QTest::newRow("above and left of the area") << PixelRect{-50, -20, 200, 100} << PixelRect{0, 0, 200, 100};
    // Lining up the far edges would give x = 1024 - 1200 = -176, so the near edges take precedence
    // and hold the corner at 0,0. The size is left alone, here as in the other rows.
    QTest::newRow("larger than the area: pinned to its corner")
        << PixelRect{290, 292, 1200, 800} << PixelRect{0, 0, 1200, 800};
}

void TestRules::windowsStayOnScreen() {
    using platform::PixelRect;
    QFETCH(PixelRect, frame);
    QFETCH(PixelRect, expected);
    const PixelRect got = platform::keepOnScreen(frame, {0, 0, 1024, 740});
    QVERIFY2(got == expected, qPrintable(QString("%1,%2 %3x%4").arg(got.x).arg(got.y).arg(got.w).arg(got.h)));
}

// A twip is 1/1440 inch, so pixels are twips * dpi / 1440: 7935 * 120 / 1440 = 661.25, up to 662.
// The rows ending in .25 tell rounding up from rounding to nearest, which would give 661; the
// exact rows see that nothing is added to a whole number.
void TestRules::windowSizesRoundUp_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pixels");
    QTest::newRow("practice width at 96 dpi") << 7935 << 96 << 529;
    QTest::newRow("practice width at 120 dpi: 661.25") << 7935 << 120 << 662;
    QTest::newRow("practice width at 144 dpi: 793.5") << 7935 << 144 << 794;
    QTest::newRow("practice height at 120 dpi: 376.25") << 4515 << 120 << 377;
    QTest::newRow("About height at 144 dpi: 376.5") << 3765 << 144 << 377;
    QTest::newRow("About width at 144 dpi: exact") << 5730 << 144 << 573;
}

void TestRules::windowSizesRoundUp() {
    QFETCH(int, twips);
    QFETCH(int, dpi);
    QFETCH(int, pixels);
    QCOMPARE(platform::toPixelsUp(twips, dpi), pixels);
}

void TestRules::textFromUtf16_data() {
    QTest::addColumn<std::u16string>("utf16");
    QTest::addColumn<QByteArray>("utf8");
    QTest::newRow("digits") << std::u16string(u"280825") << QByteArray("280825");
    QTest::newRow("two bytes") << std::u16string(u"\u00e9") << QByteArray("\xC3\xA9");
    QTest::newRow("full-width digit") << std::u16string(u"\uFF12") << QByteArray("\xEF\xBC\x92");
    QTest::newRow("a pair: one character") << std::u16string(u"\U0001D7D8") << QByteArray("\xF0\x9D\x9F\x98");
    // Half a pair, alone, kept as its own three bytes rather than replaced.
    QTest::newRow("lone high half") << std::u16string{u'1', char16_t(0xD800), u'2'}
                                    << QByteArray("1\xED\xA0\x80"
                                                  "2");
    QTest::newRow("lone low half") << std::u16string{char16_t(0xDC00)} << QByteArray("\xED\xB0\x80");
    // No unit follows the high half, so the converter must check for the end before looking for
    // its partner.
    QTest::newRow("high half at the end")
        << std::u16string{u'9', char16_t(0xDBFF)} << QByteArray("9\xED\xAF\xBF");
    // Only high then low makes a pair. Reversed, each half is written by itself, six bytes in all.
    QTest::newRow("halves the wrong way round")
        << std::u16string{char16_t(0xDC00), char16_t(0xD800)} << QByteArray("\xED\xB0\x80\xED\xA0\x80");
}

void TestRules::textFromUtf16() {
    QFETCH(std::u16string, utf16);
    QFETCH(QByteArray, utf8);
    // Compared as bytes, since decoding to QString would not preserve the three-byte forms of lone
    // halves.
    QCOMPARE(QByteArray::fromStdString(platform::utf8FromUtf16(utf16)), utf8);
}

// The rules under test are plain functions, so the test runs without a Qt application object.
QTEST_APPLESS_MAIN(TestRules)
#include "test_rules.moc"
