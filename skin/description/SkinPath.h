// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

// The skin folder of a description: the absolute path of the folder that
// holds `path`, with exactly one '/' at its end.
std::string GetPathFolder(const std::string& path);

// The files of one skin folder, for the file fields of its description.
// Skins made on Windows write '\' between folders and do not care about
// letter case, so '\' is a folder separator here, and a name that does not
// exist as written is looked up without regard to ASCII letter case, one
// path component at a time. Without a match the path as written is given,
// and loading it fails as for any missing file.
//
// A skin reads nothing but its own files: a field is confined to the skin
// folder. ".." may step back, but not above the folder itself
// ("a\..\b.bmp" is "b.bmp"); an absolute field, one that climbs out, and
// one whose file lies outside once symbolic links are followed give "",
// which no load accepts, so they read as missing files.
//
// Each folder is listed once, when a field first looks into it, so that a
// description naming many files costs time in proportion to their number;
// the object is meant for one skin load, while the files stay as they are.
class CSkinFolder {
public:
    explicit CSkinFolder(std::string folder);

    // The path of the file that `field` names, "" when it lies outside.
    std::string Resolve(const std::string& field);

private:
    struct Entry {
        std::string name;
        bool isLink = false;
    };
    // A folder's entries by exact name and by name in lower case; of names
    // that differ only in case, the first listed is found.
    struct Listing {
        const Entry* Find(const std::string& name) const;

        std::unordered_map<std::string, Entry> exact;
        std::unordered_map<std::string, Entry> folded;
    };

    const Listing& ListingOf(const std::filesystem::path& folder);

    std::filesystem::path m_folder;
    std::map<std::filesystem::path, Listing> m_listings;
};

// One field resolved on its own, as CSkinFolder::Resolve does.
std::string ResolveSkinFile(const std::string& skinFolder, const std::string& field);

// One text for every way of naming the same file, so that two paths of a
// package compare; empty for no path.
std::string FileIdentity(const std::string& path);

// The name of a skin's description.
inline constexpr std::string_view kSkinDescriptionName = "Skin.ini";

// The description of the skin unpacked into `folder`: its Skin.ini (in any
// letter case), or, for a skin zipped together with its folder
// ("MySkin/Skin.ini"), the one in the only folder at the top that holds
// one. Empty when there is none, or several such folders.
std::string FindSkinDescription(const std::string& folder);
