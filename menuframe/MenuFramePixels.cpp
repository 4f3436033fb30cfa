// SPDX-License-Identifier: GPL-3.0-or-later
#include "menuframe/MenuFramePixels.h"

namespace {

using Kind = FramePixel::Kind;

// The 4-pixel strip at the right and bottom, for column x = W - r and row
// y = H - s. The darkness grows from 30 at the outer column or row to 120
// next to the menu, and fades in over the 4 pixels after the strip's first
// 4 so that the shadow seems to fall from a light above and to the left.
FramePixel SoftShadowAt(PixelSize window, PixelPoint at)
{
    const int w = window.width;
    const int h = window.height;
    if (at.x >= w - kMenuShadowWidth) {
        const int r = w - at.x;
        if (at.y >= h - kMenuShadowWidth)
            return { Kind::Shadow, 6 * r * (h - at.y) };
        if (at.y <= 3)
            return { Kind::Background };
        if (at.y <= 7)
            return { Kind::Shadow, 6 * r * (at.y - 3) };
        return { Kind::Shadow, 30 * r };
    }
    const int s = h - at.y;
    if (at.x <= 3)
        return { Kind::Background };
    if (at.x <= 7)
        return { Kind::Shadow, (6 * at.x - 18) * s };
    return { Kind::Shadow, 30 * s };
}

// The strip on few colours: a solid band of the inner 2 of its 4 pixels,
// starting 4 pixels down and in like the soft shadow.
FramePixel ShadowBandAt(PixelSize window, PixelPoint at)
{
    const int w = window.width;
    const int h = window.height;
    if (at.x >= w - 2 || at.y >= h - 2)
        return { Kind::Background };
    if (at.x >= w - kMenuShadowWidth)
        return { at.y <= 3 ? Kind::Background : Kind::ShadowColor };
    return { at.x <= 3 ? Kind::Background : Kind::ShadowColor };
}

} // namespace

MenuFrameLook ChooseLook(bool highContrast, std::int64_t colorCount)
{
    if (highContrast)
        return MenuFrameLook::HighContrast;
    return colorCount <= 256 ? MenuFrameLook::FewColors : MenuFrameLook::Shadowed;
}

FramePixel FramePixelAt(PixelSize window, PixelPoint at, MenuFrameLook look)
{
    const int w = window.width;
    const int h = window.height;
    const int x = at.x;
    const int y = at.y;
    if (x >= w - kMenuShadowWidth || y >= h - kMenuShadowWidth) {
        switch (look) {
        case MenuFrameLook::Shadowed:
            return SoftShadowAt(window, at);
        case MenuFrameLook::FewColors:
            return ShadowBandAt(window, at);
        case MenuFrameLook::HighContrast:
            return { Kind::Background };
        }
    }
    const bool highContrast = look == MenuFrameLook::HighContrast;
    // The outer ring's right and bottom lie just inside the shadow strip.
    const int outerRight = w - kMenuShadowWidth - 1;
    const int outerBottom = h - kMenuShadowWidth - 1;
    if (x == 0 || y == 0 || x == outerRight || y == outerBottom)
        return { highContrast ? Kind::Outline : Kind::Edge };
    if (x == 1 && y > 1 && y < outerBottom - 1 && !highContrast)
        return { Kind::Side };
    if (x == 1 || y == 1 || x == outerRight - 1 || y == outerBottom - 1)
        return { Kind::Light };
    return { Kind::Inside };
}

COLORREF FramePixelColor(
    FramePixel pixel, const MenuPalette& palette, const MenuFrameColors& colors, COLORREF background)
{
    switch (pixel.kind) {
    case Kind::Inside:
        return palette.menu;
    case Kind::Edge:
        return colors.edge;
    case Kind::Light:
        return colors.light;
    case Kind::Side:
        return colors.side;
    case Kind::Outline:
        return palette.buttonText;
    case Kind::Background:
        return background;
    case Kind::Shadow:
        return DarkenColor(background, pixel.darkness);
    case Kind::ShadowColor:
        return palette.buttonShadow;
    }
    return background;
}

TranslucentPixel TranslucentFramePixel(FramePixel pixel, const MenuPalette& palette, const MenuFrameColors& colors)
{
    switch (pixel.kind) {
    case Kind::Background:
        return { 0, 0 };
    case Kind::Shadow:
        return { 0, pixel.darkness };
    default:
        return { FramePixelColor(pixel, palette, colors, 0), 255 };
    }
}
