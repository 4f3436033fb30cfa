#include "viewer/engines/ColourManagement.h"

#include "viewer/engines/ColourTransform.h"
#include "viewer/engines/PageSource.h"

#include <list>
#include <memory>
#include <mutex>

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

QImage Render(CPageSource& source, int index, QSize size, QRect clip, const QByteArray& destination, QString& error)
{
    // The engine sets its words only when it has some; a page shown whole
    // leaves none, whatever the caller's string held before.
    QString reason;
    QImage image = source.Render(index, size, clip, reason);
    error = reason;
    if (image.isNull())
        return image;
    const std::shared_ptr<const CColourTransform> transform = Transforms().Get(source.Profile(index), destination);
    if (!transform)
        return image;
    const bool premultiplied = image.hasAlphaChannel();
    const QImage::Format format = premultiplied ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != format)
        image.convertTo(format);
    for (int y = 0; y < image.height(); ++y)
        transform->Apply(reinterpret_cast<uint32_t*>(image.scanLine(y)), static_cast<size_t>(image.width()), premultiplied);
    return image;
}

} // namespace ColourManagement
