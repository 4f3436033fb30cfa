// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"

#include <cstddef>
#include <vector>

// The order in which a reader's eye meets the controls of a skin: in rows
// from the top down, each row from left to right. Two controls share a row
// when the middle of each lies beside the other, so a button beside a text
// box on one line shares its row, while a tall control (the image) beside a
// column of small ones is a row of its own, read before them. Positions
// into `rects`, in that order.
std::vector<std::size_t> ReadingOrder(const std::vector<PixelRect>& rects);
