// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What kind of failure the viewer met. Callers and tests decide by the
// kind; the words that go with it are for the user.
enum class ViewerErrorKind {
    None,
    Missing, // no file of that name
    NotAFile, // a folder, a device
    Unreadable, // there, but it cannot be read (permissions, I/O)
    Unsupported, // not an image of a format the viewer reads
    Damaged, // of a known format, but its data is broken or cut off
    TooLarge, // a page beyond what the viewer takes on (memory, size)
    NoSuchPage, // a page number that the file does not have
};
