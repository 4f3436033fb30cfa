#pragma once

#include <string_view>

// The filters of the commands' file dialogs, in the notation that
// QtFileFilter reads. Their texts are the ones users of the viewer know.

inline constexpr std::string_view kVideoFilter = "All Video Files(*.wmv, *mp4, *avi)|*.wmv;*.mp4;*.avi||";
inline constexpr std::string_view kSplitTifFilter = "TIF Files(*.tif)|*.tif||";
inline constexpr std::string_view kPlayTifFilter = "TIF Files (*.tif)|*.tif||";
inline constexpr std::string_view kImageFilter
    = "All Files (*.*)|*.*|PDF (*.pdf)|*.pdf|PhotoShop (*.psd)|*.psd|JPEG 2000 (*.j2k)|*.j2k;*.j2c|"
      "JPEG (*.jpg)|*.jpg|PCX (*.pcx)|*.pcx|WMF (*.wmf)|*.wmf|Wireless Bitmap (*.wbmp)|*.wbmp|"
      "Bitmap (*.bmp)|*.bmp|TIF (*.tif)|*.tif|TGA (*.tga)|*.tga|Gif (*.gif)|*.gif |PGX (*.pgx)|*.pgx|"
      "RAS (*.ras)|*.ras|PNM (*.pnm)|*.pnm|PNG (*.png)|*.png|Icon (*.ico)|*.ico||";
