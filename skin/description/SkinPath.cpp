// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/description/SkinPath.h"

#include "base/AsciiText.h"

#include <optional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A path component as Windows reads it: one trailing dot is dropped from a
// folder's name, and every trailing dot and blank from the file's name, so
// that "Open.bmp " and "Open.bmp." name "Open.bmp". Names of dots alone
// are "." and "..".
std::string WindowsComponent(std::string part, bool last)
{
    if (part.find_first_not_of('.') == std::string::npos)
        return part;
    if (last)
        part.erase(part.find_last_not_of(". ") + 1);
    else if (part.ends_with('.') && !part.ends_with(".."))
        part.pop_back();
    return part;
}

// The folders and file name of a field, '/' and '\\' both separating them,
// each as Windows reads it, with "." dropped and ".." taking back the part
// before it; nothing when the field is absolute or climbs above the folder
// it is relative to.
std::optional<std::vector<std::string>> FieldParts(const std::string& field)
{
    if (field.starts_with('/') || field.starts_with('\\'))
        return std::nullopt;
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= field.size();) {
        std::size_t end = field.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = field.size();
        std::string part = WindowsComponent(field.substr(start, end - start), end == field.size());
        start = end + 1;
        if (part == "..") {
            if (parts.empty())
                return std::nullopt;
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
    }
    return parts;
}

// Whether `path`, with every symbolic link on it followed, lies in `folder`
// or is the folder itself.
bool LiesWithin(const fs::path& folder, const fs::path& path)
{
    std::error_code error;
    const fs::path realFolder = fs::weakly_canonical(folder, error);
    if (error)
        return false;
    const fs::path realPath = fs::weakly_canonical(path, error);
    if (error)
        return false;
    auto inPath = realPath.begin();
    for (const fs::path& part : realFolder) {
        if (part.empty()) // the trailing separator of a folder
            continue;
        if (inPath == realPath.end() || *inPath != part)
            return false;
        ++inPath;
    }
    return true;
}

} // namespace

std::string GetPathFolder(const std::string& path)
{
    std::error_code error;
    fs::path absolute = fs::absolute(fs::path(path), error).lexically_normal();
    if (error)
        absolute = fs::path(path).lexically_normal();
    // Only the last component is the file name; a folder whose name happens
    // to contain the same text keeps it.
    std::string folder = absolute.has_filename() ? absolute.parent_path().string() : absolute.string();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    if (folder != "/")
        folder += '/';
    return folder;
}

CSkinFolder::CSkinFolder(std::string folder)
    : m_folder(std::move(folder))
{
}

const CSkinFolder::Entry* CSkinFolder::Listing::Find(const std::string& name) const
{
    if (const auto exactMatch = exact.find(name); exactMatch != exact.end())
        return &exactMatch->second;
    const auto caseMatch = folded.find(AsciiLowered(name));
    return caseMatch == folded.end() ? nullptr : &caseMatch->second;
}

const CSkinFolder::Listing& CSkinFolder::ListingOf(const fs::path& folder)
{
    const auto [known, isNew] = m_listings.try_emplace(folder);
    Listing& listing = known->second;
    if (!isNew)
        return listing;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        Entry entry { it->path().filename().string(), it->is_symlink(typeError) };
        listing.folded.try_emplace(AsciiLowered(entry.name), entry);
        listing.exact.try_emplace(entry.name, std::move(entry));
    }
    return listing;
}

std::string CSkinFolder::Resolve(const std::string& field)
{
    const std::optional<std::vector<std::string>> parts = FieldParts(field);
    if (!parts)
        return {};

    fs::path resolved = m_folder;
    bool found = true;
    bool throughLink = false;
    for (const std::string& part : *parts) {
        // Below a part that does not exist nothing can be found; the rest
        // is kept as written.
        const Entry* entry = found ? ListingOf(resolved).Find(part) : nullptr;
        found = entry != nullptr;
        resolved /= found ? entry->name : part;
        throughLink = throughLink || (found && entry->isLink);
    }
    // Without a symbolic link on the way, the parts cannot have left the
    // folder; with one, where it leads decides.
    if (throughLink && !LiesWithin(m_folder, resolved))
        return {};
    return resolved.string();
}

std::string ResolveSkinFile(const std::string& skinFolder, const std::string& field)
{
    return CSkinFolder(skinFolder).Resolve(field);
}

std::string FileIdentity(const std::string& path)
{
    if (path.empty())
        return {};
    std::error_code error;
    const fs::path identity = fs::weakly_canonical(path, error);
    return error ? path : identity.string();
}

namespace {

// The description directly in `folder`, found as a file field is; empty
// when there is none.
std::string DescriptionIn(const std::string& folder)
{
    const std::string path = ResolveSkinFile(folder, std::string(kSkinDescriptionName));
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error) ? path : std::string();
}

} // namespace

std::string FindSkinDescription(const std::string& folder)
{
    if (std::string description = DescriptionIn(folder); !description.empty())
        return description;
    // Archivers put the folder of a skin zipped from outside it at the top;
    // macOS adds a "__MACOSX" folder beside it, which holds no description.
    std::string only;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code typeError;
        if (it->is_symlink(typeError) || !it->is_directory(typeError))
            continue;
        std::string description = DescriptionIn(it->path().string());
        if (description.empty())
            continue;
        if (!only.empty())
            return {};
        only = std::move(description);
    }
    return only;
}
