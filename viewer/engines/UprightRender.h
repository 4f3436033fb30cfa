// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <functional>

// Renders a page stored turned or mirrored (orientation 2 to 8, see
// Orientation.h) for a view that shows it upright: `renderStored` renders
// the stored picture at the matching size and only the matching part, and
// that part is turned. An upright page goes straight through. `size` and
// `clip` are the view's, as CPageSource::Render takes them.
QImage RenderUpright(int orientation, QSize size, QRect clip, const std::function<QImage(QSize, QRect)>& renderStored);
