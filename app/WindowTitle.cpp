#include "app/WindowTitle.h"

namespace {

constexpr std::string_view kDash = " \xE2\x80\x94 "; // an em dash between spaces

} // namespace

std::string WindowTitle(std::string_view program, std::string_view fileName, int page, int pageCount, int zoomPercent)
{
    if (fileName.empty() || pageCount <= 0)
        return std::string(program);
    std::string title(fileName);
    if (pageCount > 1)
        title += " (page " + std::to_string(page) + " of " + std::to_string(pageCount) + ")";
    if (zoomPercent > 0)
        title += std::string(kDash) + std::to_string(zoomPercent) + "%";
    title += kDash;
    title += program;
    return title;
}
