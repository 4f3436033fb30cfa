// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string_view>

// A text of a skin description as the user reads it. Descriptions made on
// Windows are in its Western code page, of which Latin-1 is the part that
// skins use; descriptions made here are UTF-8. A text that is valid UTF-8
// is read as UTF-8 (plain ASCII reads the same either way), any other as
// Latin-1, so that neither kind shows broken characters.
QString SkinText(std::string_view text);
