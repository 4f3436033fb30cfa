// The readers of the button family's sections: BUTTONINFO, OPTIONINFO and
// CHECKINFO.

#include "skin/SkinDialog.h"

#include "base/QtPixelGeometry.h"
#include "controls/SectionEntries.h"
#include "controls/SkinButton.h"
#include "controls/SkinCheckBox.h"
#include "controls/SkinOptionButton.h"
#include "skin/LoadStateImages.h"

// Builds a button of the family in `list` from the fields the three
// sections share.
template<class Button>
Button& CSkinDialog::BuildButton(CSkinList<Button>& list, const ButtonEntry& entry, int index)
{
    Button& button = *list.Emplace(this);
    button.setGeometry(QtPixelGeometry::ToWidgetGeometry(entry.rect));
    // What lies beyond the window's area is outside its shape and never
    // shows. The window takes that area only once the readers are done.
    button.SetStateImages(LoadStateImages(SkinFile(entry.file), button.geometry(), SkinArea(), m_crTransparent));
    button.m_nIndex = index;
    button.m_strName = entry.name;
    button.SetTipText(entry.tip);
    button.m_bTwoImage = entry.twoImage;
    button.show();
    return button;
}

void CSkinDialog::LoadButtons(CIniFile ini)
{
    for (const NumberedEntry& numbered : ReadNumberedSection(ini, "BUTTONINFO"))
        ConnectReports(BuildButton(m_arrButtons, ParseButtonEntry(numbered.value), numbered.index));
    // Play and pause share their place; nothing plays after a load, so
    // play is the one offered.
    if (CSkinButton* pause = FindButton("BUTTON_PAUSE"))
        pause->hide();
    if (CSkinButton* play = FindButton("BUTTON_PLAY"))
        play->show();
}

// The option and check sections differ only in the kind they build.
template<class Toggle>
void CSkinDialog::LoadToggles(const CIniFile& ini, std::string_view section, CSkinList<Toggle>& list)
{
    for (const NumberedEntry& numbered : ReadNumberedSection(ini, section)) {
        const ToggleEntry entry = ParseToggleEntry(numbered.value);
        Toggle& toggle = BuildButton(list, entry, numbered.index);
        toggle.m_bChecked = entry.checked;
        ConnectReports(toggle);
    }
}

void CSkinDialog::LoadOptionButtons(CIniFile ini)
{
    LoadToggles(ini, "OPTIONINFO", m_arrOptionButtons);
}

void CSkinDialog::LoadCheckBoxes(CIniFile ini)
{
    LoadToggles(ini, "CHECKINFO", m_arrCheckBoxes);
}
