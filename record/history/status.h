#pragma once
// What the page これまで says of the history itself: whether it is kept, and when it cannot be, plainly why;
// and the question asked when it is turned off.

#include "platform/storage.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace record {

// "記録を残せていません: ディスクがいっぱいです。…"
std::string keepingText(bool on, platform::FileResult fault, std::size_t waiting, std::size_t dropped);
// Why a file cannot be written: "ディスクがいっぱいです".
std::string faultText(platform::FileResult fault);

inline constexpr std::string_view deleteQuestion =
    "これまでにこのパソコンに残した練習の記録を削除しますか？\n"
    "「いいえ」を選ぶと、記録はそのまま残ります（これからの解答は残しません）。";

} // namespace record
