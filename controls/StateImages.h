// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/ButtonImage.h"
#include "controls/StripFrames.h"

#include <QPixmap>
#include <QPoint>
#include <array>
#include <cstddef>

// The four pictures of a button, cut from its strip, stretched to the
// button and with the skin's transparent colour cut out, ready to be drawn
// as they are. They cover only the part of the button that can be seen, so
// a button that reaches far beyond its window costs no more than its
// visible part; `offset` is where that part starts within the button.
struct StateImages {
    std::array<QPixmap, kStripFrames> pictures;
    QPoint offset;

    const QPixmap& operator[](ButtonImage image) const { return pictures[static_cast<std::size_t>(image)]; }
};
