#include "skin/SkinPath.h"

#include "skin/SkinFields.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The folders and file name of a field, '/' and '\' both separating them,
// with "." dropped and ".." taking back the part before it; nothing when the
// field is absolute or climbs above the folder it is relative to.
std::optional<std::vector<std::string>> FieldParts(const std::string& field)
{
    if (field.starts_with('/') || field.starts_with('\\'))
        return std::nullopt;
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= field.size();) {
        std::size_t end = field.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = field.size();
        std::string part = field.substr(start, end - start);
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

// The entry of `folder` whose name matches `name`, exactly if it exists,
// otherwise without regard to case; empty when there is none.
fs::path FindEntry(const fs::path& folder, const std::string& name)
{
    std::error_code error;
    if (fs::exists(folder / name, error))
        return folder / name;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (EqualsIgnoringCase(it->path().filename().string(), name))
            return it->path();
    }
    return {};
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

std::string ResolveSkinFile(const std::string& skinFolder, const std::string& field)
{
    const std::optional<std::vector<std::string>> parts = FieldParts(field);
    if (!parts)
        return {};

    fs::path resolved = skinFolder;
    bool found = true;
    for (const std::string& part : *parts) {
        // Below a part that does not exist nothing can be found; the rest
        // is kept as written.
        fs::path next = found ? FindEntry(resolved, part) : fs::path();
        found = !next.empty();
        resolved = found ? std::move(next) : resolved / part;
    }
    return LiesWithin(skinFolder, resolved) ? resolved.string() : std::string();
}
