// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skin/SkinDialog.h"

#include <string>
#include <vector>

// A skinned dialog that shows its skin state to the tests and records what
// its name hooks receive.
class TestDialog : public CSkinDialog {
public:
    using CSkinDialog::BuildWindowRegion;
    using CSkinDialog::ConnectReports;
    using CSkinDialog::m_bmpBackground;
    using CSkinDialog::m_bmpIcon;
    using CSkinDialog::m_crTransparent;
    using CSkinDialog::m_drag;
    using CSkinDialog::m_pCaption;
    using CSkinDialog::m_rcIcon;
    using CSkinDialog::m_rcViewer;
    using CSkinDialog::m_rgnWindow;
    using CSkinDialog::m_wndNotifier;

    // Stores `iniPath` as the dialog's description file and then loads the skin, in that order, so
    // that LoadSkin has this file to read.
    void LoadFrom(const std::string& iniPath)
    {
        SetIniPath(iniPath);
        LoadSkin();
    }

    // Each hook appends one line, its kind and then its arguments, to calls; for example, a slider
    // report for SLIDER_SEEK at 3600 is recorded as "slider SLIDER_SEEK 3600".
    void OnSkinButton(std::string name) override { calls.push_back("button " + name); }
    void OnSkinOption(std::string name) override { calls.push_back("option " + name); }
    void OnEditReturn(int position) override { calls.push_back("return " + std::to_string(position)); }
    void OnSkinSlider(std::string name, int pos) override
    {
        calls.push_back("slider " + name + " " + std::to_string(pos));
    }

    // Every hook call, in the order received; nothing here clears it, so it holds everything since
    // the dialog was built.
    std::vector<std::string> calls;
};
