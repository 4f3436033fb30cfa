// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <memory>

class QIODevice;

// One output page at its output size, produced a band of rows at a time,
// so that encoders that write rows in order (TIFF, PDF) never hold a huge
// page whole.
class CPageRows {
public:
    virtual ~CPageRows() = default;

    virtual QSize Size() const = 0;
    // Whether the rows come with alpha (it may still be opaque throughout).
    virtual bool HasAlpha() const = 0;
    // Rows [top, top + count): Format_ARGB32 (straight alpha) when HasAlpha,
    // else Format_RGB32. A null image, with `error` set, when they cannot be
    // produced.
    virtual QImage Rows(int top, int count, QString& error) = 0;

    // The whole page at once, for encoders that take nothing less.
    QImage Whole(QString& error) { return Rows(0, Size().height(), error); }
};

// Writes pages, already at their output size, in one format. Pages are
// asked for one at a time, so a long document is never held whole by the
// encoders that stream (TIFF, PDF).
class CImageEncoder {
public:
    using PageProvider = std::function<std::unique_ptr<CPageRows>(int index, QString& error)>;

    virtual ~CImageEncoder() = default;
    // Formats that hold one image get pageCount 1.
    virtual bool Encode(int pageCount, const PageProvider& page, QIODevice& out, QString& error) = 0;
};
