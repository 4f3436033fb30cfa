// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skins/SkinTheme.h"

#include <QImage>

// The pictures of the controls that move a thumb along a track.

// A slider: the channel it fills up to the thumb, drawn whole over `under`
// (the background at the slider's place), and the thumb and its look while
// dragged, which the slider draws without the key colour.
struct SliderArt {
    QImage channel;
    QImage thumb;
    QImage activeThumb;
};
SliderArt DrawSlider(const SkinTheme& theme, const QImage& under);

// A list's scroll bar, in the order the description names them. The bar
// draws them whole: the track stretched over the bar, the arrows at its
// ends, the thumb between.
struct ScrollBarArt {
    QImage track;
    QImage up;
    QImage upPressed;
    QImage down;
    QImage downPressed;
    QImage thumb;
    QImage thumbPressed;
};
ScrollBarArt DrawScrollBar(const SkinTheme& theme);
