// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/painting/X11WindowShape.h"

#include "skin/painting/ShapeBitmap.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <xcb/shape.h>
#include <xcb/xcb.h>

namespace {

xcb_connection_t* ShapeConnection()
{
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return nullptr;
    const xcb_query_extension_reply_t* shape = xcb_get_extension_data(connection, &xcb_shape_id);
    return shape && shape->present ? connection : nullptr;
}

BitmapLayout ServerBitmapLayout(xcb_connection_t* connection)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    return { setup->bitmap_format_scanline_unit, setup->bitmap_format_scanline_pad,
        setup->bitmap_format_bit_order == XCB_IMAGE_ORDER_LSB_FIRST,
        setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST };
}

// Writes the mask into `pixmap` in bands of rows, each band one request
// that the server accepts.
void PutMask(xcb_connection_t* connection, xcb_pixmap_t pixmap, const ShapeBitmap& mask, int width, int height)
{
    // The request's own fields take 24 bytes of its length. A broken
    // connection tells a length of 0; it takes nothing anyway.
    constexpr std::size_t kHeaderBytes = 24;
    const std::size_t requestBytes = std::size_t(xcb_get_maximum_request_length(connection)) * 4;
    if (requestBytes <= kHeaderBytes)
        return;
    const std::size_t rowsThatFit = (requestBytes - kHeaderBytes) / mask.bytesPerRow;
    const int rowsPerRequest = static_cast<int>(std::clamp<std::size_t>(rowsThatFit, 1, std::size_t(height)));

    const xcb_gcontext_t gc = xcb_generate_id(connection);
    xcb_create_gc(connection, gc, pixmap, 0, nullptr);
    for (int top = 0; top < height; top += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, height - top);
        xcb_put_image(connection, XCB_IMAGE_FORMAT_XY_PIXMAP, pixmap, gc, static_cast<std::uint16_t>(width),
            static_cast<std::uint16_t>(rows), 0, static_cast<std::int16_t>(top), 0, 1,
            static_cast<std::uint32_t>(mask.bytesPerRow * static_cast<std::size_t>(rows)),
            mask.bits.data() + mask.bytesPerRow * static_cast<std::size_t>(top));
    }
    xcb_free_gc(connection, gc);
}

// An X window is at most 32767 pixels a side; what a larger background
// holds beyond that lies outside the window anyway.
constexpr int kLargestSide = 32767;

// The server shapes the native window, which on a high-density screen has
// `ratio` device pixels for each of the widget's pixels: the background is
// enlarged as painting enlarges it, each pixel to a block of whole pixels,
// never blended, so the key colour stays exact. Only the part that can lie
// in a window is enlarged. Null when there is no memory for it.
QImage DevicePixels(const QImage& bmp, qreal ratio)
{
    const int fits = static_cast<int>(std::ceil(kLargestSide / ratio));
    QImage pixels = bmp.width() > fits || bmp.height() > fits
        ? bmp.copy(0, 0, std::min(bmp.width(), fits), std::min(bmp.height(), fits))
        : bmp;
    if (pixels.format() != QImage::Format_RGB32)
        pixels = pixels.convertToFormat(QImage::Format_RGB32);
    if (ratio == 1.0 || pixels.isNull())
        return pixels;
    const QSize device(qRound(pixels.width() * ratio), qRound(pixels.height() * ratio));
    return pixels.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

bool HasX11WindowShapes()
{
    return ShapeConnection() != nullptr;
}

void SetX11WindowShape(const QWidget& window, const QImage& bmp, COLORREF key)
{
    xcb_connection_t* connection = ShapeConnection();
    const auto native = static_cast<xcb_window_t>(window.internalWinId());
    if (!connection || !native)
        return;
    if (bmp.isNull()) {
        xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, native, 0, 0, XCB_NONE);
        xcb_flush(connection);
        return;
    }

    const QImage pixels = DevicePixels(bmp, window.devicePixelRatioF());
    if (pixels.isNull())
        return;
    const int width = std::min(pixels.width(), kLargestSide);
    const int height = std::min(pixels.height(), kLargestSide);
    const ShapeBitmap mask = BuildShapeBitmap(reinterpret_cast<const std::uint32_t*>(pixels.constBits()), width, height,
        pixels.bytesPerLine() / 4, key, ServerBitmapLayout(connection));
    const xcb_pixmap_t pixmap = xcb_generate_id(connection);
    xcb_create_pixmap(
        connection, 1, pixmap, native, static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height));
    PutMask(connection, pixmap, mask, width, height);
    xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, native, 0, 0, pixmap);
    xcb_free_pixmap(connection, pixmap);
    xcb_flush(connection);
}
