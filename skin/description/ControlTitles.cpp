// SPDX-License-Identifier: GPL-3.0-or-later
#include "skin/description/ControlTitles.h"

#include "base/AsciiText.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

struct Title {
    std::string_view name;
    std::string_view title;
};

// Searched by exact name; a name absent here is turned into words by ControlTitle.
constexpr Title kTitles[] = {
    { "BUTTON_EXIT", "Exit" },
    { "BUTTON_CLOSE", "Close" },
    { "BUTTON_MINIMIZE", "Minimise" },
    { "BUTTON_ADD", "Add files to the list" },
    { "BUTTON_BROWSE", "Choose a file for the file box" },
    { "BUTTON_BROWSEVIDEO1", "Choose a file for the page box" },
    { "BUTTON_DELALL", "Clear the file box" },
    { "BUTTON_DEL", "Delete" },
    { "BUTTON_CONVERT", "Split the TIF file at the page" },
    { "BUTTON_BROWSE1", "Open an image" },
    { "BUTTON_BROWSE2", "Go to the page" },
    { "BUTTON_ZOOM25", "Zoom 25%" },
    { "BUTTON_ZOOM33", "Zoom 33%" },
    { "BUTTON_ZOOM50", "Zoom 50%" },
    { "BUTTON_ZOOM75", "Zoom 75%" },
    { "BUTTON_ZOOM100", "Zoom 100%" },
    { "BUTTON_ZOOM150", "Zoom 150%" },
    { "BUTTON_ZOOM200", "Zoom 200%" },
    { "BUTTON_IN", "Zoom in" },
    { "BUTTON_OUT", "Zoom out" },
    { "BUTTON_START", "First page" },
    { "BUTTON_PREVIOUS", "Previous page" },
    { "BUTTON_NEXT", "Next page" },
    { "BUTTON_END", "Last page" },
    { "BUTTON_SAVE", "Save the image in the chosen format and size" },
    { "BUTTON_PLAY", "Play a TIF file" },
    { "BUTTON_PREVFILE", "Previous image in the folder" },
    { "BUTTON_NEXTFILE", "Next image in the folder" },
    { "SLIDER_PROGRESS", "Progress" },
};

// The kinds that start a control's name, which its role already says.
constexpr std::array<std::string_view, 8> kKindPrefixes
    = { "BUTTON_", "CHECK_", "OPTION_", "SLIDER_", "LABEL_", "EDIT_", "LIST_", "COMBO_" };

} // namespace

// The table comparison is exact and case-sensitive, so "button_exit" misses it and also misses the
// prefixes, coming out as "Button exit".
std::string ControlTitle(std::string_view name)
{
    const auto known
        = std::find_if(std::begin(kTitles), std::end(kTitles), [&](const Title& title) { return title.name == name; });
    if (known != std::end(kTitles))
        return std::string(known->title);
    // Only the first matching prefix is removed; a name that is nothing but a prefix, such as
    // "SLIDER_", keeps it and reads "Slider ".
    for (const std::string_view prefix : kKindPrefixes) {
        if (name.starts_with(prefix) && name.size() > prefix.size()) {
            name.remove_prefix(prefix.size());
            break;
        }
    }
    std::string words;
    // Underscores become spaces and every other character is lowered: "SLIDER_VOLUME_LEFT" gives
    // "volume left" before the capital.
    for (const char c : name)
        words += c == '_' ? ' ' : AsciiLower(c);
    // An empty name gives an empty title; only the first character is raised.
    if (!words.empty())
        words[0] = AsciiUpper(words[0]);
    return words;
}
