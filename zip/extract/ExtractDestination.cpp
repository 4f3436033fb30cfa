// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/extract/ExtractDestination.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

bool IsDriveLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string_view WithoutDriveAndRoot(std::string_view name)
{
    // Only a letter and a colon at the very start count as a drive: "C:/x" becomes "x", while
    // "1:x" stays as it is.
    if (name.size() >= 2 && IsDriveLetter(name[0]) && name[1] == ':')
        name.remove_prefix(2);
    while (!name.empty() && name.front() == '/')
        name.remove_prefix(1);
    return name;
}

// The components of a relative path with "." and ".." resolved; nothing when
// a ".." would leave the path's root.
std::optional<std::vector<std::string_view>> ResolvedComponents(std::string_view path)
{
    std::vector<std::string_view> components;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view component = path.substr(0, slash);
        // When no '/' is left, the whole rest is consumed and the loop ends.
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
        // Empty components, from doubled or trailing separators, are skipped just like ".".
        if (component.empty() || component == ".")
            continue;
        if (component == "..") {
            // A ".." with nothing left to undo would climb above the destination folder, so
            // "a/../../b" has no destination.
            if (components.empty())
                return std::nullopt;
            components.pop_back();
            continue;
        }
        components.push_back(component);
    }
    return components;
}

} // namespace

std::optional<std::string> ExtractDestination(const std::string& folder, const std::string& entryName, bool keepPath)
{
    // A NUL inside the name would cut the path short at the system calls, which read C strings.
    if (entryName.find('\0') != std::string::npos)
        return std::nullopt;
    std::string_view relative = WithoutDriveAndRoot(entryName);
    if (!keepPath) {
        // Only the text after the last '/' remains: "a/b/c.txt" gives "c.txt", and "dir/" gives an
        // empty name whose destination is the folder itself.
        if (const std::size_t slash = relative.rfind('/'); slash != std::string_view::npos)
            relative.remove_prefix(slash + 1);
    }
    const std::optional<std::vector<std::string_view>> components = ResolvedComponents(relative);
    if (!components)
        return std::nullopt;

    std::string destination = DestinationFolder(folder);
    for (const std::string_view component : *components) {
        // No separator follows an empty folder, which leaves a relative path, or the root, so
        // folder "/" and entry "a" give "/a".
        if (!destination.empty() && destination != "/")
            destination += '/';
        destination += component;
    }
    // A trailing separator marks a folder name; keep it so that such a name
    // extracted as a file fails rather than writing over the folder.
    if (!components->empty() && relative.ends_with('/'))
        destination += '/';
    return destination;
}

std::string DestinationFolder(const std::string& folder)
{
    std::string trimmed = folder;
    // Stopping at one character keeps the root "/" intact, while "out//" becomes "out".
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    return trimmed;
}

bool WithinPathLimits(std::string_view path)
{
    // ">=" leaves room for the terminating NUL: a path of PATH_MAX bytes needs one byte more.
    if (path.size() >= PATH_MAX)
        return false;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        // With no '/' left, min turns npos into the last component's length.
        if (std::min(slash, path.size()) > NAME_MAX)
            return false;
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    }
    return true;
}
