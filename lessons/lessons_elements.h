#pragma once
// The lessons window's element table: a tab strip over three pages, レッスン, おまかせ and 検定. On the right
// of both, what is being typed: the item (問題) in large type with its number, the entry box (入力) with its
// OK button, the running figures, the last item's verdict, the warning that Num Lock is off, and the key
// guide; at the bottom the guide's check box, the hand and the sounds' check boxes and 閉じる. The page
// レッスン adds on the left the list of lessons and a tip, above the item the lesson's title, and at the
// bottom the result (結果) with もう一度 and 次のレッスンへ. The page 検定 adds the buttons that begin a
// test, what it is, its result and grade with its keystroke accuracy beside them, and above the item the time
// left. The page おまかせ adds the button that begins a round, the target speed, what the coach does, the
// focus key, each key's speed on a pad, and what the last round moved; above the item, the round and the keys
// in play. Rows sit at the index of their Id.

#include "platform/element_table.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lessons {

// clang-format off
#define MORVATO_FRMLESSONS_ELEMENTS(X)                                                                       \
    X(tabPages)                                                                                              \
    X(lblLessons) X(lstLessons) X(lblTip) X(lblLesson) X(lblResult) X(txtResult) X(cmdRetry) X(cmdNext)     \
    X(cmdExam5) X(cmdExam1) X(lblExamAbout) X(lblClock) X(lblCharacters) X(txtCharacters) X(lblRight)       \
    X(txtRight) X(lblSpeed) X(txtSpeed) X(lblGrade) X(txtGrade) X(lblAccuracy) X(txtAccuracy)               \
    X(lblAccuracyNote) X(lblGradeNote) X(lblExamBest)                                                        \
    X(cmdCoachRound) X(lblTarget) X(txtTarget) X(lblTargetUnit) X(lblCoachAbout) X(lblFocus) X(picKeys) X(lblCoachNews)      \
    X(lblCoachTitle)                                                                                         \
    X(lblProgress) X(lblItem) X(lblEntry) X(txtEntry) X(cmdOK) X(lblFigures) X(lblVerdict) X(lblNumLock)   \
    X(picGuide) X(chkGuide) X(chkLeftHand) X(chkSound) X(lblSpoken) X(cmdClose)

MORVATO_DECLARE_ELEMENT_IDS(MORVATO_FRMLESSONS_ELEMENTS)
// clang-format on

// The window's pages, in the order of their tabs; the strip, the item, the entry, the guide and 閉じる belong
// to both.
enum class Page : std::uint8_t { Lessons, Coach, Exam };
// The page an element is on, or nothing for those on both.
std::optional<Page> pageOf(Id id);

extern const std::array<platform::Element, elementCount> frmLessonsElements;
extern const platform::Frame frmLessonsFrame;

namespace text {
inline constexpr std::string_view title = "Morvatoのレッスン";
inline constexpr std::string_view pageTabs = "レッスン\tおまかせ\t検定";
inline constexpr std::string_view lessons = "レッスン";
inline constexpr std::string_view guide = "キーの案内を表示する(&G)";
inline constexpr std::string_view leftHand = "左手で打つ(&H)";
inline constexpr std::string_view sounds = "音で知らせる(&U)";
// Before a lesson, where the hand rests.
inline constexpr std::string_view homeTip =
    "テンキーの 5 には小さな突起があります。右手の中指をそこに置き、人差し指を 4、薬指を 6 "
    "に置くのがホームポジ"
    "ションです。それぞれのキーを打つ指は、キーの案内に印で示しています。";
inline constexpr std::string_view homeTipLeft =
    "テンキーの 5 には小さな突起があります。左手の中指をそこに置き、薬指を 4、人差し指を 6 "
    "に置くのがホームポジ"
    "ションです。それぞれのキーを打つ指は、キーの案内に印で示しています。";
inline constexpr std::string_view choose =
    "左の一覧からレッスンを選び、Enter キーを押すかダブルクリックすると始まります。";
inline constexpr std::string_view item = "問題";
inline constexpr std::string_view entry = "入力";
inline constexpr std::string_view guideName = "キーの案内";
inline constexpr std::string_view result = "結果";
inline constexpr std::string_view retry = "もう一度(&A)";
inline constexpr std::string_view next = "次のレッスンへ(&N)";
inline constexpr std::string_view exam5 = "5分検定を始める(&S)";
inline constexpr std::string_view exam1 = "1分で試す(&Q)";
inline constexpr std::string_view examAbout = "郵便番号・電話番号・日付・金額・計算式などの数字を、1 "
                                              "問ずつ打って Enter を押すテストです。1 文字でも違うと、そ"
                                              "の問題は 0 文字になります。5分検定は、1 分間の練習のあと "
                                              "3・2・1 で本番の 5 分間が始まります。途中でやめると"
                                              "きは Esc キーを押します。";
inline constexpr std::string_view characters = "文字数";
inline constexpr std::string_view right = "正答数/解答数";
inline constexpr std::string_view speed = "打鍵/分";
inline constexpr std::string_view grade = "級";
inline constexpr std::string_view gradeLabel = "級（目安）";
inline constexpr std::string_view accuracy = "打鍵の正確さ";
inline constexpr std::string_view accuracyNote = "参考（級には数えません）";
inline constexpr std::string_view gradeNote =
    "級は、公表されている数値の検定の基準（5 分間に正しく打った文字数が S 1,200・A 1,000・B 800・C 600 "
    "以上、D はそ"
    "れ未満）に合わせた目安で、公式の結果ではありません。1 分のときは 5 分の 1 の文字数で見ます。C "
    "は仕事で求められ"
    "る水準とされています。";
inline constexpr std::string_view coachRound = "ラウンドを始める(&R)";
inline constexpr std::string_view target = "目標の速さ";
inline constexpr std::string_view targetName = "目標の速さ（打鍵/分）";
inline constexpr std::string_view perMinute = "打鍵/分";
inline constexpr std::string_view coachAbout =
    "4 5 6 から始めて、打てるようになったキーの次のキーを加えます。どのキーも 20 回以上正しく打ち、目標の速"
    "さと正確さ 95% "
    "に届くと、次のキーが加わります。問題の半分は、いちばん目標から遠いキー（集中するキー）を含み"
    "ます。1 ラウンドは 20 問です。キーの棒は速さで、斜線の棒は正確さが 95% に届いていないキーです。";
inline constexpr std::string_view keysName = "キーごとの速さ";
inline constexpr std::string_view keysOnly = "貼り付けた文字は数えません。キーで打ってください。";
inline constexpr std::string_view padOnly = "テンキーで打ってください（上の段の数字キーは数えません）";
inline constexpr std::string_view numLock =
    "Num Lock がオフです。テンキーの数字が入力されません。Num Lock キーを押してオンにしてください。";
} // namespace text

} // namespace lessons
