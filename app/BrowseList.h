// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

// The files that the next-file and previous-file commands step through:
// the files of the shown image's folder in natural order, or the files
// named together on the command line or dropped together, in their order.
class CBrowseList {
public:
    using Path = std::filesystem::path;
    using IsImage = std::function<bool(const Path&)>;

    // File names in the order people count them: the names before their
    // extensions, then the extensions, each with runs of digits compared
    // as numbers ("img2" before "img10") and letters without regard to
    // case; names equal that way fall back to their bytes.
    static bool NaturalLess(std::string_view a, std::string_view b);
    // The regular files of `folder` in natural order of their names; none
    // when it cannot be read.
    static std::vector<Path> ListFolder(const Path& folder);

    // The folder's files, from ListFolder: a file not among them (added
    // since, or removed) still has its place by its name.
    void SetFolderFiles(const Path& folder, std::vector<Path> files);
    // Files named together, stepped through in the order given.
    void SetNamedFiles(std::vector<Path> files);
    // The folder whose files the list holds; empty for named files.
    const Path& Folder() const { return m_folder; }
    bool Contains(const Path& file) const;

    // The file `direction` (+1 or -1) steps away from `current`, wrapping
    // at the ends and passing over the files that `isImage` refuses; none
    // when no other file is an image.
    std::optional<Path> Step(const Path& current, int direction, const IsImage& isImage) const;
    // The first file that `isImage` takes; none when there is none.
    std::optional<Path> First(const IsImage& isImage) const;

private:
    // One part of a name in the order above, its bytes deciding ties.
    static bool NaturalTextLess(std::string_view a, std::string_view b);
    // Where `current` stands in the list: its index, or for a file of the
    // folder that the list lacks, the index of the first file after it
    // (the list's size after the last) and whether it is missing.
    std::pair<std::size_t, bool> Place(const Path& current) const;

    Path m_folder;
    std::vector<Path> m_files;
};
