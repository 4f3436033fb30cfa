// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ViewerDlg.h"
#include "tests/app/RecordingViewer.h"
#include "tests/support/ScriptedDialogs.h"

#include <QAction>
#include <QMenu>
#include <filesystem>
#include <string>
#include <vector>

// The main dialog with scripted dialogs, open to the tests; its viewer is
// a recording stand-in unless the test gives another.
class OpenViewerDlg : public CViewerDlg {
public:
    explicit OpenViewerDlg(
        ViewerFactory makeViewer = [](QWidget* parent) { return std::make_unique<RecordingViewer>(parent); })
        : CViewerDlg(nullptr, std::move(makeViewer))
    {
        auto script = std::make_unique<ScriptedDialogs>(std::deque<CUserDialogs::Answer> {}, &shown);
        m_script = script.get();
        SetUserDialogs(std::move(script));
    }
    using CViewerDlg::m_bmpBackground;
    using CViewerDlg::m_nCurrentPage;
    using CViewerDlg::m_strImagePath;
    using CViewerDlg::m_strPageText;

    RecordingViewer& Recorder() { return static_cast<RecordingViewer&>(*m_viewer.Get()); }
    template<class Viewer>
    Viewer& ViewerAs()
    {
        return dynamic_cast<Viewer&>(*m_viewer.Get());
    }
    // The user's answers to the file dialogs; valid until the test sets
    // other user dialogs.
    ScriptedDialogs& Script() { return *m_script; }

    std::vector<ScriptedDialogs::Shown> shown;

private:
    ScriptedDialogs* m_script;
};

// The items of the Change Skin menu that are checked once it has been
// brought up to date, as it is when it shows.
inline std::vector<std::string> CheckedItems(CSkinDialog& dialog)
{
    QMenu& menu = dialog.ChangeSkinMenu();
    emit menu.aboutToShow();
    std::vector<std::string> checked;
    for (const QAction* item : menu.actions()) {
        if (item->isChecked())
            checked.push_back(item->text().toStdString());
    }
    return checked;
}

// Runs a test from another current folder, as if skinview had been started
// there, and returns to the old one afterwards.
class StartFolder {
public:
    explicit StartFolder(const std::string& folder)
        : m_previous(std::filesystem::current_path())
    {
        std::filesystem::current_path(folder);
    }
    ~StartFolder() { std::filesystem::current_path(m_previous); }
    StartFolder(const StartFolder&) = delete;
    StartFolder& operator=(const StartFolder&) = delete;

private:
    std::filesystem::path m_previous;
};
