// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>

CUserDialogs::Answer ScriptedDialogs::MessageBox(
    std::string_view text, Buttons buttons, Icon icon, std::string_view detail)
{
    // Every message box is recorded, plain Ok notices included, before deciding whether the script
    // must answer it.
    if (m_record)
        m_record->push_back({ std::string(text), buttons, icon, std::string(detail) });
    // A box with only Ok asks nothing, so it consumes no scripted answer.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected question: " << text;
        return Answer::No;
    }
    const Answer answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::vector<std::string> ScriptedDialogs::NextChoice(FileDialog kind, const FileRequest& request)
{
    // The request is logged before the script is checked, so even an unexpected dialog shows up in
    // FilesAsked().
    m_filesAsked.push_back({ kind, request });
    if (m_choices.empty()) {
        ADD_FAILURE() << "unexpected file dialog for " << request.filter;
        return {};
    }
    // Choices come out in the order Choose() and Cancel() queued them; Cancel queues an empty
    // list.
    std::vector<std::string> paths = std::move(m_choices.front());
    m_choices.pop_front();
    // Save dialogs may name files that do not exist yet, so only open dialogs check for existence.
    if (kind != FileDialog::Save) {
        for (const std::string& path : paths)
            EXPECT_TRUE(std::filesystem::is_regular_file(path)) << "open dialogs accept only existing files: " << path;
    }
    // Only OpenMany may give several paths; for the others extra paths fail the test but are still
    // returned, and callers take the first.
    if (kind != FileDialog::OpenMany) {
        EXPECT_LE(paths.size(), 1u) << "the dialog takes one file";
    }
    return paths;
}

std::optional<std::string> ScriptedDialogs::OpenFile(const FileRequest& request)
{
    std::vector<std::string> paths = NextChoice(FileDialog::OpenOne, request);
    if (paths.empty())
        return std::nullopt;
    return std::move(paths.front());
}

std::vector<std::string> ScriptedDialogs::OpenFiles(const FileRequest& request)
{
    return NextChoice(FileDialog::OpenMany, request);
}

std::optional<std::string> ScriptedDialogs::SaveFile(const FileRequest& request)
{
    std::vector<std::string> paths = NextChoice(FileDialog::Save, request);
    if (paths.empty())
        return std::nullopt;
    return std::move(paths.front());
}
