#pragma once

// Resource numbers of skinview. The windows are built in code; the numbers
// stay because commands and the skin engine refer to them.
inline constexpr int IDD_SKINVIEW_DIALOG = 102; // the main window
inline constexpr int IDR_MAINFRAME = 128;       // the application icon
inline constexpr int IDR_MENU_SKIN = 130;       // the "&Change Skin" menu
inline constexpr int IDD_TASKNOTIFIER = 131;    // the notifier popup
inline constexpr int IDC_VIEWER = 1046;         // the image viewer control

// The Change Skin commands, the items of menu 130 in their order.
inline constexpr int ID_SKIN_ORANGE = 32771;
inline constexpr int ID_SKIN_BLACK = 32772;
inline constexpr int ID_SKIN_PURPLE = 32773;
inline constexpr int ID_SKIN_BLUE = 32774;
inline constexpr int ID_SKIN_RED = 32775;
inline constexpr int ID_SKIN_GRAY = 32776;
inline constexpr int ID_SKIN_PINK = 32777;
inline constexpr int ID_SKIN_DELUXE = 32778;
