// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skin/description/UserDialogs.h"

#include <deque>
#include <string>
#include <vector>

// Answers the dialogs' questions in the user's place, from a script, and
// records every message box and file dialog that was shown. A question or
// file dialog the script has no answer for fails the test and is answered
// No or canceled.
class ScriptedDialogs final : public CUserDialogs {
public:
    struct Shown {
        std::string text;
        Buttons buttons;
        Icon icon;
        std::string detail = {};
    };
    struct FileAsked {
        FileDialog kind;
        FileRequest request;
    };

    explicit ScriptedDialogs(std::deque<Answer> answers = {}, std::vector<Shown>* record = nullptr)
        : m_answers(std::move(answers))
        , m_record(record)
    {
    }

    // The user's next choice in a file dialog: the full paths chosen, with
    // any default extension already appended, as the real dialog gives
    // them; none to cancel. Open dialogs accept only existing files: a
    // choice of a missing one fails the test.
    void Choose(std::vector<std::string> paths) { m_choices.push_back(std::move(paths)); }
    void Cancel() { m_choices.emplace_back(); }
    // The user's answer to the next question, after those given so far.
    void Reply(Answer answer) { m_answers.push_back(answer); }
    const std::vector<FileAsked>& FilesAsked() const { return m_filesAsked; }

    Answer MessageBox(std::string_view text, Buttons buttons, Icon icon, std::string_view detail) override;
    std::optional<std::string> OpenFile(const FileRequest& request) override;
    std::vector<std::string> OpenFiles(const FileRequest& request) override;
    std::optional<std::string> SaveFile(const FileRequest& request) override;

private:
    std::vector<std::string> NextChoice(FileDialog kind, const FileRequest& request);

    std::deque<Answer> m_answers;
    std::vector<Shown>* m_record;
    std::deque<std::vector<std::string>> m_choices;
    std::vector<FileAsked> m_filesAsked;
};
