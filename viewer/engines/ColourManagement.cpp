// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/ColourManagement.h"

#include "viewer/engines/ColourTransform.h"
#include "viewer/engines/PageSource.h"

#include <algorithm>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

std::span<const uint8_t> Bytes(const QByteArray& bytes)
{
    return { reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size()) };
}

// Transforms made lately, by their two profiles: a view renders a page in
// pieces, and making a transform from a table-based profile takes long.
class CTransformCache {
public:
    // Null when there is nothing to do.
    std::shared_ptr<const CColourTransform> Get(const QByteArray& from, const QByteArray& to)
    {
        const std::lock_guard lock(m_mutex);
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->from == from && it->to == to) {
                m_entries.splice(m_entries.begin(), m_entries, it);
                return it->transform;
            }
        }
        std::shared_ptr<const CColourTransform> transform = CColourTransform::Make(Bytes(from), Bytes(to));
        m_entries.push_front({ from, to, transform });
        if (m_entries.size() > kEntries)
            m_entries.pop_back();
        return transform;
    }

private:
    static constexpr size_t kEntries = 8;
    struct Entry {
        QByteArray from;
        QByteArray to;
        std::shared_ptr<const CColourTransform> transform;
    };
    std::mutex m_mutex;
    std::list<Entry> m_entries;
};

CTransformCache& Transforms()
{
    static CTransformCache cache;
    return cache;
}

std::mutex& DisplayMutex()
{
    static std::mutex mutex;
    return mutex;
}

QByteArray& Display()
{
    static QByteArray profile;
    return profile;
}

} // namespace

namespace ColourManagement {

void SetDisplayProfile(const QByteArray& profile)
{
    const std::lock_guard lock(DisplayMutex());
    Display() = profile;
}

QByteArray DisplayProfile()
{
    const std::lock_guard lock(DisplayMutex());
    return Display();
}

namespace {

// `image`, rendered from page `index` of `source`, in the colours of
// `destination`.
QImage BroughtTo(QImage image, const CPageSource& source, int index, const QByteArray& destination)
{
    if (image.isNull())
        return image;
    const std::shared_ptr<const CColourTransform> transform = Transforms().Get(source.Profile(index), destination);
    if (!transform)
        return image;
    const bool premultiplied = image.hasAlphaChannel();
    const QImage::Format format = premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != format)
        image.convertTo(format);
    // A view's worth of pixels is a noticeable share of the first frame: the
    // rows are shared among the processor's cores.
    const auto convertRows = [&](int first, int end) {
        for (int y = first; y < end; ++y)
            transform->Apply(
                reinterpret_cast<uint32_t*>(image.scanLine(y)), static_cast<size_t>(image.width()), premultiplied);
    };
    constexpr int64_t kPixelsPerThread = 256 * 1024;
    const int threads
        = static_cast<int>(std::clamp<int64_t>(int64_t { image.width() } * image.height() / kPixelsPerThread, 1,
            std::max(1U, std::thread::hardware_concurrency())));
    const int rowsEach = (image.height() + threads - 1) / threads;
    std::vector<std::thread> helpers;
    for (int part = 1; part < threads; ++part)
        helpers.emplace_back(convertRows, part * rowsEach, std::min(image.height(), (part + 1) * rowsEach));
    convertRows(0, std::min(image.height(), rowsEach));
    for (std::thread& helper : helpers)
        helper.join();
    return image;
}

} // namespace

QImage Render(CPageSource& source, int index, QSize size, QRect clip, const QByteArray& destination, QString& error)
{
    // The engine sets its words only when it has some; a page shown whole
    // leaves none, whatever the caller's string held before.
    QString reason;
    QImage image = source.Render(index, size, clip, reason);
    error = reason;
    return BroughtTo(std::move(image), source, index, destination);
}

QImage RenderCoarse(CPageSource& source, int index, QSize size, const QByteArray& destination, QString& error)
{
    QString reason;
    QImage image = source.RenderCoarse(index, size, reason);
    error = reason;
    return BroughtTo(std::move(image), source, index, destination);
}

} // namespace ColourManagement
