// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The filters of the commands' file dialogs, in the notation that
// QtFileFilter reads. Their texts are the ones users of the viewer know.

inline constexpr std::string_view kVideoFilter = "All Video Files(*.wmv, *mp4, *avi)|*.wmv;*.mp4;*.avi||";
inline constexpr std::string_view kSplitTifFilter = "TIF Files(*.tif)|*.tif||";
inline constexpr std::string_view kPlayTifFilter = "TIF Files (*.tif)|*.tif;*.tiff||";

// The image types that open and save offer after their "all files" entry.
inline constexpr std::string_view kImageTypes
    = "PDF (*.pdf)|*.pdf|PhotoShop (*.psd)|*.psd|JPEG 2000 (*.j2k)|*.j2k;*.j2c|"
      "JPEG (*.jpg)|*.jpg|PCX (*.pcx)|*.pcx|WMF (*.wmf)|*.wmf|Wireless Bitmap (*.wbmp)|*.wbmp|"
      "Bitmap (*.bmp)|*.bmp|TIF (*.tif)|*.tif|TGA (*.tga)|*.tga|Gif (*.gif)|*.gif |PGX (*.pgx)|*.pgx|"
      "RAS (*.ras)|*.ras|PNM (*.pnm)|*.pnm|PNG (*.png)|*.png|Icon (*.ico)|*.ico||";
// Open and save differ only in how they name all files.
inline const std::string kImageFilter = std::string("All Files (*.*)|*.*|").append(kImageTypes);
inline const std::string kSaveFilter = std::string("All File(*.*)|*.*|").append(kImageTypes);
