// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/viewer/support/AnimatedPng.h"

#include "tests/viewer/support/TestImages.h"

#include <QBuffer>
#include <QtEndian>

namespace TestImages {

namespace {

// Stores `value` most significant byte first, as PNG fields need: 40 becomes the bytes 00 00 00
// 28.
QByteArray BigU32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray BigU16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The compressed pixels of `image` written as an 8-bit RGBA PNG: the data
// of its IDAT chunks, one after the other.
QByteArray PixelData(const QImage& image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    QByteArray data;
    // Skips the 8-byte signature, then steps one chunk at a time: 4 length bytes, 4 type bytes,
    // the data and a 4-byte CRC, so each step is 12 + length. Only IDAT data is kept, and the
    // pieces are joined because several IDATs together make one compressed stream.
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        if (png.mid(at + 4, 4) == "IDAT")
            data += png.mid(at + 8, length);
        at += 12 + length;
    }
    return data;
}

QByteArray FrameControl(quint32 sequence, const ApngFrameSpec& frame)
{
    // Fields in fcTL order: sequence, size, offset, delay, dispose, blend. Delays are cut to 16
    // bits and the two ops to one byte each, so larger values wrap.
    return BigU32(sequence) + BigU32(frame.image.width()) + BigU32(frame.image.height()) + BigU32(frame.at.x())
        + BigU32(frame.at.y()) + BigU16(static_cast<quint16>(frame.delayNumerator))
        + BigU16(static_cast<quint16>(frame.delayDenominator)) + QByteArray(1, static_cast<char>(frame.dispose))
        + QByteArray(1, static_cast<char>(frame.blend));
}

} // namespace

// fcTL and fdAT chunks share one running sequence number, while the default IDAT takes none. Three
// frames with no still give fcTL 0, IDAT, fcTL 1, fdAT 2, fcTL 3, fdAT 4. With a still, the IDAT
// has no fcTL and the frames start at fcTL 0. acTL counts only `frames`, and without a still
// `frames` must not be empty.
QByteArray AnimatedPng(const ApngSpec& spec)
{
    const QByteArray header
        = BigU32(spec.canvas.width()) + BigU32(spec.canvas.height()) + QByteArray("\x08\x06\0\0\0", 5);
    QByteArray png = QByteArray("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", header)
        + PngChunk("acTL", BigU32(static_cast<quint32>(spec.frames.size())) + BigU32(spec.plays));
    quint32 sequence = 0;
    std::size_t next = 0;
    if (spec.still.isNull()) {
        png += PngChunk("fcTL", FrameControl(sequence++, spec.frames[0]));
        png += PngChunk("IDAT", PixelData(spec.frames[0].image));
        next = 1;
    } else {
        png += PngChunk("IDAT", PixelData(spec.still));
    }
    for (; next < spec.frames.size(); ++next) {
        png += PngChunk("fcTL", FrameControl(sequence++, spec.frames[next]));
        png += PngChunk("fdAT", BigU32(sequence++) + PixelData(spec.frames[next].image));
    }
    return png + PngChunk("IEND", {});
}

QByteArray ThreeFramePng()
{
    const auto filled = [](QSize size, QColor colour) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        return image;
    };
    // Fields in ApngSpec order: canvas, frames, plays 0, no still. The red frame is therefore the
    // default image, and each frame keeps the default 1/10 delay.
    return AnimatedPng({ QSize(40, 30),
        { { filled(QSize(40, 30), Qt::red), {} }, { filled(QSize(10, 10), Qt::blue), QPoint(5, 5) },
            { filled(QSize(10, 10), Qt::green), QPoint(20, 10) } },
        0, {} });
}

} // namespace TestImages
