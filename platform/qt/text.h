#pragma once
// UTF-8 text of the element tables and handlers into Qt's strings.

#include <QString>

#include <string_view>

namespace platform {

inline QString toQString(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace platform
