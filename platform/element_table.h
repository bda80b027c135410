#pragma once
// Ties an element table to its ids: one X-macro list of element names gives the enum class Id, in table
// order, and the names that rowsMatchNames() compares the table's rows against at compile time.

#include "platform/element.h"

#include <array>
#include <cstddef>
#include <string_view>

#define MORVATO_ELEMENT_ID(name) name,
#define MORVATO_ELEMENT_NAME(name) #name,

#define MORVATO_DECLARE_ELEMENT_IDS(LIST)                                                                    \
    enum class Id : unsigned { LIST(MORVATO_ELEMENT_ID) Count };                                             \
    inline constexpr std::size_t elementCount = static_cast<std::size_t>(Id::Count);                         \
    constexpr std::size_t operator+(Id id) { return static_cast<std::size_t>(id); }                          \
    inline constexpr std::array<std::string_view, elementCount> elementNames{LIST(MORVATO_ELEMENT_NAME)};

namespace platform {

template <std::size_t N>
constexpr bool rowsMatchNames(const std::array<Element, N>& rows,
                              const std::array<std::string_view, N>& names) {
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].name != names[i])
            return false;
    return true;
}

} // namespace platform
