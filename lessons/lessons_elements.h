#pragma once
// The lessons window's element table. On the left the list of lessons and the guide's check box; on the right
// the lesson being typed: its title, the item (問題) in large type, the entry box (入力) with its OK button,
// how far it has come and how fast and exactly, the last item's verdict, the warning that Num Lock is off,
// and the key guide; along the bottom the result (結果) and the buttons. Rows sit at the index of their Id.

#include "platform/element_table.h"

#include <array>
#include <string_view>

namespace lessons {

// clang-format off
#define MORVATO_FRMLESSONS_ELEMENTS(X)                                                                       \
    X(lblLessons) X(lstLessons) X(chkGuide) X(lblTip)                                                        \
    X(lblLesson) X(lblItem) X(lblEntry) X(txtEntry) X(cmdOK) X(lblProgress) X(lblFigures) X(lblVerdict)     \
    X(lblNumLock) X(picGuide) X(lblSpoken)                                                                   \
    X(lblResult) X(txtResult) X(cmdRetry) X(cmdNext) X(cmdClose)

MORVATO_DECLARE_ELEMENT_IDS(MORVATO_FRMLESSONS_ELEMENTS)
// clang-format on

extern const std::array<platform::Element, elementCount> frmLessonsElements;
extern const platform::Frame frmLessonsFrame;

namespace text {
inline constexpr std::string_view title = "Morvatoのレッスン";
inline constexpr std::string_view lessons = "レッスン";
inline constexpr std::string_view guide = "キーの案内を表示する(&G)";
// Before a lesson, where the hand rests.
inline constexpr std::string_view homeTip =
    "テンキーの 5 には小さな突起があります。右手の中指をそこに置き、人差し指を 4、薬指を 6 "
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
inline constexpr std::string_view numLock =
    "Num Lock がオフです。テンキーの数字が入力されません。Num Lock キーを押してオンにしてください。";
} // namespace text

} // namespace lessons
