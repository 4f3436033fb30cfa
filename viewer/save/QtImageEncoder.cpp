// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/save/QtImageEncoder.h"

#include <QImageWriter>

bool CQtImageEncoder::Encode(int pageCount, const PageProvider& page, QIODevice& out, QString& error)
{
    // Returns false without setting an error; only page 0 is ever written.
    if (pageCount < 1)
        return false;
    const std::unique_ptr<CPageRows> rows = page(0, error);
    const QImage image = rows ? rows->Whole(error) : QImage();
    if (image.isNull())
        return false;
    QImageWriter writer(&out, m_format);
    // Quality is set only for the format name "jpeg".
    if (m_format == "jpeg")
        writer.setQuality(92);
    if (!writer.write(image)) {
        error = writer.errorString();
        return false;
    }
    return true;
}
