#pragma once
// The practice window's element table. Handlers address elements by Id; the table row with the same index
// describes the element, and the window's widgets carry the current state.

#include "platform/element_table.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace practice {

// clang-format off
#define MORVATO_FORM1_ELEMENTS(X)                                                                            \
    X(Label1) X(Label8) X(Label3) X(Label2) X(cmdstart) X(Text1) X(Text2) X(cmdchange) X(Label4) X(Label5)  \
    X(cmdchange2) X(Label6) X(Label7) X(cmdend) X(Command1) X(cmdOK) X(Timer1)                               \
    X(Label9) X(cmdreset) X(Label10) X(Label13) X(Label14) X(Label11) X(Text3) X(Text5) X(Label12) X(Text4)   \
    X(Text6) X(Label15) X(cmdreset2) X(Label16) X(Text7) X(Text9) X(Label17) X(Text8) X(Text10)              \
    X(Line1) X(Line13) X(Line11) X(Line2) X(Line7) X(Line3) X(Line8) X(Line14) X(Line4) X(Line9) X(Line10)    \
    X(Line15) X(Line6) X(Line12) X(Line16) X(Line5) X(Line17) X(Line18) X(Line21) X(Line23) X(Line24)        \
    X(Line26) X(Line19) X(Line22) X(Line20) X(Line25)

MORVATO_DECLARE_ELEMENT_IDS(MORVATO_FORM1_ELEMENTS)
// clang-format on

extern const std::array<platform::Element, elementCount> form1Elements;
extern const platform::Frame form1Frame;

// Texts the handlers write or compare.
namespace text {
inline constexpr std::string_view placeholder = "ここに数字を打ち込んでください。";
inline constexpr std::string_view correct = "入力した数字は正解です 良く出来ました｡ ";
inline constexpr std::string_view wrong = "入力した数字は間違っています　もっと練習しましょう。";
inline constexpr std::string_view toMasked = "打ち込む所をパスワード入力の状態にする(&C)";
inline constexpr std::string_view toPlain = "打ち込むところを標準の状態にする(&C)";
inline constexpr std::string_view plainState = "標準の状態";
inline constexpr std::string_view maskedState = "パスワード入力の状態";
inline constexpr std::string_view toHigh = "高難易度モードにする。(&X)";
inline constexpr std::string_view toStandard = "標準難易度モードに戻す。(&X)";
inline constexpr std::string_view standardMode = "標準難易度モード";
inline constexpr std::string_view highMode = "高難易度モード";
} // namespace text

} // namespace practice
