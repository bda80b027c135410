// What the user sees, written out by hand: every row of both element tables, the window frames, the texts
// the handlers write, the twips-to-pixels rounding and the first targets of a run. Nothing here is read from
// the tables or constants under test, so a typo or a wrong number in them fails a test.

#include "about/frmabout_elements.h"
#include "platform/element.h"
#include "platform/random.h"
#include "platform/twips.h"
#include "practice/form1_elements.h"
#include "practice/numbers.h"

#include <QTest>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using platform::Kind;
using platform::SysColor;

namespace {

// Spaces that are easy to miscount or to confuse with each other.
std::string spaces(int n) { return std::string(n, ' '); }
// U+3000 takes three bytes in UTF-8, so the repeat constructor used by spaces() cannot build it.
// Three of them make nine bytes; zero gives an empty string.
std::string ideographicSpaces(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "\u3000";
    return s;
}

// The size is passed along because a string_view need not end in a null character. It counts
// bytes, not characters.
QString q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// The letters are full-width. Families are compared as text, so the same name in half-width
// letters would not match.
const std::string pGothic = "ＭＳ Ｐゴシック";

// The flags the windows' behaviour rests on; others (screen-reader hints, say) are free to come and go.
constexpr unsigned pinnedFlags = platform::AutoSize | platform::Border | platform::ReadOnly |
                                 platform::Borderless | platform::Default | platform::Cancel |
                                 platform::Black;

// One expected row. A text of nullopt is not pinned here.
struct Row {
    // The key by which COMPARE_ROW looks up the table's row; the order of rows plays no part in
    // that lookup.
    std::string name;
    Kind kind;
    int left, top, width, height; // a line's x1, y1, x2, y2
    std::optional<std::string> text;
    bool visible = true;
    // The value expected of a row without a tab place. It is compared as well, so a label that
    // gains a tab place in the table fails.
    int tab = -1;
    // Compared with the table's flags after those are cut down to pinnedFlags. This side is not
    // cut down, so a flag outside that mask must not be put here: it could not match.
    unsigned flags = platform::NoFlags;
    SysColor back = SysColor::Default;
    // An empty family with zero points means that the table gives the row no font of its own; both
    // are compared for every row.
    std::string fontFamily = {};
    double fontPoints = 0;
    // Compared for lines alone, as is color; on other kinds a value set here is not checked.
    int lineWidth = 1;
    // Its set member is compared first, and the three channels only where a colour is expected.
    // Left at the default, it demands that the table's line has no colour of its own.
    platform::Rgb color = {};
    // Compared for timers alone.
    int interval = 0;
};

// Covers what most labels need. Flags, background and font keep their defaults, so a label with
// any of these is changed by the caller before it is pushed.
Row wantLabel(std::string name, int l, int t, int w, int h, std::string caption, bool visible = true) {
    // Designated initialisers must stand in the order in which Row declares its fields; a field
    // left out takes its default. Moving a field in Row means moving it here and in the other
    // builders.
    return {.name = std::move(name),
            .kind = Kind::Label,
            .left = l,
            .top = t,
            .width = w,
            .height = h,
            .text = std::move(caption),
            .visible = visible};
}
// Unlike for a label, visibility and tab place have no default here, so a call has to state both.
Row wantTextBox(std::string name, int l, int t, int w, int h, std::string text, bool visible, int tab,
                unsigned flags = platform::NoFlags) {
    return {.name = std::move(name),
            .kind = Kind::TextBox,
            .left = l,
            .top = t,
            .width = w,
            .height = h,
            .text = std::move(text),
            .visible = visible,
            .tab = tab,
            .flags = flags};
}
Row wantButton(std::string name, int l, int t, int w, int h, std::string caption, bool visible, int tab,
               unsigned flags = platform::NoFlags) {
    return {.name = std::move(name),
            .kind = Kind::Button,
            .left = l,
            .top = t,
            .width = w,
            .height = h,
            .text = std::move(caption),
            .visible = visible,
            .tab = tab,
            .flags = flags};
}
// The end point goes into the width and height fields and is not an extent: Line2 runs from 4680
// to 7080 and so has 7080 as its width, not 2400. The thickness goes into lineWidth.
Row wantLine(std::string name, int x1, int y1, int x2, int y2, int width = 1) {
    return {.name = std::move(name),
            .kind = Kind::Line,
            .left = x1,
            .top = y1,
            .width = x2,
            .height = y2,
            .text = "",
            .lineWidth = width};
}

// Names for the visible argument, which would otherwise be a bare true or false amid a row of
// numbers.
constexpr bool shown = true, hidden = false;

// The vector is built on the first call and kept. The data functions hand out indices into it and
// the tests look them up later, so both must see the same rows in the same order. Rows are pushed
// in the order the table must have.
const std::vector<Row>& form1Rows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> r;
        // Left half: the practice area.
        r.push_back(wantLabel("Label1", 120, 120, 4335, 615,
                              "このソフトは数字入力練習の支援をします。" + spaces(9) + ideographicSpaces(3) +
                                  "準備が出来たら「数字入力練習を開始する」ボタンをクリックしてください"));
        Row target = wantLabel("Label8", 1440, 360, 1800, 240, "", hidden);
        // Fields that wantLabel does not take are set on the row before it is copied into the
        // vector; a change made after the push would be lost.
        target.flags = platform::AutoSize | platform::Border;
        target.back = SysColor::InactiveCaptionText; // system colour 19
        r.push_back(target);
        r.push_back(wantLabel("Label3", 120, 960, 4335, 255,
                              "上の数字をするべく間違えないようにして打ってください", hidden));
        // The width of 4455 is wider than the 4335 of its neighbours. It comes to 297 pixels, the
        // width at which the line breaking test expects this text to fill two lines.
        r.push_back(wantLabel(
            "Label2", 120, 1320, 4455, 375,
            "上の数字を全て打ち終わったら、Enterキーを押すか、ＯＫボタンをクリックしてください", hidden));
        // It reaches down from 1800 to 2895, across the entry boxes at 1920 and cmdchange at 2280.
        // Those start hidden, and this one starts shown.
        r.push_back(wantButton("cmdstart", 120, 1800, 4335, 1095, "数字入力練習を開始する(&R)", shown, 0));
        r.push_back(
            wantTextBox("Text1", 120, 1920, 4335, 270, "ここに数字を打ち込んでください。", hidden, 1));
        // The same rectangle as Text1, with an empty text where Text1 has the placeholder. Which
        // of the two is visible depends on the mode.
        r.push_back(wantTextBox("Text2", 120, 1920, 4335, 270, "", hidden, 14));
        r.push_back(wantButton("cmdchange", 120, 2280, 4335, 495,
                               "打ち込む所をパスワード入力の状態にする(&C)", hidden, 8));
        r.push_back(wantLabel("Label4", 120, 2880, 2055, 255, "打ち込む所の今の状態：", hidden));
        r.push_back(wantLabel("Label5", 2040, 2880, 2535, 255, "標準の状態", hidden));
        r.push_back(wantButton("cmdchange2", 120, 3240, 4335, 495, "高難易度モードにする。(&X)", hidden, 11));
        r.push_back(wantLabel("Label6", 840, 3840, 1215, 255, "現在の難易度：", hidden));
        r.push_back(wantLabel("Label7", 2040, 3840, 1935, 255, "標準難易度モード", hidden));
        r.push_back(wantButton("cmdend", 240, 4080, 975, 375, "終了(&Q)", shown, 4));
        r.push_back(wantButton("Command1", 1560, 4080, 1575, 375, "バージョン情報(&V)", shown, 7));
        r.push_back(wantButton("cmdOK", 3480, 4080, 975, 375, "OK(&Z)", hidden, 2, platform::Default));
        // Disabled at start, one millisecond once armed.
        r.push_back({.name = "Timer1",
                     .kind = Kind::Timer,
                     .left = 0,
                     .top = 0,
                     .width = 0,
                     .height = 0,
                     .text = "",
                     .visible = false,
                     .interval = 1});

        // Right half: the scoreboard.
        Row score = wantLabel("Label9", 4800, 0, 1095, 375, "スコア" + ideographicSpaces(1));
        score.fontFamily = pGothic;
        score.fontPoints = 20.25;
        r.push_back(score);
        r.push_back(wantButton("cmdreset", 6000, 120, 1935, 375, "スコアのリセット(&R)", shown, 32));
        r.push_back(wantLabel("Label10", 4920, 720, 615, 255, "難易度"));
        r.push_back(wantLabel("Label13", 6000, 720, 615, 255, "正解数"));
        r.push_back(wantLabel("Label14", 6960, 720, 735, 255, "不正解数"));
        r.push_back(wantLabel("Label11", 4800, 1440, 975, 255, "標準難易度"));
        // The boxes are numbered down the columns but listed across the rows: Text3 and Text4 hold
        // the right answers of the two modes, Text5 and Text6 the wrong ones. The tab places 21,
        // 22, 24 and 25 go by column too.
        r.push_back(wantTextBox("Text3", 6000, 1440, 615, 270, "0", shown, 21, platform::ReadOnly));
        r.push_back(wantTextBox("Text5", 7080, 1440, 615, 270, "0", shown, 24, platform::ReadOnly));
        r.push_back(wantLabel("Label12", 4800, 2160, 735, 255, "高難易度"));
        r.push_back(wantTextBox("Text4", 6000, 2160, 615, 270, "0", shown, 22, platform::ReadOnly));
        r.push_back(wantTextBox("Text6", 7080, 2160, 615, 270, "0", shown, 25, platform::ReadOnly));
        Row high = wantLabel("Label15", 4800, 2760, 1095, 255, "ハイスコア");
        high.fontFamily = pGothic;
        high.fontPoints = 12;
        r.push_back(high);
        r.push_back(wantButton("cmdreset2", 6000, 2760, 1935, 375, "ハイスコアのリセット(&H)", shown, 33));
        r.push_back(wantLabel("Label16", 4800, 3360, 975, 255, "標準難易度"));
        r.push_back(wantTextBox("Text7", 6000, 3360, 615, 270, "0", shown, 29, platform::ReadOnly));
        // ReadOnly is one of the pinned flags, so this row fails if the table makes the box
        // read-only like the other seven score boxes.
        r.push_back(wantTextBox("Text9", 7080, 3360, 615, 270, "0", shown, 34)); // editable
        r.push_back(wantLabel("Label17", 4800, 3960, 735, 255, "高難易度"));
        r.push_back(wantTextBox("Text8", 6000, 3960, 615, 270, "0", shown, 30, platform::ReadOnly));
        r.push_back(wantTextBox("Text10", 7080, 3960, 615, 270, "0", shown, 31, platform::ReadOnly));

        // Right half: the grid.
        r.push_back(wantLine("Line1", 4680, 0, 4680, 4440, 2));
        // This line runs upwards, from 480 to 0. End points are compared as they stand, so
        // swapping them fails even though the same stroke would be drawn. It lies over the top
        // part of Line1, as Line11 lies over the bottom part.
        r.push_back(wantLine("Line13", 4680, 480, 4680, 0));
        r.push_back(wantLine("Line11", 4680, 3000, 4680, 4440));
        r.push_back(wantLine("Line2", 4680, 480, 7080, 480));
        r.push_back(wantLine("Line7", 7080, 480, 7920, 480));
        r.push_back(wantLine("Line3", 4680, 1200, 6960, 1200));
        r.push_back(wantLine("Line8", 4680, 1200, 7080, 1200));
        r.push_back(wantLine("Line14", 7080, 1200, 7920, 1200));
        // Line4, Line9 and Line10 have the same end points. They remain three rows because the
        // list of names must match the table's exactly, so merging them here or there fails.
        r.push_back(wantLine("Line4", 4680, 1920, 7080, 1920));
        r.push_back(wantLine("Line9", 4680, 1920, 7080, 1920));
        r.push_back(wantLine("Line10", 4680, 1920, 7080, 1920));
        r.push_back(wantLine("Line15", 7080, 1920, 7920, 1920));
        r.push_back(wantLine("Line6", 4680, 2640, 7080, 2640));
        r.push_back(wantLine("Line12", 4680, 2640, 7080, 2640));
        r.push_back(wantLine("Line16", 7080, 2640, 7920, 2640));
        r.push_back(wantLine("Line5", 5760, 480, 5760, 2640));
        r.push_back(wantLine("Line17", 6840, 480, 6840, 2640));
        r.push_back(wantLine("Line18", 7920, 480, 7920, 2640));
        r.push_back(wantLine("Line21", 4680, 3120, 7920, 3120));
        r.push_back(wantLine("Line23", 4680, 3720, 7920, 3720));
        r.push_back(wantLine("Line24", 4680, 4320, 7920, 4320));
        r.push_back(wantLine("Line26", 4680, 4440, 7920, 4440));
        r.push_back(wantLine("Line19", 5760, 3120, 5760, 4440));
        // Lies wholly on Line19, which runs from 3120 to 4440 at the same x.
        r.push_back(wantLine("Line22", 5760, 3240, 5760, 3840));
        r.push_back(wantLine("Line20", 6840, 3120, 6840, 4440));
        r.push_back(wantLine("Line25", 7920, 2640, 7920, 4440));
        return r;
    }();
    return rows;
}

// Built once and kept, like form1Rows(), for the same reason: the tests look rows up by index.
// Texts that are free to differ are nullopt here, and two of them have their form checked in
// frmAboutIdentityTexts().
const std::vector<Row>& frmAboutRows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> r;
        // The picture's resource is the implementer's; its box and tab place are not.
        r.push_back({.name = "picIcon",
                     .kind = Kind::Picture,
                     .left = 240,
                     .top = 240,
                     .width = 540,
                     .height = 540,
                     .text = std::nullopt,
                     .tab = 1});
        Row title = wantLabel("lblTitle", 1050, 240, 3885, 480, "Morvato");
        title.flags = platform::Black;
        r.push_back(title);
        // ﾊﾞｰｼﾞｮﾝ in half-width katakana: ha, voiced mark, long vowel, shi, voiced mark, small yo, n.
        r.push_back(wantLabel("lblVersion", 1050, 780, 3885, 225,
                              "\uFF8A\uFF9E\uFF70\uFF7C\uFF9E\uFF6E\uFF9D" + spaces(2) + "1.00"));
        Row description =
            wantLabel("lblDescription", 1050, 1125, 3885, 1170,
                      "このソフトはMorvatoの支援をするソフトです。" + ideographicSpaces(28) +
                          "是非数字入力の練習に役立ててください。" + ideographicSpaces(5) +
                          "尚、このソフトの最新バージョンのダウンロード、このソフトのサポート先など"
                          "は下記のホームページを"
                          "御覧ください");
        description.flags = platform::Black;
        r.push_back(description);
        // The address is the implementer's; checked by its scheme below.
        Row home = wantTextBox("Text1", 1080, 2400, 4095, 255, "", shown, 6, platform::Borderless);
        // The builder has set an empty text, which would be compared and would demand an empty
        // box. Only nullopt takes the text out of the comparison.
        home.text = std::nullopt;
        home.back = SysColor::ActiveBorder; // system colour 10
        r.push_back(home);
        // The etched separator: white first, the grey one drawn over it.
        Row white = wantLine("Line1_0", 105, 2760, 5654, 2760, 2);
        // The fourth value marks the colour as set; without it the macro would expect a line with
        // no colour and skip the channels.
        white.color = {255, 255, 255, true};
        r.push_back(white);
        // It starts at 90, 15 twips or one pixel to the left of the white line, and is one wide
        // where the white one is two. Part of the white line therefore still shows beside it.
        Row grey = wantLine("Line1_1", 90, 2760, 5654, 2760, 1);
        grey.color = {128, 128, 128, true};
        r.push_back(grey);
        Row credit = wantLabel("Label1", 120, 2880, 3975, 855, "");
        credit.text = std::nullopt; // names are the implementer's; its shape is checked below
        r.push_back(credit);
        // Both flags are pinned, so the table's row must carry the two together.
        r.push_back(wantButton("cmdOK", 4245, 2880, 1380, 345, "OK(&O)", shown, 0,
                               platform::Default | platform::Cancel));
        return r;
    }();
    return rows;
}

// Returns the first row of that name, or null if there is none, so callers check before they read.
// A second row of the same name would go unseen here; the comparison of the name lists catches it.
// The pointer leads into the table itself.
const platform::Element* find(std::span<const platform::Element> table, std::string_view name) {
    for (const auto& e : table)
        if (e.name == name)
            return &e;
    return nullptr;
}

QStringList namesOf(std::span<const platform::Element> table) {
    QStringList names;
    for (const auto& e : table)
        names << q(e.name);
    return names;
}

// The expected side of the same list. Both overloads give a QStringList, so that one QCOMPARE
// covers length, names and order.
QStringList namesOf(const std::vector<Row>& rows) {
    QStringList names;
    for (const auto& r : rows)
        names << QString::fromStdString(r.name);
    return names;
}

// Makes one test run for each expected row, tagged with the element's name so that a failure says
// which one. Only the index travels through the data table, which spares Row from being registered
// as a Qt metatype.
void addRowsData(const std::vector<Row>& rows) {
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < rows.size(); ++i)
        QTest::newRow(rows[i].name.c_str()) << static_cast<int>(i);
}

} // namespace

// Compares one expected row against the row of the same name; a macro so that QCOMPARE ends the test.
#define COMPARE_ROW(table, expected)                                                                         \
    do {                                                                                                     \
        const Row& want = (expected);                                                                        \
        const platform::Element* got = find(table, want.name);                                               \
        QVERIFY2(got, "no row of this name");                                                                \
        QCOMPARE(static_cast<int>(got->kind), static_cast<int>(want.kind));                                  \
        QCOMPARE(got->left, want.left);                                                                      \
        QCOMPARE(got->top, want.top);                                                                        \
        QCOMPARE(got->width, want.width);                                                                    \
        QCOMPARE(got->height, want.height);                                                                  \
        if (want.text)                                                                                       \
            QCOMPARE(q(got->text), QString::fromStdString(*want.text));                                      \
        QCOMPARE(got->visible, want.visible);                                                                \
        QCOMPARE(got->tab, want.tab);                                                                        \
        QCOMPARE(got->flags& pinnedFlags, want.flags);                                                       \
        QCOMPARE(static_cast<int>(got->back), static_cast<int>(want.back));                                  \
        QCOMPARE(q(got->font.family), QString::fromStdString(want.fontFamily));                              \
        QCOMPARE(got->font.points, want.fontPoints);                                                         \
        if (want.kind == Kind::Line) {                                                                       \
            QCOMPARE(got->lineWidth, want.lineWidth);                                                        \
            QCOMPARE(got->color.set, want.color.set);                                                        \
            if (want.color.set) {                                                                            \
                QCOMPARE(got->color.r, want.color.r);                                                        \
                QCOMPARE(got->color.g, want.color.g);                                                        \
                QCOMPARE(got->color.b, want.color.b);                                                        \
            }                                                                                                \
        }                                                                                                    \
        if (want.kind == Kind::Timer)                                                                        \
            QCOMPARE(got->interval, want.interval);                                                          \
    } while (false)

// The checks of a window depend on each other. The row tests walk the expected rows, so an element
// that only the table has would escape them; the tests of names and order catch that, as well as a
// missing, doubled or misplaced one. Qt Test runs a slot once for each row made by the slot of the
// same name with _data added.
class TestPinned : public QObject {
    Q_OBJECT
private slots:
    void form1Frame();
    void form1HasExactlyTheseRowsInOrder();
    void form1Row_data() { addRowsData(form1Rows()); }
    void form1Row();
    void frmAboutFrame();
    void frmAboutHasExactlyTheseRowsInOrder();
    void frmAboutRow_data() { addRowsData(frmAboutRows()); }
    void frmAboutRow();
    void frmAboutIdentityTexts();
    void handlerTexts_data();
    void handlerTexts();
    void twipsToPixels_data();
    void twipsToPixels();
    void firstTargetsOfARun();
};

void TestPinned::form1Frame() {
    const platform::Frame& f = practice::form1Frame;
    QCOMPARE(q(f.name), QStringLiteral("form1"));
    QCOMPARE(q(f.caption), QStringLiteral("Morvato"));
    QCOMPARE(f.left, 2175);
    QCOMPARE(f.top, 2190);
    // In twips, like the element boxes. The rounding rows further down use the same two sizes: 529
    // by 301 pixels. The outermost grid line, at 7920, lies one pixel inside this width.
    QCOMPARE(f.width, 7935);
    QCOMPARE(f.height, 4515);
    QVERIFY(f.style == platform::Frame::Style::Sizable);
    QVERIFY(f.inTaskbar);
}

// Order matters as well as the names: it is the stacking order, and Text1 and Text2 lie on top of each other.
void TestPinned::form1HasExactlyTheseRowsInOrder() {
    QCOMPARE(namesOf(practice::form1Elements), namesOf(form1Rows()));
}

void TestPinned::form1Row() {
    QFETCH(int, row);
    // A mismatch leaves the test at the first differing field, so a row wrong in several places
    // shows them one run at a time. The other rows are still tested, being runs of their own.
    COMPARE_ROW(practice::form1Elements, form1Rows()[static_cast<std::size_t>(row)]);
}

void TestPinned::frmAboutFrame() {
    const platform::Frame& f = about::frmAboutFrame;
    QCOMPARE(q(f.name), QStringLiteral("frmAbout"));
    QCOMPARE(q(f.caption), QStringLiteral("バージョン情報"));
    QCOMPARE(f.left, 2340);
    QCOMPARE(f.top, 1935);
    QCOMPARE(f.width, 5730);
    QCOMPARE(f.height, 3765);
    QVERIFY(f.style == platform::Frame::Style::FixedDialog);
    QVERIFY(!f.inTaskbar);
}

// The grey line of the separator must come after, and so lie over, the white one.
void TestPinned::frmAboutHasExactlyTheseRowsInOrder() {
    QCOMPARE(namesOf(about::frmAboutElements), namesOf(frmAboutRows()));
}

void TestPinned::frmAboutRow() {
    QFETCH(int, row);
    COMPARE_ROW(about::frmAboutElements, frmAboutRows()[static_cast<std::size_t>(row)]);
}

// The home page and the credit's names are the implementer's choice; their form is not.
void TestPinned::frmAboutIdentityTexts() {
    const platform::Element* home = find(about::frmAboutElements, "Text1");
    // Needed before the text is read, because find() gives null when the row is missing or
    // renamed.
    QVERIFY(home);
    QVERIFY2(home->text.starts_with("https://"), qPrintable(q(home->text)));
    // The scheme alone is not enough; something has to follow it.
    QVERIFY(home->text.size() > std::string_view("https://").size());

    const platform::Element* credit = find(about::frmAboutElements, "Label1");
    QVERIFY(credit);
    const QString c = q(credit->text);
    QVERIFY2(c.startsWith(QStringLiteral("作成者：")), qPrintable(c));
    QVERIFY2(c.endsWith(QStringLiteral("）")), qPrintable(c));
    // maker, an ideographic space, then the person in full-width parentheses
    const qsizetype open = c.indexOf(QStringLiteral("\u3000（"));
    // indexOf() gives -1 when the pair is absent, and the prefix is four characters long, so this
    // one comparison demands both that the pair is there and that at least one character of the
    // maker stands before it.
    QVERIFY2(open > QStringLiteral("作成者：").size(), qPrintable(c));
    // Past the space and the opening parenthesis, at least one character must come before the
    // closing one. With a maker of one character open is 5; a person of one character makes the
    // size 9, and 7 < 8 holds. With empty parentheses the size is 8, and 7 < 7 fails.
    QVERIFY2(open + 2 < c.size() - 1, qPrintable(c));
}

void TestPinned::handlerTexts_data() {
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    using namespace practice::text;
    // Sets a constant of the program beside its text written out by hand. Both become QString, the
    // type of the two columns.
    const auto row = [](const char* name, std::string_view actual, const std::string& expected) {
        QTest::newRow(name) << q(actual) << QString::fromStdString(expected);
    };
    // The masking toggle: tokoro is a kanji in the first caption and kana in the second.
    row("masking caption, plain entry", toMasked, "打ち込む所をパスワード入力の状態にする(&C)");
    row("masking caption, masked entry", toPlain, "打ち込むところを標準の状態にする(&C)");
    // This is also the text that Label5 has in the element table. Likewise cmdchange, cmdchange2
    // and Label7 start with the texts for plain entry and standard mode, so a change of wording
    // has to be made in the table and in the constant.
    row("masking state, plain entry", plainState, "標準の状態");
    row("masking state, masked entry", maskedState, "パスワード入力の状態");
    row("difficulty caption, standard", toHigh, "高難易度モードにする。(&X)");
    row("difficulty caption, high", toStandard, "標準難易度モードに戻す。(&X)");
    row("difficulty state, standard", standardMode, "標準難易度モード");
    row("difficulty state, high", highMode, "高難易度モード");
    // An ordinary space inside, and a half-width full stop U+FF61 then a space at the end.
    row("verdict correct", correct,
        "入力した数字は正解です" + spaces(1) + "良く出来ました" + "\uFF61" + spaces(1));
    // The space here is an ideographic one, where the verdict for a right answer has an ordinary
    // one. They look alike in many fonts but compare as different.
    row("verdict wrong", wrong,
        "入力した数字は間違っています" + ideographicSpaces(1) + "もっと練習しましょう。");
    row("placeholder", placeholder, "ここに数字を打ち込んでください。");
    row("about caption suffix", about::text::captionSuffix, "のバージョン情報");
    // One space follows the word here, whereas lblVersion in the element table has two before its
    // number. The two texts are pinned separately, so deriving one from the other would fail a
    // test.
    row("about version prefix", about::text::versionPrefix,
        "\uFF8A\uFF9E\uFF70\uFF7C\uFF9E\uFF6E\uFF9D" + spaces(1));
}

void TestPinned::handlerTexts() {
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

// 15 twips to the pixel at 96 DPI, halves rounded away from zero.
void TestPinned::twipsToPixels_data() {
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("just under half a pixel") << 7 << 0;
    // 8 / 15 is about 0.53 and goes up to 1, while 7 / 15 is about 0.47 and goes down to 0. Plain
    // integer division would give 0 for both.
    QTest::newRow("just over half a pixel") << 8 << 1;
    QTest::newRow("one pixel") << 15 << 1;
    // About -0.53, which must become -1. Adding a half and cutting towards zero would give 0, so
    // negative values need their own treatment.
    QTest::newRow("negative half rounds away") << -8 << -1;
    // 5654 / 15 is about 376.93. Cutting off the fraction would end the line one pixel short, at
    // 376.
    QTest::newRow("About separator end") << 5654 << 377;
    QTest::newRow("practice client width") << 7935 << 529;
    QTest::newRow("practice client height") << 4515 << 301;
}

void TestPinned::twipsToPixels() {
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(platform::toPixels(twips), pixels);
}

// The source is never seeded, so every run, on every platform, shows these targets first; a change to the
// generator or to the drawing arithmetic shows up here. Worked out apart from this code from the generator's
// definition (splitmix64 from the fixed state, top 24 bits times 2^-24, floor(N * u + 1) in double).
void TestPinned::firstTargetsOfARun() {
    platform::FixedSeedRandom run;
    // The three draws share one generator, and each moves it on, so their order is part of what is
    // tested. An extra draw anywhere before them would shift the whole sequence.
    QCOMPARE(q(practice::drawTarget(run, practice::Mode::Standard)), QStringLiteral("280825"));
    QCOMPARE(q(practice::drawTarget(run, practice::Mode::Standard)), QStringLiteral("936750"));
    QCOMPARE(q(practice::drawTarget(run, practice::Mode::Standard)), QStringLiteral("600054"));

    platform::FixedSeedRandom fresh;
    // A new generator starts from the same state, so its first u is the one that gave 280825
    // above, about 0.2808245. Scaled to 15 digits it shows far more of the arithmetic: a float
    // keeps only 24 significant bits and would lose the last digits, while a double holds them
    // exactly.
    QCOMPARE(q(practice::drawTarget(fresh, practice::Mode::High)), QStringLiteral("280824542045593"));
}

// No application object is made; these tests read tables and constants and call plain functions,
// and open no window.
QTEST_APPLESS_MAIN(TestPinned)
#include "test_pinned.moc"
