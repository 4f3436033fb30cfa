// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/SkinText.h"

#include <QStringDecoder>

QString SkinText(std::string_view text)
{
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    // A stateless decoder keeps nothing between calls, so `hasError` reports only invalid UTF-8 in
    // this one text.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(bytes);
    if (!utf8.hasError())
        return decoded;
    // Latin-1 maps every byte to one character, so this reading cannot fail.
    return QString::fromLatin1(bytes);
}
