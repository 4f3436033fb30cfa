// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/QtReaderSource.h"

#include "viewer/engines/DecodeLimits.h"
#include "viewer/engines/ExifThumbnail.h"
#include "viewer/engines/GifTiming.h"
#include "viewer/engines/JpegFrame.h"
#include "viewer/engines/Orientation.h"
#include "viewer/engines/RasterScaling.h"
#include "viewer/engines/RenderCancellation.h"
#include "viewer/engines/SizeRefusal.h"
#include "viewer/engines/UprightRender.h"

#include <QFile>
#include <QImageReader>
#include <QThread>
#include <atomic>

namespace {

// The frames of a GIF are counted by reading them; a file that claims more
// cannot be paged with 16-bit page numbers anyway.
constexpr int kMaxFrames = 32767;

// libjpeg holds every DCT coefficient of a progressive JPEG, whatever size
// it is shown at: 2 bytes a sample, 1.5 GB for a 16000 x 16000 colour photo.
constexpr int64_t kMaxCoefficientBytes = int64_t { 512 } << 20;

// What the JPEG's own frame header shows is wrong: a side of 0, which
// libjpeg calls an empty image, or coefficients past memory.
QString JpegFrameError(const std::optional<JpegFrame>& frame)
{
    if (frame && (frame->width == 0 || frame->height == 0))
        return QString::fromStdString(DecodeLimits::SizeError(frame->width, frame->height));
    if (!frame || !frame->progressive || frame->coefficientBytes <= kMaxCoefficientBytes)
        return {};
    SizeRefusal::Mark();
    return QStringLiteral("the progressive JPEG is too large to decode (%1 x %2 pixels need %3 MB; at most %4 MB)")
        .arg(frame->width)
        .arg(frame->height)
        .arg(frame->coefficientBytes >> 20)
        .arg(kMaxCoefficientBytes >> 20);
}

// Qt's readers often report no more than "Unknown error" while the
// libraries under them (libjpeg) say what is wrong through Qt's logging.
// While one of these lives, those words are kept instead of printed.
class CReaderComplaints {
public:
    CReaderComplaints()
        : m_previous(qInstallMessageHandler(&CReaderComplaints::Handle))
    {
        s_current = this;
    }
    CReaderComplaints(const CReaderComplaints&) = delete;
    CReaderComplaints& operator=(const CReaderComplaints&) = delete;
    ~CReaderComplaints()
    {
        s_current = nullptr;
        qInstallMessageHandler(m_previous);
    }
    const QString& First() const { return m_first; }

private:
    // Reads happen on the interface thread; other threads may log meanwhile
    // and go on to the handler that was there before.
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        CReaderComplaints* current = s_current.load();
        if (!current)
            return;
        const bool fromReader = context.category && qstrncmp(context.category, "qt.gui.imageio", 14) == 0;
        if (fromReader && current->m_thread == QThread::currentThread()) {
            if (current->m_first.isEmpty() && type != QtDebugMsg && type != QtInfoMsg)
                current->m_first = message;
            return;
        }
        if (current->m_previous)
            current->m_previous(type, context, message);
    }

    static inline std::atomic<CReaderComplaints*> s_current = nullptr;
    QThread* m_thread = QThread::currentThread();
    QtMessageHandler m_previous;
    QString m_first;
};

QString DecodeError(const QImageReader& reader, const QByteArray& format, const CReaderComplaints& complaints)
{
    const QString damaged = QStringLiteral("the %1 data is damaged").arg(QString::fromLatin1(format.toUpper()));
    QString reason = reader.errorString();
    if (reader.error() == QImageReader::UnknownError || reason == QLatin1String("Unknown error"))
        reason = complaints.First();
    return reason.isEmpty() ? damaged : damaged + QStringLiteral(": ") + reason;
}

// What keeps a page of `size` from being shown: a side of 0 or beyond
// belief, or more pixels than the format's decoding can hold.
QString SizeError(QSize size, const QByteArray& format)
{
    if (!DecodeLimits::FitsStreamedPage(size.width(), size.height()))
        return QString::fromStdString(DecodeLimits::SizeError(size.width(), size.height()));
    // JPEG shrinks in its decoder; Qt's GIF reader builds the whole canvas.
    if (format == "gif" && int64_t { size.width() } * size.height() > DecodeLimits::kMaxWholeDecodePixels) {
        SizeRefusal::Mark();
        return QStringLiteral(
            "the GIF's canvas is too large to show (%1 x %2 pixels; GIFs are shown up to %3 megapixels)")
            .arg(size.width())
            .arg(size.height())
            .arg(DecodeLimits::kMaxWholeDecodePixels >> 20);
    }
    return {};
}

// libjpeg decodes the rows a cut-off JPEG lacks as flat grey (128 in every
// channel, from coefficients of nothing); those rows at the bottom are made
// transparent, so that the view's background shows where there is no data.
// Whether there were any.
bool ClearMissingRows(QImage& image)
{
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    bool cleared = false;
    for (int y = image.height() - 1; y >= 0; --y) {
        auto* row = reinterpret_cast<uint32_t*>(image.scanLine(y));
        if (!std::all_of(row, row + image.width(), [](uint32_t pixel) { return pixel == 0xFF808080u; }))
            break;
        std::fill(row, row + image.width(), 0u);
        cleared = true;
    }
    return cleared;
}

// A GIF ends with its trailer, ';'; one cut off lacks it.
bool EndsWithGifTrailer(const std::filesystem::path& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() > 0 && file.seek(file.size() - 1) && file.read(1) == ";";
}

// The EXIF orientation that Qt's reader reports as a transformation.
int OrientationOf(QImageIOHandler::Transformations transformation)
{
    switch (transformation) {
    case QImageIOHandler::TransformationMirror:
        return 2;
    case QImageIOHandler::TransformationRotate180:
        return 3;
    case QImageIOHandler::TransformationFlip:
        return 4;
    case QImageIOHandler::TransformationFlipAndRotate90:
        return 5;
    case QImageIOHandler::TransformationRotate90:
        return 6;
    case QImageIOHandler::TransformationMirrorAndRotate90:
        return 7;
    case QImageIOHandler::TransformationRotate270:
        return 8;
    default:
        return Orientations::kUpright;
    }
}

// The file as a reader of Qt's reads it, read as ended once the render it
// serves is cancelled. Qt's readers cannot be stopped; they take the end of
// their data as the end of the picture and finish from what they have, in a
// fraction of the time (libjpeg fills in the rest as nothing).
class CCancellableFile : public QFile {
public:
    using QFile::QFile;

protected:
    qint64 readData(char* data, qint64 size) override
    {
        return RenderCancellation::IsRequested() ? -1 : QFile::readData(data, size);
    }
};

// A reader of page data, `format` and nothing else, over `file`.
std::unique_ptr<QImageReader> PageReader(CCancellableFile& file, const QByteArray& format)
{
    file.open(QIODevice::ReadOnly);
    auto reader = std::make_unique<QImageReader>(&file, format);
    reader->setDecideFormatFromContent(false);
    return reader;
}

// Why a read came to nothing or to a part: the render was cancelled, or
// the data is damaged.
QString ReadError(const QImageReader& reader, const QByteArray& format, const CReaderComplaints& complaints)
{
    return RenderCancellation::IsRequested() ? QString::fromLatin1(RenderCancellation::kCancelled)
                                             : DecodeError(reader, format, complaints);
}

void LimitReaderAllocations()
{
    static const bool once = [] {
        QImageReader::setAllocationLimit(static_cast<int>(DecodeLimits::kMaxBytes >> 20));
        return true;
    }();
    (void)once;
}

} // namespace

CQtReaderSource::CQtReaderSource(
    std::filesystem::path path, QByteArray format, int orientation, std::vector<QSize> sizes)
    : m_path(std::move(path))
    , m_format(std::move(format))
    , m_orientation(orientation)
    , m_sizes(std::move(sizes))
{
}

std::unique_ptr<CQtReaderSource> CQtReaderSource::Open(
    const std::filesystem::path& path, const QByteArray& format, QString& error)
{
    LimitReaderAllocations();
    const CReaderComplaints complaints;
    CCancellableFile file(path);
    const std::unique_ptr<QImageReader> pageReader = PageReader(file, format);
    QImageReader& reader = *pageReader;
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    const QSize size = turned ? reader.size().transposed() : reader.size();
    QByteArray profile;
    QByteArray thumbnail;
    bool cutOff = false;
    if (format == "jpeg") {
        const std::optional<JpegFrame> frame = JpegFrames::Read(path);
        error = JpegFrameError(frame);
        if (!error.isEmpty())
            return nullptr;
        if (frame) {
            profile = QByteArray(reinterpret_cast<const char*>(frame->iccProfile.data()),
                static_cast<qsizetype>(frame->iccProfile.size()));
            cutOff = frame->cutOff;
            const std::span<const uint8_t> small = ExifThumbnail(frame->exif);
            thumbnail = QByteArray(reinterpret_cast<const char*>(small.data()), static_cast<qsizetype>(small.size()));
        }
    }
    if (!reader.canRead() || !size.isValid()) {
        error = DecodeError(reader, format, complaints);
        return nullptr;
    }
    error = SizeError(size, format);
    if (!error.isEmpty())
        return nullptr;
    const int frames = format == "gif" ? std::clamp(reader.imageCount(), 1, kMaxFrames) : 1;
    if (format == "gif")
        cutOff = !EndsWithGifTrailer(path);
    // A photo whose camera recorded it turned (the EXIF orientation) shows
    // upright.
    auto source = std::unique_ptr<CQtReaderSource>(new CQtReaderSource(
        path, format, OrientationOf(reader.transformation()), std::vector<QSize>(static_cast<size_t>(frames), size)));
    source->m_profile = std::move(profile);
    source->m_thumbnail = std::move(thumbnail);
    source->m_bCutOff = cutOff;
    if (format == "gif")
        source->m_timing = ReadGifTiming(path, static_cast<std::size_t>(frames));
    return source;
}

struct CQtReaderSource::FrameReading {
    FrameReading(const std::filesystem::path& path, const QByteArray& format)
        : file(path)
        , reader(PageReader(file, format))
    {
        reader->setAutoTransform(true);
    }

    CCancellableFile file;
    std::unique_ptr<QImageReader> reader;
    int next = 0; // the frame it reads next
};

CQtReaderSource::~CQtReaderSource() = default;

QImage CQtReaderSource::DecodeFrame(int index, QString& error)
{
    if (index == m_cachedIndex)
        return m_cachedFrame;
    const CReaderComplaints complaints;
    if (!m_reading || m_reading->next > index)
        m_reading = std::make_unique<FrameReading>(m_path, m_format);
    QImage frame;
    while (m_reading->next <= index) {
        if (!m_reading->reader->read(&frame) || RenderCancellation::IsRequested()) {
            error = ReadError(*m_reading->reader, m_format, complaints);
            // A read that failed or was cut short leaves the reader nowhere.
            m_reading.reset();
            return {};
        }
        ++m_reading->next;
    }
    m_cachedFrame = frame;
    m_cachedIndex = index;
    return frame;
}

QImage CQtReaderSource::RenderCoarse(int index, QSize size, QString&)
{
    if (m_thumbnail.isEmpty())
        return {};
    const QImage thumbnail = QImage::fromData(m_thumbnail, "JPEG");
    // Stored as the photo is; one of another shape (a letterboxed one) would
    // show stretched.
    const QSize stored = Orientations::SwapsSides(m_orientation) ? PageSize(index).transposed() : PageSize(index);
    if (thumbnail.isNull()
        || std::abs(double(thumbnail.width()) / thumbnail.height() - double(stored.width()) / stored.height())
            > 0.02 * double(stored.width()) / stored.height())
        return {};
    const QSize own = Orientations::SwapsSides(m_orientation) ? thumbnail.size().transposed() : thumbnail.size();
    const QSize shown = size.boundedTo(own);
    if (shown.isEmpty())
        return {};
    return RenderUpright(m_orientation, shown, QRect(QPoint(0, 0), shown), [&](QSize storedSize, QRect storedClip) {
        return RasterScaling::ScaledClip(thumbnail, storedSize, storedClip);
    });
}

QImage CQtReaderSource::Render(int index, QSize size, QRect clip, QString& error)
{
    const QSize full = PageSize(index);
    const bool shrinking = size.width() <= full.width() && size.height() <= full.height();
    if (m_format != "jpeg" || !shrinking) {
        QImage image = RasterScaling::ScaledClip(DecodeFrame(index, error), size, clip);
        // Qt's GIF reader shows a cut-off frame as far as its data goes.
        if (!image.isNull() && m_bCutOff)
            error = QStringLiteral("damaged: the GIF data ends before its last rows");
        return image;
    }
    // JPEG shrinks in its decoder (scaled DCT) and decodes only the clip; a
    // photo stored turned has the matching part of it decoded and turned.
    return RenderUpright(m_orientation, size, clip, [&](QSize storedSize, QRect storedClip) {
        const QSize stored = Orientations::SwapsSides(m_orientation) ? full.transposed() : full;
        const CReaderComplaints complaints;
        CCancellableFile file(m_path);
        const std::unique_ptr<QImageReader> reader = PageReader(file, m_format);
        reader->setAutoTransform(false);
        const QRect bounded = storedClip.intersected(QRect(QPoint(0, 0), storedSize));
        if (storedSize != stored) {
            reader->setScaledSize(storedSize);
            reader->setScaledClipRect(bounded);
        } else if (bounded != QRect(QPoint(0, 0), stored)) {
            reader->setClipRect(bounded);
        }
        QImage image;
        if (!reader->read(&image) || RenderCancellation::IsRequested()) {
            error = ReadError(*reader, m_format, complaints);
            return QImage();
        }
        if (m_bCutOff && ClearMissingRows(image))
            error = QStringLiteral("damaged: the JPEG data ends before its last rows");
        return image;
    });
}
