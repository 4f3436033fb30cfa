// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of the button family's sections: TASKBARBUTTON, BUTTONINFO,
// OPTIONINFO and CHECKINFO.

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
    // The window takes its area only once the readers are done.
    ConfigureButton(button, entry, index, SkinArea());
    return button;
}

void CSkinDialog::ConfigureButton(CSkinButton& button, const ButtonEntry& entry, int index, const QRect& visible)
{
    button.setGeometry(QtPixelGeometry::ToWidgetGeometry(entry.rect));
    // What lies beyond the window's area is outside its shape and never
    // shows.
    button.SetStateImages(LoadStateImages(SkinFile(entry.file), button.geometry(), visible, m_crTransparent));
    button.m_nIndex = index;
    button.m_strName = entry.name;
    button.SetTipText(entry.tip);
    button.m_bTwoImage = entry.twoImage;
    button.show();
}

// The buttons on the notifier popup, in its coordinates. The popup owns
// them and reacts to them itself; each entry's button becomes its close
// button in turn, so the last one is kept as that.
void CSkinDialog::LoadTaskbarButtons(CIniFile ini)
{
    for (const NumberedEntry& numbered : ReadNumberedSection(ini, "TASKBARBUTTON")) {
        ConfigureButton(
            m_wndNotifier.NewButton(), ParseButtonEntry(numbered.value), numbered.index, m_wndNotifier.SkinArea());
    }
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
