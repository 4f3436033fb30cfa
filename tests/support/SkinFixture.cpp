// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/SkinFixture.h"

#include "zip/ZipWriter.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <stdexcept>

SkinFixture::SkinFixture()
{
    // QTemporaryDir makes its folder on construction; when that fails, the fixture stops before
    // any write.
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make a temporary skin folder");
}

std::string SkinFixture::Folder() const
{
    // Ends with a slash so names can be appended directly, as IniPath does.
    return m_dir.path().toStdString() + "/";
}
std::string SkinFixture::IniPath(const std::string& name) const
{
    return Folder() + name;
}

void SkinFixture::WriteFile(const std::string& relativePath, const std::string& bytes)
{
    const QString path = m_dir.filePath(QString::fromStdString(relativePath));
    // Creates missing parent folders for nested paths, since opening the file would not.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // Truncate replaces earlier content; a short write counts as a failure just as a failed open
    // does.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        throw std::runtime_error("cannot write " + path.toStdString());
}

void SkinFixture::WriteIni(const std::string& text, const std::string& name)
{
    WriteFile(name, text);
}

void SkinFixture::WriteBitmap(const std::string& relativePath, const QImage& image)
{
    WriteFile(relativePath, BitmapBytes(image));
}

void SkinFixture::WritePackage(const std::string& relativePath)
{
    ZipWriter package;
    QDirIterator files(m_dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // Packages already in the folder, including one written earlier at the same path, stay out
        // of the new package.
        if (path.endsWith(".skn") || path.endsWith(".zip"))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + path.toStdString());
        package.Add(ZipWriter::Entry::File(
            QDir(m_dir.path()).relativeFilePath(path).toStdString(), file.readAll().toStdString()));
    }
    // Entries carry paths relative to the folder, such as "Bitmaps/Back.bmp" for a file in a
    // subfolder; the package itself lands at Folder() + relativePath.
    ZipWriter::WriteFile(Folder() + relativePath, package.Finish());
}

std::string BitmapBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoded after conversion to 24-bit RGB; a failed encode throws rather than returning partial
    // bytes.
    if (!image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP"))
        throw std::runtime_error("cannot make a bitmap");
    return bytes.toStdString();
}

QImage SolidImage(int width, int height, QColor fill, int corner, QColor cornerColor)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    // A corner of zero or less leaves the whole image in the fill colour.
    if (corner > 0) {
        QPainter painter(&image);
        painter.fillRect(0, 0, corner, corner, cornerColor);
    }
    return image;
}

std::vector<std::uint8_t> DamagedIconPackage()
{
    ZipWriter package;
    package.Add(ZipWriter::Entry::File("Skin.ini", "[Screen]\nMain=Back.bmp\n[ICON]\nICON=Icon.bmp,1,1,5,5\n"));
    package.Add(ZipWriter::Entry::File("Back.bmp", BitmapBytes(SolidImage(120, 90, Qt::darkCyan))));
    auto icon = ZipWriter::Entry::File("Icon.bmp", BitmapBytes(SolidImage(4, 4, Qt::red)));
    // Zeroing the stored CRC makes this entry's checksum disagree with its data, while the entries
    // added before it stay intact.
    icon.crc = 0;
    package.Add(icon);
    return package.Finish();
}
