// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The modal questions, messages and file dialogs that the skinned windows
// put to the user. The windows ask through this interface, so that tests
// can answer in the user's place.
class CUserDialogs {
public:
    enum class Buttons { Ok, YesNo };
    enum class Icon { Warning, Stop };
    enum class Answer { Ok, Yes, No };
    // The three file dialogs below.
    enum class FileDialog { OpenOne, OpenMany, Save };

    // What a file dialog offers. Paths come back in full, in the file
    // system's own encoding.
    struct FileRequest {
        // The files it lists, in the notation that QtFileFilter reads
        // ("description|pattern;pattern|...||").
        std::string filter;
        // Appended to a name chosen without an extension; a leading "." is
        // optional. Empty: none.
        std::string defaultExtension;
        // The name the dialog starts with; empty: none.
        std::string initialName;
        // The folder the dialog starts in, in the file system's encoding;
        // empty: the dialog's own choice.
        std::string folder = {};
        // A save dialog asks before a chosen file that exists is replaced;
        // off when the name chosen is not the file written.
        bool askBeforeReplacing = true;
    };

    virtual ~CUserDialogs() = default;

    // A message box titled with the application's name; `detail`, when
    // given, says more below the text (what failed, and why).
    virtual Answer MessageBox(std::string_view text, Buttons buttons, Icon icon, std::string_view detail = {}) = 0;

    // One existing file; none when the user cancels.
    virtual std::optional<std::string> OpenFile(const FileRequest& request) = 0;
    // Existing files, in the order the dialog reports them; none when the
    // user cancels.
    virtual std::vector<std::string> OpenFiles(const FileRequest& request) = 0;
    // A file to write; the user is asked before an existing file is chosen,
    // unless the request says otherwise. None when the user cancels.
    virtual std::optional<std::string> SaveFile(const FileRequest& request) = 0;
};
