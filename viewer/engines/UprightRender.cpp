// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/UprightRender.h"

#include "base/QtPixelGeometry.h"
#include "viewer/engines/Orientation.h"

QImage RenderUpright(int orientation, QSize size, QRect clip, const std::function<QImage(QSize, QRect)>& renderStored)
{
    // An upright page is passed straight through, with no copying or turning.
    if (orientation == Orientations::kUpright)
        return renderStored(size, clip);
    const PixelSize shownSize = QtPixelGeometry::ToPixelSize(size);
    // The clip is bounded to the page first, so the stored part it maps to stays inside the stored
    // size.
    const QRect part = clip.intersected(QRect(QPoint(0, 0), size));
    const PixelSize storedSize = Orientations::StoredSize(orientation, shownSize);
    const PixelRect storedPart = Orientations::StoredRect(orientation, shownSize, QtPixelGeometry::ToPixelRect(part));
    QImage stored = renderStored(QtPixelGeometry::ToQSize(storedSize), QtPixelGeometry::ToQRect(storedPart));
    if (stored.isNull())
        return stored;
    // Turn moves whole 32-bit words, so other depths are converted first, keeping any alpha
    // premultiplied.
    if (stored.depth() != 32)
        stored = stored.convertToFormat(
            stored.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // The shown size comes from the image actually rendered. A 200 x 100 stored result of a
    // quarter turn gives 100 x 200.
    const PixelSize turned = Orientations::StoredSize(orientation, { stored.width(), stored.height() });
    QImage shown(turned.width, turned.height, stored.format());
    if (shown.isNull())
        return shown;
    // Strides are passed in pixels, bytesPerLine / 4, because rows may be padded.
    Orientations::Turn(orientation, reinterpret_cast<const uint32_t*>(stored.constBits()),
        { stored.width(), stored.height() }, static_cast<size_t>(stored.bytesPerLine() / 4),
        reinterpret_cast<uint32_t*>(shown.bits()), static_cast<size_t>(shown.bytesPerLine() / 4));
    return shown;
}
