// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <filesystem>

// The viewer names files by the bytes the system knows them by; Qt names
// them in text. These are the one crossing between the two, in both
// directions, so a name never changes on the way.
namespace QtFilePath {

inline std::filesystem::path FromQt(const QString& name)
{
    return QFile::encodeName(name).toStdString();
}

inline QString ToQt(const std::filesystem::path& path)
{
    return QFile::decodeName(path.native().c_str());
}

} // namespace QtFilePath
