#include "checker/QtSkinBitmaps.h"

#include "skin/SkinPainting.h"

#include <filesystem>
#include <fstream>

namespace {

// A file that starts like a Windows bitmap but does not load is a damaged
// bitmap; any other is some other kind of file.
bool StartsAsBitmap(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char magic[2] = {};
    return in.read(magic, sizeof magic) && magic[0] == 'B' && magic[1] == 'M';
}

} // namespace

CQtSkinBitmaps::CQtSkinBitmaps(const std::string& skinFolder)
    : m_folder(skinFolder)
{
}

const CQtSkinBitmaps::Loaded& CQtSkinBitmaps::Load(const std::string& field)
{
    const auto [known, isNew] = m_loaded.try_emplace(field);
    Loaded& loaded = known->second;
    if (!isNew)
        return loaded;
    const std::string path = m_folder.Resolve(field);
    std::error_code error;
    if (path.empty() && !field.empty()) {
        loaded.facts.status = BitmapStatus::Outside;
    } else if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        loaded.facts.status = BitmapStatus::Missing;
    } else if (LoadBitmapFile(path, loaded.image)) {
        loaded.facts = { BitmapStatus::Loaded, { loaded.image.width(), loaded.image.height() } };
    } else {
        loaded.facts.status = StartsAsBitmap(path) ? BitmapStatus::Unreadable : BitmapStatus::NotBitmap;
    }
    return loaded;
}

BitmapFacts CQtSkinBitmaps::Facts(const std::string& field)
{
    return Load(field).facts;
}

bool CQtSkinBitmaps::HasPixelOfColor(const std::string& field, COLORREF color)
{
    const QImage& image = Load(field).image;
    if (image.isNull() || !IsPixelColor(color))
        return false;
    const std::uint32_t wanted = ToRgbWord(color);
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((row[x] & 0xFFFFFFu) == wanted)
                return true;
        }
    }
    return false;
}
