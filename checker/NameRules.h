// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "checker/DescriptionEntries.h"

#include <vector>

// A button, slider or notifier button whose name no command handles, with
// the nearest handled name when it looks like a typo. Labels, option
// buttons and check boxes command nothing, so any name does for them.
void CheckNames(const std::vector<DescribedEntry>& entries, SkinFindings& findings);

// The controls that the viewer's commands address by their place in the
// list of their kind (edit boxes 0 to 5, combo box 0, list box 0) and that
// the skin does not give.
void CheckRequiredControls(const std::vector<DescribedEntry>& entries, SkinFindings& findings);
