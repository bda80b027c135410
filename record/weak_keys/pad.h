#pragma once
// The ten-key pad as the practice record draws it: 7 8 9 / 4 5 6 / 1 2 3 / 0 (0 two keys wide), each key
// shaded by its miss rate on a scale of five steps and printed with its digit and rate, so the rate never
// rests on colour alone; a key never presented reads "—". A legend names the steps. And the sentence a
// screen reader reads in the pad's place.

#include "platform/drawing.h"
#include "record/weak_keys/slips.h"

#include <string>

namespace record {

// The step of the shade scale for a key: 0 without a miss, then under 10 %, under 25 %, under 50 %, 50 % and
// over.
int shadeLevel(KeyCount k);

// The pad for an element of `width` x `height` twips.
platform::Drawing drawPad(const Slips& slips, int width, int height);

// "苦手なキー: 7 25.0%（12回中3回）、9 10.0%（10回中1回）。ミスなし: 0, 1, 2, 3, 4, 5, 6, 8"
std::string describePad(const Slips& slips);

} // namespace record
