// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/view/ZoomState.h"

#include "viewer/view/ViewGeometry.h"
#include "viewer/view/ViewMode.h"
#include "viewer/view/ZoomLadder.h"

// Holds an optional fixed zoom, where empty means fit, so the effective zoom always comes from
// Zoom, which works out the fit from the page and view it is given.
bool CZoomState::SetViewMode(int16_t mode)
{
    if (mode == ViewModes::kFit) {
        m_fixedZoom.reset();
        return true;
    }
    if (const auto zoom = ZoomLadder::ZoomOfViewMode(mode)) {
        m_fixedZoom = *zoom;
        return true;
    }
    return false;
}

void CZoomState::ZoomIn(PixelSize page, PixelSize view)
{
    // From fit, the step goes to the first ladder zoom above the fitted one and fixes it, which
    // leaves fit mode.
    m_fixedZoom = ZoomLadder::StepIn(Zoom(page, view));
}

void CZoomState::ZoomOut(PixelSize page, PixelSize view)
{
    m_fixedZoom = ZoomLadder::StepOut(Zoom(page, view));
}

double CZoomState::Zoom(PixelSize page, PixelSize view) const
{
    return m_fixedZoom ? *m_fixedZoom : ViewGeometry::FitZoom(page, view);
}
