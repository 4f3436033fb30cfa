// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <vector>

// Animated PNGs built chunk by chunk, so a test chooses every field of
// every frame, also those the formats' own tools never write.
namespace TestImages {

struct ApngFrameSpec {
    QImage image; // written as 8-bit RGBA
    QPoint at;
    int dispose = 0; // 0 keep, 1 clear, 2 restore
    int blend = 0; // 0 replace, 1 over
    int delayNumerator = 1;
    int delayDenominator = 10;
};

struct ApngSpec {
    QSize canvas;
    std::vector<ApngFrameSpec> frames;
    int plays = 0;
    // The still picture, which is not a frame when given; else the first
    // frame is the still picture.
    QImage still;
};

QByteArray AnimatedPng(const ApngSpec& spec);

// The animation the viewer tests play: three 40 x 30 frames, red, then
// blue and green 10 x 10 squares drawn over it, a tenth of a second each.
QByteArray ThreeFramePng();

} // namespace TestImages
