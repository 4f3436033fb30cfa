// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

class CPageSource;

// Colours as the viewer shows and saves them: every page is rendered in the
// colours its engine gives (CPageSource::Profile) and brought to those of
// the screen (its display profile where it publishes one, sRGB otherwise)
// for the view, and to sRGB for a save, whose file carries no profile.
namespace ColourManagement {

// The profile of the screen the viewer shows on; empty: sRGB.
void SetDisplayProfile(const QByteArray& profile);
QByteArray DisplayProfile();

// Page `index` of `source` rendered as CPageSource::Render renders it, its
// colours brought from the page's profile to `destination` (an ICC profile;
// empty: sRGB). Pages in sRGB going to sRGB keep their values exactly.
// `error` is empty after a page rendered whole, whatever it held before.
QImage Render(CPageSource& source, int index, QSize size, QRect clip, const QByteArray& destination, QString& error);
// CPageSource::RenderCoarse's rough page, its colours brought likewise.
QImage RenderCoarse(CPageSource& source, int index, QSize size, const QByteArray& destination, QString& error);

} // namespace ColourManagement
