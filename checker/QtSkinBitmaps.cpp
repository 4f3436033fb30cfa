// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/QtSkinBitmaps.h"

#include "skin/painting/SkinPainting.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// A file that starts like a Windows bitmap but does not load is a damaged
// bitmap; any other is some other kind of file.
bool StartsAsBitmap(const std::string& path)
{
    // If the file cannot be opened or holds fewer than two bytes, the read fails and the file is
    // classed as not a bitmap.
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
    // try_emplace adds a default entry only on the first request for a field; later calls return
    // the stored result, failures included, so each file is probed once. References into a
    // std::map survive later insertions.
    const auto [known, isNew] = m_loaded.try_emplace(field);
    Loaded& loaded = known->second;
    if (!isNew)
        return loaded;
    const std::string path = m_folder.Resolve(field);
    std::error_code error;
    // An empty path from a non-empty field is Outside; an empty field, or a path that is not a
    // regular file, is Missing.
    if (path.empty() && !field.empty()) {
        loaded.facts.status = BitmapStatus::Outside;
    } else if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        loaded.facts.status = BitmapStatus::Missing;
    } else if (LoadBitmapFile(path, loaded.image)) {
        loaded.facts = { BitmapStatus::Loaded, { loaded.image.width(), loaded.image.height() } };
    } else {
        // A failed load is split by the first two bytes: "BM" means a damaged bitmap, anything
        // else another kind of file.
        loaded.facts.status = StartsAsBitmap(path) ? BitmapStatus::Unreadable : BitmapStatus::NotBitmap;
    }
    return loaded;
}

BitmapFacts CQtSkinBitmaps::Facts(const std::string& field)
{
    return Load(field).facts;
}

const CQtSkinBitmaps::ColorSums& CQtSkinBitmaps::SumsOf(const std::string& field, COLORREF color)
{
    // Only the last field and colour pair is kept. A built table has at least one element, since
    // (0 + 1) x (0 + 1) = 1, so an empty vector means nothing has been built yet.
    if (!m_sums.sums.empty() && m_sums.field == field && m_sums.color == color)
        return m_sums;
    const QImage& image = Load(field).image;
    const int width = image.width();
    const int height = image.height();
    // One extra row and column of zeros let at(x, 0) and at(0, y) serve as borders without bounds
    // checks; a 3 x 2 bitmap gives 4 x 3 = 12 entries.
    m_sums = { field, color, width, std::vector<std::uint32_t>(std::size_t(width + 1) * std::size_t(height + 1)) };
    // A colour with its high byte set is no pixel's: nothing counts.
    const bool countable = IsPixelColor(color);
    const std::uint32_t wanted = ToRgbWord(color);
    const auto at = [&](int x, int y) -> std::uint32_t& {
        return m_sums.sums[std::size_t(y) * std::size_t(width + 1) + std::size_t(x)];
    };
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::uint32_t inRow = 0;
        for (int x = 0; x < width; ++x) {
            // Only the low 24 bits are compared, so the alpha byte never affects a match.
            inRow += countable && (row[x] & 0xFFFFFFu) == wanted ? 1 : 0;
            // Each cell counts matches in columns [0, x) and rows [0, y): the cell above plus this
            // row's running count.
            at(x + 1, y + 1) = at(x + 1, y) + inRow;
        }
    }
    return m_sums;
}

std::uint64_t CQtSkinBitmaps::CountPixelsOfColor(const std::string& field, COLORREF color, const PixelRect& area)
{
    const ColorSums& counted = SumsOf(field, color);
    const std::int64_t width = counted.width;
    // The height is recovered from the table size: 12 / (3 + 1) - 1 = 2.
    const std::int64_t height = std::int64_t(counted.sums.size()) / (width + 1) - 1;
    const std::int64_t left = std::clamp<std::int64_t>(area.x, 0, width);
    const std::int64_t top = std::clamp<std::int64_t>(area.y, 0, height);
    // Right and bottom are clamped to no less than left and top, so a negative width or height, or
    // an area wholly off the bitmap, counts zero.
    const std::int64_t right = std::clamp<std::int64_t>(std::int64_t(area.x) + area.width, left, width);
    const std::int64_t bottom = std::clamp<std::int64_t>(std::int64_t(area.y) + area.height, top, height);
    if (right == left || bottom == top)
        return 0;
    const auto sum = [&](std::int64_t x, std::int64_t y) -> std::uint64_t {
        return counted.sums[std::size_t(y * (width + 1) + x)];
    };
    // Inclusion-exclusion: for columns 1 to 3 and rows 0 to 2 this is S(3,2) + S(1,0) - S(1,2) -
    // S(3,0), with S(x, 0) always zero.
    return sum(right, bottom) + sum(left, top) - sum(left, bottom) - sum(right, top);
}
