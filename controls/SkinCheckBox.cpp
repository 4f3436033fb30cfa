/*
 * Toggles the check box's checked flag, which selects its pressed picture, and repaints so the new
 * picture shows.
 */
#include "controls/SkinCheckBox.h"

void CSkinCheckBox::OnReleasedInside()
{
    m_bChecked = !m_bChecked;
    update();
}
