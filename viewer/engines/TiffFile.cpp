// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/TiffFile.h"

#include "viewer/engines/DecodeLimits.h"

#include <QIODevice>
#include <cstdio>

namespace {

QIODevice* DeviceOf(thandle_t handle)
{
    return static_cast<QIODevice*>(handle);
}

tmsize_t ReadDevice(thandle_t handle, void* data, tmsize_t size)
{
    return DeviceOf(handle)->read(static_cast<char*>(data), size);
}

tmsize_t WriteDevice(thandle_t handle, void* data, tmsize_t size)
{
    return DeviceOf(handle)->write(static_cast<const char*>(data), size);
}

toff_t SeekDevice(thandle_t handle, toff_t offset, int whence)
{
    QIODevice* device = DeviceOf(handle);
    // SEEK_SET falls through to a base of 0. For example, SEEK_END with offset 0 on a 100-byte
    // device gives position 100.
    const qint64 base = whence == SEEK_CUR ? device->pos() : whence == SEEK_END ? device->size() : 0;
    const qint64 position = base + static_cast<qint64>(offset);
    // A position before the start is refused before it reaches the device. Any failure returns all
    // ones as the offset.
    if (position < 0 || !device->seek(position))
        return static_cast<toff_t>(-1);
    return static_cast<toff_t>(position);
}

int CloseDevice(thandle_t)
{
    return 0; // the device belongs to the caller
}

toff_t DeviceSize(thandle_t handle)
{
    return static_cast<toff_t>(DeviceOf(handle)->size());
}

// Returning 0 offers no mapping, so libtiff reads every byte through ReadDevice.
int MapNothing(thandle_t, void**, toff_t*)
{
    return 0;
}

void UnmapNothing(thandle_t, void*, toff_t)
{
}

int IgnoreWarning(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

// What libtiff's first complaint about a file it cannot open means, in
// plain words where its own do not say it.
QString PlainOpenError(const QString& libtiff)
{
    static const struct {
        const char* libtiff;
        const char* plain;
    } kPlainer[] = {
        { "Computed scanline size is zero", "the TIFF declares a page width (or bits a sample) of 0" },
        { "Cannot read TIFF header", "the file ends inside the TIFF header" },
        { "Not a TIFF", "the file does not start with a TIFF header" },
    };
    // The message is empty when opening failed without libtiff reporting through OnError.
    if (libtiff.isEmpty())
        return QStringLiteral("the file is not a readable TIFF");
    // The first table entry whose text appears anywhere in the message decides the plain words.
    for (const auto& entry : kPlainer) {
        if (libtiff.contains(QLatin1String(entry.libtiff)))
            return QLatin1String(entry.plain);
    }
    // Messages the table does not know keep libtiff's own words after a plain prefix.
    return QStringLiteral("the TIFF file is damaged: %1").arg(libtiff);
}

} // namespace

int CTiffFile::OnError(TIFF*, void* self, const char*, const char* format, va_list args)
{
    auto* file = static_cast<CTiffFile*>(self);
    // Only the first message is kept until TakeError clears it, so later complaints that follow
    // from it do not hide the cause.
    if (file->m_error.isEmpty()) {
        char text[512];
        // Longer messages are cut to 511 characters plus the terminator.
        std::vsnprintf(text, sizeof text, format, args);
        file->m_error = QString::fromLocal8Bit(text);
    }
    return 1;
}

bool CTiffFile::Open(const char* name, const char* mode, QIODevice* device)
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    // libtiff refuses any single allocation above DecodeLimits::kMaxBytes, however large the
    // header says the data is.
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, DecodeLimits::kMaxBytes);
    // The handler gets this object as user data, so each file keeps its own errors.
    TIFFOpenOptionsSetErrorHandlerExtR(options, &CTiffFile::OnError, this);
    TIFFOpenOptionsSetWarningHandlerExtR(options, &IgnoreWarning, nullptr);
    if (device) {
        m_tiff = TIFFClientOpenExt(name, mode, device, ReadDevice, WriteDevice, SeekDevice, CloseDevice, DeviceSize,
            MapNothing, UnmapNothing, options);
    } else {
        m_tiff = TIFFOpenExt(name, mode, options);
    }
    // The options are needed only while opening and are freed whether or not the open succeeded.
    TIFFOpenOptionsFree(options);
    return m_tiff != nullptr;
}

std::unique_ptr<CTiffFile> CTiffFile::OpenForReading(const std::filesystem::path& path, QString& error)
{
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<CTiffFile> file(new CTiffFile);
    // No memory mapping: a file truncated by another program while it is
    // shown must give a read error, not a bus error.
    if (!file->Open(path.c_str(), "rm", nullptr)) {
        // An empty fallback lets PlainOpenError tell "no message" apart from a real one.
        error = PlainOpenError(file->TakeError({}));
        return nullptr;
    }
    return file;
}

std::unique_ptr<CTiffFile> CTiffFile::OpenForWriting(QIODevice& device, Layout layout, QString& error)
{
    std::unique_ptr<CTiffFile> file(new CTiffFile);
    // 'w' writes, '8' asks for BigTIFF, and 'b' or 'l' sets the byte order. For example, BigTIFF
    // little-endian gives "w8l".
    const char* mode = layout.bigTiff ? (layout.bigEndian ? "w8b" : "w8l") : (layout.bigEndian ? "wb" : "wl");
    // The name only labels libtiff's messages; all bytes go to `device`.
    if (!file->Open("output", mode, &device)) {
        error = file->TakeError(QStringLiteral("cannot start a TIFF file"));
        return nullptr;
    }
    return file;
}

CTiffFile::~CTiffFile()
{
    // The result is dropped here, so a writer that needs to know whether its last writes failed
    // must call Close itself first.
    Close();
}

QString CTiffFile::TakeError(const QString& fallback)
{
    QString error = m_error.isEmpty() ? fallback : m_error;
    m_error.clear();
    return error;
}

bool CTiffFile::Close()
{
    // A second Close does nothing and reports success.
    if (!m_tiff)
        return true;
    // Flushing separately gives a result to report; TIFFClose returns none.
    const bool flushed = TIFFFlush(m_tiff) == 1;
    TIFFClose(m_tiff);
    m_tiff = nullptr;
    // Errors that libtiff reported through OnError during the flush or the writes also count as
    // failure.
    return flushed && m_error.isEmpty();
}
