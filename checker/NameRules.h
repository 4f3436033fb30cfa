#pragma once

#include "checker/DescriptionEntries.h"

#include <span>
#include <string_view>

// The names the viewer reacts to in `section`; empty for a section whose
// names nobody dispatches on.
std::span<const std::string_view> HandledNames(std::string_view section);

// A control in a section of handled names whose name no command handles,
// with the nearest handled name when it looks like a typo.
void CheckNames(const std::vector<DescribedEntry>& entries, SkinFindings& findings);

// The controls that the viewer's commands address by their place in the
// list of their kind (edit boxes 0 to 5, combo box 0, list box 0) and that
// the skin does not give.
void CheckRequiredControls(const std::vector<DescribedEntry>& entries, SkinFindings& findings);
