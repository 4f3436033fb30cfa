// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of the CAPTION and LABELINFO sections, and the time display
// that the labels and sliders make together.

#include "skin/SkinDialog.h"

#include "base/QtPixelGeometry.h"
#include "controls/Label.h"
#include "controls/LabelText.h"
#include "controls/SectionEntries.h"
#include "controls/SkinSlider.h"

namespace {

void Configure(CLabel& label, const LabelEntry& entry)
{
    label.SetCaptionText(entry.text);
    label.SetFaceName(entry.fontFace);
    label.SetPointSize(entry.fontSize);
    label.SetCaptionColor(entry.textColor);
    label.show();
}

} // namespace

void CSkinDialog::LoadCaption(CIniFile ini)
{
    const std::string value = ini.GetString("CAPTION", "CAPTION", "");
    if (value.empty())
        return;
    // The value's first field is read and not used: the caption has no name.
    const LabelEntry entry = ParseLabelEntry(value);
    const QRect rc = QtPixelGeometry::ToQRect(entry.rect);
    auto caption = std::make_unique<CLabel>(this, BackgroundUnder(rc));
    CLabel* label = caption.get();
    m_pCaption.Reset(std::move(caption), label);
    label->setGeometry(rc);
    Configure(*label, entry);
}

void CSkinDialog::LoadLabels(CIniFile ini)
{
    for (const NumberedEntry& numbered : ReadNumberedSection(ini, "LABELINFO")) {
        const LabelEntry entry = ParseLabelEntry(numbered.value);
        const QRect rc = QtPixelGeometry::ToQRect(entry.rect);
        CLabel* label = m_arrLabels.Emplace(this, BackgroundUnder(rc));
        label->setGeometry(rc);
        label->m_nIndex = numbered.index;
        label->m_strName = entry.name;
        Configure(*label, entry);
    }
}

bool CSkinDialog::UpdateTimeDisplay()
{
    CSkinSlider* slider = FindSlider("SLIDER_PROGRESS");
    CLabel* label = FindLabel("LABEL_TIME");
    if (!slider || !label)
        return false;
    label->SetCaptionText(TimeDisplayText(slider->GetPos(), slider->GetRangeMax()));
    label->update();
    return true;
}

void CSkinDialog::SetUpTimeDisplay()
{
    // With only one of the two, that one is left as the skin made it.
    if (!UpdateTimeDisplay())
        return;
    FindLabel("LABEL_TIME")->hide();
    FindSlider("SLIDER_PROGRESS")->hide();
}
