// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/support/SkinFixture.h"

#include <QColor>
#include <string>

// Seven scroll-bar pictures, each one plain colour, so that the screen
// tells which part shows where: 16 x 16 arrows, a 16 x 30 thumb and a
// 16 x 32 track.
namespace ScrollBarSkin {

inline const QColor kTrack(120, 120, 120);
inline const QColor kUp(200, 0, 0);
inline const QColor kUpPressed(100, 0, 0);
inline const QColor kDown(0, 0, 200);
inline const QColor kDownPressed(0, 0, 100);
inline const QColor kThumb(0, 200, 0);
inline const QColor kThumbPressed(0, 100, 0);

// The seven file fields of a list entry, in the description's order.
inline const std::string kFields = "Track.bmp,Up.bmp,UpP.bmp,Down.bmp,DownP.bmp,Thumb.bmp,ThumbP.bmp";

inline void Write(SkinFixture& skin)
{
    skin.WriteBitmap("Track.bmp", SolidImage(16, 32, kTrack));
    skin.WriteBitmap("Up.bmp", SolidImage(16, 16, kUp));
    skin.WriteBitmap("UpP.bmp", SolidImage(16, 16, kUpPressed));
    skin.WriteBitmap("Down.bmp", SolidImage(16, 16, kDown));
    skin.WriteBitmap("DownP.bmp", SolidImage(16, 16, kDownPressed));
    skin.WriteBitmap("Thumb.bmp", SolidImage(16, 30, kThumb));
    skin.WriteBitmap("ThumbP.bmp", SolidImage(16, 30, kThumbPressed));
}

} // namespace ScrollBarSkin
