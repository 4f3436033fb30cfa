// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <filesystem>

class CPageSource;

// SaveAs: writes the document (TIFF, PDF, GIF) or the page shown (the other
// formats) in a named format at the size the caller's two integers give.
// The output goes to a temporary file beside the target that replaces the
// target only once complete, so a failed save leaves any existing file as
// it was, and saving over the file being viewed is safe. A save whose
// memory would pass the limits (see SaveBudget) is refused before any file
// is made.
namespace DocumentSaver {

bool Save(CPageSource& source, int shownIndex, const std::filesystem::path& path, const QString& formatName, int a,
    int b, QString& error);

} // namespace DocumentSaver
