// SPDX-License-Identifier: GPL-3.0-or-later
// The skin load sequence: from a description to the dialog's controls,
// shape and background copy.

#include "skin/SkinDialog.h"

#include "base/FocusMark.h"
#include "base/QtColors.h"
#include "base/QtPixelGeometry.h"

#include "skin/description/ReadingOrder.h"
#include "skin/description/SkinFields.h"
#include "skin/description/SkinPath.h"
#include "skin/painting/SkinPainting.h"

#include <filesystem>

// Replaces the current skin with the one that m_strIniPath describes. The
// order matters: the transparent colour is read before the window shape is
// cut and before the controls that draw with it are built, the background
// copy exists before the controls that paint from it, and every control
// exists before the steps after the readers look controls up by name.
void CSkinDialog::LoadSkin()
{
    // The section readers, in the order in which they run.
    static constexpr SectionReader kSectionReaders[] = {
        &CSkinDialog::LoadControlRect, // CONTROL
        &CSkinDialog::LoadTaskbarButtons, // TASKBARBUTTON
        &CSkinDialog::LoadIconImage, // ICON
        &CSkinDialog::LoadButtons, // BUTTONINFO
        &CSkinDialog::LoadSliders, // SLIDERINFO
        &CSkinDialog::LoadOptionButtons, // OPTIONINFO
        &CSkinDialog::LoadCheckBoxes, // CHECKINFO
        &CSkinDialog::LoadCaption, // CAPTION
        &CSkinDialog::LoadLabels, // LABELINFO
        &CSkinDialog::LoadEditBoxes, // EDITBOXINFO
        &CSkinDialog::LoadListBoxes, // LISTBOXINFO
        &CSkinDialog::LoadComboBoxes, // COMBOBOXINFO
    };

    m_skinFiles.reset();
    LoadNotifier();
    ReleaseSkin();

    // The description is looked up as the files it names are: a package
    // made on Windows may hold it as "SKIN.INI".
    const CIniFile ini(SkinFile(std::filesystem::path(m_strIniPath).filename().string()));
    LoadBitmapFile(SkinFile(ini.GetString("Screen", "Main", "")), m_bmpBackground);
    LoadTransparentColor(ini);
    LoadFocusColor(ini);
    // The controls are given the pixels beneath them as they are built.
    BuildBackgroundCopy();

    for (const SectionReader read : kSectionReaders)
        (this->*read)(ini);
    SetUpTimeDisplay();
    // The shape is cut once the edit boxes exist: their borders lie on the
    // window's own surface and stay in its shape.
    BuildWindowRegion(m_rgnWindow, WithEditBoxFrames(m_bmpBackground), m_crTransparent);

    // An icon that an earlier skin gave is cut anew: this skin's
    // transparent colour may differ.
    m_pixIcon = PrepareTransparentBitmap(m_bmpIcon, m_crTransparent);
    OrderTabStops();
    update();
    m_skinFiles.reset();
}

void CSkinDialog::LoadNotifier()
{
    // Each load hides the popup of the last one and lets it come again, in
    // this skin's picture; a skin without a picture of its own keeps the
    // last one.
    constexpr std::uint32_t kShowTime = 300;
    constexpr std::uint32_t kStayTime = 1000;
    constexpr std::uint32_t kHideTime = 300;
    if (!m_wndNotifier.IsCreated()) {
        m_wndNotifier.Create(this);
        m_wndNotifier.HideNow();
    } else {
        m_wndNotifier.HideNow();
        m_wndNotifier.DeleteCloseButton();
    }
    // The picture lies in the skin's folder like every file the skin names.
    m_wndNotifier.LoadSkinBitmap(SkinFile("dlgTaskNotifier.bmp"), 255, 0, 255);
    m_wndNotifier.SlideIn(kShowTime, kStayTime, kHideTime);
}

std::string CSkinDialog::SkinFile(const std::string& field)
{
    // Without a skin there are no skin files, whatever lies in the current
    // folder.
    if (m_strIniPath.empty())
        return {};
    if (!m_skinFiles)
        m_skinFiles.emplace(GetPathFolder(m_strIniPath));
    return m_skinFiles->Resolve(field);
}

void CSkinDialog::LoadTransparentColor(CIniFile ini)
{
    // Unlike other colour fields, an empty value keeps the colour that an
    // earlier skin gave.
    const std::string value = ini.GetString("TRANSPARENT", "COLOR", "");
    if (!value.empty())
        m_crTransparent = StringToColor(value);
}

void CSkinDialog::OrderTabStops()
{
    std::vector<QWidget*> stops;
    std::vector<PixelRect> places;
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if ((child->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !child->isWindow()) {
            stops.push_back(child);
            places.push_back(QtPixelGeometry::ToPixelRect(child->geometry()));
        }
    }
    const std::vector<std::size_t> order = ReadingOrder(places);
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(stops[order[i - 1]], stops[order[i]]);
}

void CSkinDialog::LoadFocusColor(CIniFile ini)
{
    const std::string value = ini.GetString("FOCUS", "COLOR", "");
    const COLORREF color = value.empty() ? kNoColor : StringToColor(value);
    FocusMark::SetSkinColour(*this, color == kNoColor ? QColor() : QColor(ToQRgb(color)));
}

void CSkinDialog::LoadControlRect(CIniFile ini)
{
    std::string value = ini.GetString("CONTROL", "CONTROL", "");
    if (!value.empty())
        m_rcViewer = QtPixelGeometry::ToQRect(ExtractRect(value));
}

void CSkinDialog::LoadIconImage(CIniFile ini)
{
    std::string value = ini.GetString("ICON", "ICON", "");
    if (value.empty())
        return;
    const std::string file = ExtractToken(value);
    m_rcIcon = QtPixelGeometry::ToQRect(ExtractRect(value));
    LoadBitmapFile(SkinFile(file), m_bmpIcon);
}
