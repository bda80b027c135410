// Judging: right exactly when the entry is the target byte for byte, whatever the bytes are.
#include "practice/numbers.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = all.find('\0');
    const std::string_view entry = all.substr(0, cut);
    const std::string_view target = cut == std::string_view::npos ? all : all.substr(cut + 1);
    const bool right = practice::judge(entry, target);
    const bool same =
        entry.size() == target.size() && std::memcmp(entry.data(), target.data(), entry.size()) == 0;
    if (right != same || !practice::judge(target, target))
        std::abort();
    return 0;
}
