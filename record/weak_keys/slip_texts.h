#pragma once
// The page 苦手なキー as the user reads it: the count of each kind of slip ("3回"), the fingers' miss rates,
// the commonest confusions ("8→5 3回（隣のキー）"), which source the targets come from, and the whole page as
// tab-separated text for the clipboard. "—" stands where nothing was answered yet.

#include "record/weak_keys/slips.h"

#include <string>

namespace record {

std::string kindText(const Slips& slips, EditKind kind);
// A finger's miss rate, the finger of `hand`.
std::string fingerText(const Slips& slips, Finger finger, Hand hand = Hand::Right);
// The `k`-th commonest confusion (0 the commonest), or "" where there are fewer.
std::string confusionText(const Slips& slips, std::size_t k);
// Which source the targets come from.
std::string drillText(bool on);
// The page's tables, for the clipboard: per key, per finger (of `hand`), per row of the pad, per kind, the
// confusions.
std::string slipsCopyText(const Slips& slips, Hand hand = Hand::Right);

inline constexpr std::size_t confusionsShown = 5;

} // namespace record
