// SPDX-License-Identifier: GPL-3.0-or-later
#include "checker/SkinChecker.h"

#include "checker/BitmapRules.h"
#include "checker/ControlPlacement.h"
#include "checker/DescriptionEntries.h"
#include "checker/FieldRules.h"
#include "checker/GeometryRules.h"
#include "checker/NameRules.h"
#include "checker/UnreadRules.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <tuple>

namespace {

// Gives a size only when Facts reports the bitmap as loaded; a missing, outside, non-bitmap or
// unreadable file gives no size, so the checks that use it have nothing to compare against.
std::optional<PixelSize> LoadedSize(CSkinBitmaps& bitmaps, const std::string& file)
{
    const BitmapFacts facts = bitmaps.Facts(file);
    return facts.IsLoaded() ? std::optional(facts.size) : std::nullopt;
}

std::optional<PixelSize> BackgroundSize(const std::vector<DescribedEntry>& entries, CSkinBitmaps& bitmaps)
{
    // The first entry of the Screen section names the background bitmap; with no such entry there
    // is no background size.
    const auto screen = std::find_if(
        entries.begin(), entries.end(), [](const DescribedEntry& entry) { return entry.section->name == "Screen"; });
    return screen == entries.end() ? std::nullopt : LoadedSize(bitmaps, screen->value);
}

// Findings in the order an author reads the description: by section as the
// readers run, then by key number; sections no reader reads and the picture
// of the notifier last.
void SortByPlace(SkinFindings& findings)
{
    // Each finding gets a rank tuple that sorts lexicographically: section position, key number,
    // key text, then the finding's index.
    const auto sections = DescriptionSections();
    using Rank = std::tuple<std::ptrdiff_t, long, std::string, std::size_t>;
    std::vector<Rank> ranks;
    ranks.reserve(findings.size());
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const SkinFinding& finding = findings[i];
        // A section no layout names, such as the notifier picture's file name, is not found, so
        // its position is sections.size() and it sorts after every known section.
        const auto section = std::find_if(sections.begin(), sections.end(),
            [&](const SectionLayout& layout) { return layout.name == finding.section; });
        // Only keys of one to nine digits count as numbers, so std::stol always fits; keys "2" and
        // "10" then rank 2 before 10, which a plain text compare would reverse.
        const bool numbered = !finding.key.empty() && finding.key.find_first_not_of("0123456789") == std::string::npos
            && finding.key.size() < 10;
        // The finding's own position last keeps the rules' order within a key.
        ranks.emplace_back(section - sections.begin(), numbered ? std::stol(finding.key) : -1L,
            numbered ? std::string() : finding.key, i);
    }
    // Indices are unique, so no two ranks tie and the sort keeps the rules' order within a key
    // without needing a stable sort.
    std::sort(ranks.begin(), ranks.end());
    SkinFindings sorted;
    sorted.reserve(findings.size());
    for (const Rank& rank : ranks)
        sorted.push_back(std::move(findings[std::get<3>(rank)]));
    findings = std::move(sorted);
}

} // namespace

// The rules add findings in whatever order they run; only the final SortByPlace fixes the order
// shown, and the rules' order decides only among findings with the same section and key.
SkinFindings CheckSkin(const CIniFile& ini, CSkinBitmaps& bitmaps)
{
    SkinFindings findings;
    CheckUnreadNames(ini, findings);
    const std::vector<DescribedEntry> entries = ReadDescribedEntries(ini, findings);
    for (const DescribedEntry& entry : entries) {
        CheckFields(entry, findings);
        CheckFileFields(entry, bitmaps, findings);
    }
    CheckNotifierPicture(bitmaps, findings);
    CheckStrips(entries, bitmaps, findings);
    // Controls are placed once, and both the window-shape and the placement checks use that one
    // result.
    const std::vector<PlacedControl> placed = PlaceControls(entries, bitmaps);
    CheckWindowShape(entries, placed, bitmaps, findings);
    CheckPlacement(
        placed, BackgroundSize(entries, bitmaps), LoadedSize(bitmaps, std::string(kNotifierPicture)), findings);
    CheckNames(entries, findings);
    CheckRequiredControls(entries, findings);
    SortByPlace(findings);
    return findings;
}
