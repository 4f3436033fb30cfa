// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/view/PageBounds.h"

namespace PageBounds {

bool IsPage(int page, int count)
{
    return page >= 1 && page <= count;
}

// With count 5, pages 1 to 4 give a plan; pages 0 and 5 give nothing.
std::optional<SplitPlan> PlanSplit(int page, int count)
{
    if (page < 1 || page >= count)
        return std::nullopt;
    return SplitPlan { page, count };
}

} // namespace PageBounds
