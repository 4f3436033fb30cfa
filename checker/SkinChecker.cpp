#include "checker/SkinChecker.h"

#include "checker/BitmapRules.h"
#include "checker/ControlPlacement.h"
#include "checker/DescriptionEntries.h"
#include "checker/FieldRules.h"
#include "checker/GeometryRules.h"
#include "checker/NameRules.h"

#include <algorithm>
#include <string>
#include <tuple>

namespace {

std::optional<PixelSize> LoadedSize(CSkinBitmaps& bitmaps, const std::string& file)
{
    const BitmapFacts facts = bitmaps.Facts(file);
    return facts.IsLoaded() ? std::optional(facts.size) : std::nullopt;
}

std::optional<PixelSize> BackgroundSize(const std::vector<DescribedEntry>& entries, CSkinBitmaps& bitmaps)
{
    const auto screen = std::find_if(entries.begin(), entries.end(),
        [](const DescribedEntry& entry) { return entry.section->name == "Screen"; });
    return screen == entries.end() ? std::nullopt : LoadedSize(bitmaps, screen->value);
}

// Findings in the order an author reads the description: by section as the
// readers run, then by key number; the picture of the notifier last.
void SortByPlace(SkinFindings& findings)
{
    const auto sections = DescriptionSections();
    const auto rank = [&](const SkinFinding& finding) {
        const auto section = std::find_if(sections.begin(), sections.end(),
            [&](const SectionSpec& spec) { return spec.name == finding.section; });
        const bool numbered = !finding.key.empty()
            && finding.key.find_first_not_of("0123456789") == std::string::npos && finding.key.size() < 10;
        return std::make_tuple(section - sections.begin(), numbered ? std::stol(finding.key) : -1L,
            numbered ? std::string() : finding.key);
    };
    std::stable_sort(findings.begin(), findings.end(),
        [&](const SkinFinding& a, const SkinFinding& b) { return rank(a) < rank(b); });
}

} // namespace

SkinFindings CheckSkin(const CIniFile& ini, CSkinBitmaps& bitmaps)
{
    SkinFindings findings;
    const std::vector<DescribedEntry> entries = ReadDescribedEntries(ini, findings);
    for (const DescribedEntry& entry : entries) {
        CheckFields(entry, findings);
        CheckFileFields(entry, bitmaps, findings);
    }
    CheckNotifierPicture(bitmaps, findings);
    CheckStrips(entries, bitmaps, findings);
    const std::vector<PlacedControl> placed = PlaceControls(entries, bitmaps);
    CheckWindowShape(entries, placed, bitmaps, findings);
    CheckPlacement(placed, BackgroundSize(entries, bitmaps), LoadedSize(bitmaps, std::string(kNotifierPicture)),
        findings);
    CheckNames(entries, findings);
    CheckRequiredControls(entries, findings);
    SortByPlace(findings);
    return findings;
}
