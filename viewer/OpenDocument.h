// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/PixelGeometry.h"
#include "viewer/engines/ViewerErrorKind.h"
#include "viewer/view/FileStamp.h"

#include <QString>
#include <filesystem>
#include <memory>

class CPageSource;

// The file the view shows and the page of it that is chosen: its engine,
// its path and its state on disk when it was opened. Paths are resolved
// already; the view follows each request's outcome.
class COpenDocument {
public:
    // What a request came to.
    struct Outcome {
        bool replaced = false; // another file (or none) took the open one's place
        bool chosen = false; // a page was chosen, which the view now shows
        bool unreadable = false; // the file cannot be opened: `error` takes the page's place
        QString error; // why the request failed; empty when it did not
        ViewerErrorKind kind = ViewerErrorKind::None; // and what kind of failure that is
    };

    COpenDocument();
    ~COpenDocument();

    // Opens `path` and chooses its first page; an empty path closes.
    Outcome Open(const std::filesystem::path& path);
    // Chooses page `page` (1-based) of `path`, opening the file first when
    // it is not the one open or has changed on disk. A page outside the
    // file changes nothing, except that the open file, changed on disk, is
    // taken anew on the page it was on, or its last.
    Outcome ShowPage(const std::filesystem::path& path, int page);

    bool HasPage() const { return m_source && m_pageIndex >= 0; }
    // Shared with the renders under way, which may outlive the document.
    const std::shared_ptr<CPageSource>& Source() const { return m_source; }
    const std::filesystem::path& Path() const { return m_path; }
    int PageIndex() const { return m_pageIndex; } // -1 when none is chosen
    int PageCount() const;
    PixelSize PageSize() const; // of the chosen page at 100 %; empty when none

    // Shows every page turned or mirrored by an orientation of EXIF's (1 for
    // upright): Source() gives the pages as they show. Another file starts
    // upright.
    void SetViewOrientation(int orientation);

private:
    Outcome OpenOnPage(const std::filesystem::path& path, int page);
    void Adopt(std::unique_ptr<CPageSource> source, const std::filesystem::path& path, const FileStamp& stamp);

    // The engine's pages, and the pages as the view shows them: the same
    // source while they show upright.
    std::shared_ptr<CPageSource> m_upright;
    std::shared_ptr<CPageSource> m_source;
    std::filesystem::path m_path;
    FileStamp m_stamp;
    int m_pageIndex = -1;
};
