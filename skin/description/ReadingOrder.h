#pragma once

#include "base/PixelGeometry.h"

#include <cstddef>
#include <vector>

// The order in which a reader's eye meets the controls of a skin: in rows
// from the top down, each row from left to right. A control belongs to the
// row whose first control its middle lies beside, so controls of different
// heights on one line (a button beside a text box) share their row.
// Positions into `rects`, in that order.
std::vector<std::size_t> ReadingOrder(const std::vector<PixelRect>& rects);
