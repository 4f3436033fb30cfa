// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/ColorRef.h"
#include "controls/StateImages.h"

#include <QRect>
#include <string>

// The four pictures of a button of the family at `rc`, cut from the strip
// in the bitmap file at `path`: each frame is stretched to the whole of
// `rc` and has its pixels of colour `key` cut out. Only the part of `rc`
// within `visible` (the window's rectangle, in the same coordinates) is
// made. No pictures for a file that is missing or not a bitmap, a strip
// narrower than its four frames, or a button that cannot be seen.
StateImages LoadStateImages(const std::string& path, const QRect& rc, const QRect& visible, COLORREF key);
