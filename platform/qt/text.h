#pragma once
// UTF-8 text of the element tables and handlers into Qt's strings, and back.

#include "platform/utf.h"

#include <QString>

#include <string_view>

namespace platform {

inline QString toQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// What a widget holds, half a surrogate pair included (platform/utf.h).
inline std::string toUtf8(const QString& s) {
    return utf8FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()),
                                             static_cast<std::size_t>(s.size())));
}

} // namespace platform
