#include "checker/SkinFinding.h"

std::string FormatFinding(const SkinFinding& finding)
{
    std::string place = "[" + finding.section + "]";
    if (!finding.key.empty())
        place += " " + finding.key;
    if (!finding.field.empty())
        place += (finding.key.empty() ? " " : ", ") + finding.field;
    return place + ": " + finding.message;
}
