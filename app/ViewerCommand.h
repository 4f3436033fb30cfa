// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// What the main window can be asked to do, by a skin button or a key.
enum class ViewerCommand {
    Close,
    // Appends the files chosen in a dialog to the file list.
    AddFilesToList,
    // Puts the name of a file chosen in a dialog into the file box (edit
    // box 0), or into the split page box (edit box 1).
    ChooseFileIntoFileBox,
    ChooseFileIntoPageBox,
    ClearFileBox,
    // Cuts the TIF file named in the file box after the typed page.
    SplitTif,
    // Buttons that only say that they were pressed.
    SayUp,
    SayDown,
    SayEdit,
    // Shows page 1 of an image chosen in a dialog; OpenTif does the same
    // with the dialog's TIF filter.
    OpenImage,
    GoToPage,
    Zoom25,
    Zoom33,
    Zoom50,
    Zoom75,
    Zoom100,
    Zoom150,
    Zoom200,
    ZoomIn,
    ZoomOut,
    FirstPage,
    PreviousPage,
    Save,
    NextPage,
    LastPage,
    OpenTif,
    Minimize,
    // The page fitted into the view; no button has it, a key does.
    FitPage,
    // The next or previous image of the folder (or of the files named
    // together), wrapping at the ends.
    NextFile,
    PreviousFile,
    // The image alone on the whole screen, or back to the skinned window.
    ToggleFullScreen,
    // The page shown turned a quarter right or left, or mirrored left to
    // right or top to bottom.
    TurnRight,
    TurnLeft,
    FlipHorizontal,
    FlipVertical,
    // An animated picture played, or paused.
    PlayPause,
    // A button that skins show but that commands nothing.
    Nothing,
};

// The command of each skin button by its name. This one table serves the
// dialog, which acts on the buttons, and the skin checker, which tells
// authors which names do something.
struct NamedButtonCommand {
    std::string_view name;
    ViewerCommand command;
};

inline constexpr NamedButtonCommand kButtonCommands[] = {
    { "BUTTON_EXIT", ViewerCommand::Close },
    { "BUTTON_CLOSE", ViewerCommand::Close },
    { "BUTTON_ADD", ViewerCommand::AddFilesToList },
    { "BUTTON_BROWSE", ViewerCommand::ChooseFileIntoFileBox },
    { "BUTTON_BROWSEVIDEO1", ViewerCommand::ChooseFileIntoPageBox },
    { "BUTTON_DELALL", ViewerCommand::ClearFileBox },
    { "BUTTON_DEL", ViewerCommand::Nothing },
    { "BUTTON_CONVERT", ViewerCommand::SplitTif },
    { "BUTTON_UP", ViewerCommand::SayUp },
    { "BUTTON_DOWN", ViewerCommand::SayDown },
    { "BUTTON_EDIT", ViewerCommand::SayEdit },
    { "BUTTON_BROWSE1", ViewerCommand::OpenImage },
    { "BUTTON_BROWSE2", ViewerCommand::GoToPage },
    { "BUTTON_ZOOM25", ViewerCommand::Zoom25 },
    { "BUTTON_ZOOM33", ViewerCommand::Zoom33 },
    { "BUTTON_ZOOM50", ViewerCommand::Zoom50 },
    { "BUTTON_ZOOM75", ViewerCommand::Zoom75 },
    { "BUTTON_ZOOM100", ViewerCommand::Zoom100 },
    { "BUTTON_ZOOM150", ViewerCommand::Zoom150 },
    { "BUTTON_ZOOM200", ViewerCommand::Zoom200 },
    { "BUTTON_IN", ViewerCommand::ZoomIn },
    { "BUTTON_OUT", ViewerCommand::ZoomOut },
    { "BUTTON_START", ViewerCommand::FirstPage },
    { "BUTTON_PREVIOUS", ViewerCommand::PreviousPage },
    { "BUTTON_SAVE", ViewerCommand::Save },
    { "BUTTON_NEXT", ViewerCommand::NextPage },
    { "BUTTON_END", ViewerCommand::LastPage },
    { "BUTTON_PLAY", ViewerCommand::OpenTif },
    { "BUTTON_PAUSE", ViewerCommand::Nothing },
    { "BUTTON_STOP", ViewerCommand::Nothing },
    { "BUTTON_MINIMIZE", ViewerCommand::Minimize },
    { "BUTTON_NEXTFILE", ViewerCommand::NextFile },
    { "BUTTON_PREVFILE", ViewerCommand::PreviousFile },
};

// Every name of the table, for lookups that need only the names.
inline constexpr auto kButtonCommandNames = [] {
    std::array<std::string_view, std::size(kButtonCommands)> names {};
    for (std::size_t i = 0; i < names.size(); ++i)
        names[i] = kButtonCommands[i].name;
    return names;
}();

// The command of the button `name`; none for a name the window ignores.
// Names are compared as they stand: skins that differ in letter case
// command nothing.
constexpr std::optional<ViewerCommand> FindButtonCommand(std::string_view name)
{
    for (const NamedButtonCommand& entry : kButtonCommands) {
        if (entry.name == name)
            return entry.command;
    }
    return std::nullopt;
}

// The keys that run a command from anywhere in the window, an edit box
// with the focus included, as desktop programs have them.
struct CommandShortcut {
    ViewerCommand command;
    std::string_view keys; // as QKeySequence reads them
};

inline constexpr CommandShortcut kCommandShortcuts[] = {
    { ViewerCommand::OpenImage, "Ctrl+O" },
    { ViewerCommand::Save, "Ctrl+S" },
    { ViewerCommand::Close, "Ctrl+Q" },
    { ViewerCommand::Close, "Ctrl+W" },
    { ViewerCommand::Minimize, "Ctrl+M" },
};
