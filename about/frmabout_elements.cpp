/*
 * Describes the About dialog as constant data: one frame, and one row for each id declared in the
 * header. The rows are first built as a constexpr table, so that their order can be checked at
 * compile time, and then copied into the array the header declares.
 */
#include "about/frmabout_elements.h"

#include "app/identity.h"

namespace about {

using namespace platform;

// onLoad replaces this caption with the program's title followed by captionSuffix.
const Frame frmAboutFrame{"frmAbout", "バージョン情報",          2340, 1935, 5730,
                          3765,       Frame::Style::FixedDialog, false};

namespace {
// 28 and then 5 ideographic spaces stand between the sentences.
constexpr std::string_view description = "このソフトはMorvatoの支援をするソフトです。"
                                         "　　　　　　　　　　　　　　　　　　　　　　　　　　　　"
                                         "是非数字入力の練習に役立ててください。"
                                         "　　　　　"
                                         "尚、このソフトの最新バージョンのダウンロード、このソフトのサポート"
                                         "先などは下記のホームページを御覧ください";

// The texts of lblTitle and lblVersion are only initial ones: onLoad sets both before the dialog
// is shown.
constexpr std::array<Element, elementCount> rows{{
    {.name = "picIcon",
     .kind = Kind::Picture,
     .left = 240,
     .top = 240,
     .width = 540,
     .height = 540,
     .text = "about/picture",
     .tab = 1},
    label("lblTitle", 1050, 240, 3885, 480, app::title, true, Black),
    label("lblVersion", 1050, 780, 3885, 225, "ﾊﾞｰｼﾞｮﾝ  1.00"),
    label("lblDescription", 1050, 1125, 3885, 1170, description, true, Black),
    withName(withBack(textBox("Text1", 1080, 2400, 4095, 255, app::homePage, true, 6, Borderless),
                      SysColor::ActiveBorder),
             "ホームページ"),
    line("Line1_0", 105, 2760, 5654, 2760, 2, {255, 255, 255, true}),
    line("Line1_1", 90, 2760, 5654, 2760, 1, {128, 128, 128, true}), // over the white one: an etched groove
    label("Label1", 120, 2880, 3975, 855, app::credit),
    button("cmdOK", 4245, 2880, 1380, 345, "OK(&O)", true, 0, Default | Cancel),
}};

// A row moved without the same change in MORVATO_FRMABOUT_ELEMENTS stops the build here.
static_assert(rowsMatchNames(rows, elementNames), "each row must sit at the index of the id with its name");
} // namespace

const std::array<Element, elementCount> frmAboutElements = rows;

} // namespace about
