/*
 * Checks this option button when the pointer is released over it, then repaints.
 */
#include "controls/SkinOptionButton.h"

void CSkinOptionButton::OnReleasedInside()
{
    m_bChecked = true;
    update();
}
