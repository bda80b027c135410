#pragma once
// The About dialog's element table; rows sit at the index of their Id.

#include "platform/element_table.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace about {

// clang-format off
#define MORVATO_FRMABOUT_ELEMENTS(X) \
    X(picIcon) X(lblTitle) X(lblVersion) X(lblDescription) X(Text1) X(Line1_0) X(Line1_1) X(Label1) X(cmdOK)

MORVATO_DECLARE_ELEMENT_IDS(MORVATO_FRMABOUT_ELEMENTS)
// clang-format on

extern const std::array<platform::Element, elementCount> frmAboutElements;
extern const platform::Frame frmAboutFrame;

namespace text {
inline constexpr std::string_view captionSuffix = "のバージョン情報";
inline constexpr std::string_view versionPrefix = "ﾊﾞｰｼﾞｮﾝ ";
} // namespace text

} // namespace about
