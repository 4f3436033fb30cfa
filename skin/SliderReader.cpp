// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the SLIDERINFO section.

#include "skin/SkinDialog.h"

#include "base/QtPixelGeometry.h"
#include "controls/SectionEntries.h"
#include "controls/SkinSlider.h"
#include "controls/SkinText.h"

namespace {

// Every skin slider runs over the same range, two hours in seconds.
constexpr int kSliderRangeMax = 7200;

} // namespace

void CSkinDialog::LoadSliders(CIniFile ini)
{
    for (const NumberedEntry& numbered : ReadNumberedSection(ini, "SLIDERINFO")) {
        const SliderEntry entry = ParseSliderEntry(numbered.value);
        CSkinSlider* slider = m_arrSliders.Emplace(this);
        // Only the corner lasts: the pictures give the size.
        slider->setGeometry(QtPixelGeometry::ToQRect(entry.rect));
        slider->SetMaskColor(m_crTransparent);
        slider->LoadChannelBitmap(SkinFile(entry.channelFile));
        slider->LoadThumbBitmaps(SkinFile(entry.thumbFile), SkinFile(entry.activeThumbFile));
        slider->SetBeneath(BackgroundUnder(slider->geometry()));
        slider->m_nIndex = numbered.index;
        slider->m_strName = entry.name;
        slider->setToolTip(SkinText(entry.tip));
        slider->SetRange(0, kSliderRangeMax, false);
        slider->SetPos(entry.position);
        slider->SetVerticalLayout(entry.vertical);
        ConnectReports(*slider);
        slider->show();
    }
}
