// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skin/description/UserDialogs.h"

class QFileDialog;
class QWidget;

// The user dialogs as Qt's message boxes and file dialogs, over `parent`.
class CQtUserDialogs final : public CUserDialogs {
public:
    explicit CQtUserDialogs(QWidget* parent)
        : m_parent(parent)
    {
    }

    Answer MessageBox(std::string_view text, Buttons buttons, Icon icon, std::string_view detail) override;
    std::optional<std::string> OpenFile(const FileRequest& request) override;
    std::vector<std::string> OpenFiles(const FileRequest& request) override;
    std::optional<std::string> SaveFile(const FileRequest& request) override;

private:
    // Runs a file dialog of `kind` for `request`; the files chosen, none
    // when canceled.
    std::vector<std::string> RunFileDialog(FileDialog kind, const FileRequest& request);

    QWidget* m_parent;
};
