#pragma once

#include "checker/SkinBitmaps.h"
#include "skin/SkinPath.h"

#include <QImage>
#include <map>
#include <string>

// The bitmaps of one skin folder, looked up and loaded as the viewer does
// (Windows-made names, the bitmap reader the controls use); each file is
// read once however often the description names it.
class CQtSkinBitmaps final : public CSkinBitmaps {
public:
    explicit CQtSkinBitmaps(const std::string& skinFolder);

    BitmapFacts Facts(const std::string& field) override;
    bool HasPixelOfColor(const std::string& field, COLORREF color) override;

private:
    struct Loaded {
        BitmapFacts facts;
        QImage image;
    };
    const Loaded& Load(const std::string& field);

    CSkinFolder m_folder;
    std::map<std::string, Loaded> m_loaded;
};
