// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checker/SkinBitmaps.h"
#include "skin/description/SkinPath.h"

#include <QImage>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The bitmaps of one skin folder, looked up and loaded as the viewer does
// (Windows-made names, the bitmap reader the controls use); each file is
// read once however often the description names it.
class CQtSkinBitmaps final : public CSkinBitmaps {
public:
    explicit CQtSkinBitmaps(const std::string& skinFolder);

    BitmapFacts Facts(const std::string& field) override;
    std::uint64_t CountPixelsOfColor(const std::string& field, COLORREF color, const PixelRect& area) override;

private:
    struct Loaded {
        BitmapFacts facts;
        QImage image;
    };
    // The pixels of one colour in one bitmap, summed over every rectangle
    // from the top-left corner, so that a count over any area is four
    // lookups however many areas are asked about.
    struct ColorSums {
        std::string field;
        COLORREF color = 0;
        int width = 0;
        std::vector<std::uint32_t> sums; // (width + 1) x (height + 1)
    };
    const Loaded& Load(const std::string& field);
    const ColorSums& SumsOf(const std::string& field, COLORREF color);

    CSkinFolder m_folder;
    std::map<std::string, Loaded> m_loaded;
    ColorSums m_sums;
};
