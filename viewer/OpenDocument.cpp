// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/OpenDocument.h"

#include "base/QtFilePath.h"
#include "base/QtPixelGeometry.h"
#include "viewer/BusyCursor.h"
#include "viewer/engines/Orientation.h"
#include "viewer/engines/PageSource.h"
#include "viewer/engines/PageSourceFactory.h"
#include "viewer/engines/TurnedSource.h"
#include "viewer/view/PageBounds.h"

#include <algorithm>

namespace {

QString NotAPage(int page)
{
    return QStringLiteral("page %1 is not a page of the file").arg(page);
}

using Outcome = COpenDocument::Outcome;

// A failed request that leaves the open file as it was: replaced and chosen stay false, so the
// view keeps what it shows.
Outcome Refused(ViewerErrorKind kind, const QString& error)
{
    Outcome outcome;
    outcome.error = error;
    outcome.kind = kind;
    return outcome;
}

// A new file (or none) in the old one's place, on a page chosen or not.
Outcome Replaced(bool chosen, ViewerErrorKind kind = ViewerErrorKind::None, const QString& error = {})
{
    // Used each time Adopt has just run, so the view drops what it held of the old file.
    Outcome outcome;
    outcome.replaced = true;
    outcome.chosen = chosen;
    outcome.error = error;
    outcome.kind = kind;
    return outcome;
}

} // namespace

COpenDocument::COpenDocument() = default;
COpenDocument::~COpenDocument() = default;

int COpenDocument::PageCount() const
{
    return m_source ? m_source->PageCount() : 0;
}

void COpenDocument::SetViewOrientation(int orientation)
{
    // With no file open there is nothing to turn. Each call builds the turned view from the
    // upright source, so turns do not stack.
    if (!m_upright)
        return;
    m_source
        = orientation == Orientations::kUpright ? m_upright : std::make_shared<CTurnedSource>(m_upright, orientation);
}

PixelSize COpenDocument::PageSize() const
{
    return HasPage() ? QtPixelGeometry::ToPixelSize(m_source->PageSize(m_pageIndex)) : PixelSize {};
}

void COpenDocument::Adopt(
    std::unique_ptr<CPageSource> source, const std::filesystem::path& path, const FileStamp& stamp)
{
    // Both pointers take the new source, so a new file starts upright. No page is chosen until the
    // caller sets one.
    m_upright = std::move(source);
    m_source = m_upright;
    m_path = path;
    m_stamp = stamp;
    m_pageIndex = -1;
}

COpenDocument::Outcome COpenDocument::Open(const std::filesystem::path& path)
{
    // An empty path closes the file: both sources are released and the path and stamp are cleared.
    if (path.empty()) {
        Adopt(nullptr, {}, {});
        return Replaced(false);
    }
    // The file open already, unchanged on disk, is not read anew: what is
    // rendered or rendering of it stays good.
    if (m_source && path == m_path && FileStamp::Of(path) == m_stamp)
        return ShowPage(path, 1);
    return OpenOnPage(path, 1);
}

COpenDocument::Outcome COpenDocument::ShowPage(const std::filesystem::path& path, int page)
{
    if (path.empty())
        return Refused(ViewerErrorKind::Missing, QStringLiteral("no file to show"));
    // A file counts as current only when its path matches and its stamp on disk is unchanged;
    // otherwise it is reopened on the page asked for.
    const bool current = m_source && path == m_path && FileStamp::Of(path) == m_stamp;
    if (!current)
        return OpenOnPage(path, page);
    if (!PageBounds::IsPage(page, m_source->PageCount()))
        return Refused(ViewerErrorKind::NoSuchPage, NotAPage(page));
    m_pageIndex = page - 1;
    Outcome outcome;
    outcome.chosen = true;
    return outcome;
}

COpenDocument::Outcome COpenDocument::OpenOnPage(const std::filesystem::path& path, int page)
{
    const FileStamp stamp = FileStamp::Of(path);
    QString reason;
    ViewerErrorKind kind = ViewerErrorKind::None;
    std::unique_ptr<CPageSource> candidate;
    {
        // The busy cursor lasts only while the engine opens the file, not while the outcome is
        // built.
        CBusyCursor busy(CBusyCursor::Wait::Long);
        candidate = PageSourceFactory::Open(path, reason, kind);
    }
    if (!candidate) {
        // The unreadable file's path and stamp are kept with no source, and the error takes the
        // page's place.
        Adopt(nullptr, path, stamp);
        const QString name = QtFilePath::ToQt(path.filename());
        Outcome outcome = Replaced(false, kind, QStringLiteral("Cannot open \"%1\": %2.").arg(name, reason));
        outcome.unreadable = true;
        return outcome;
    }
    if (!PageBounds::IsPage(page, candidate->PageCount())) {
        // A wrong page of another file changes nothing; the file open, when
        // it has changed on disk, is taken anew all the same.
        if (path != m_path)
            return Refused(ViewerErrorKind::NoSuchPage, NotAPage(page));
        // Keeps the old page when the reopened file still has it, or else its last page; from -1
        // it gives the first. Page 5 of a file now 3 pages long gives index 2.
        const int kept = std::clamp(m_pageIndex, 0, candidate->PageCount() - 1);
        Adopt(std::move(candidate), path, stamp);
        m_pageIndex = kept;
        return Replaced(true, ViewerErrorKind::NoSuchPage, NotAPage(page));
    }
    Adopt(std::move(candidate), path, stamp);
    m_pageIndex = page - 1;
    return Replaced(true);
}
