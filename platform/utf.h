#pragma once
// Text from the toolkits' UTF-16 into the UTF-8 the program works in. A text box can hold what no UTF-8 text
// can: half of a surrogate pair, pasted alone. It is kept, as the three bytes UTF-8 would give a code point
// of that value (the loose form some systems call WTF-8), rather than lost to a replacement character: the
// entry is then judged as typed, and the practice history writes it back in a form it documents.

#include <string>
#include <string_view>

namespace platform {

std::string utf8FromUtf16(std::u16string_view text);

} // namespace platform
