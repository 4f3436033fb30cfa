// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menuframe/MenuFrameHook.h"

#include <QProxyStyle>

// The application's style with every menu's frame replaced by the flat
// two-colour frame and the soft shadow; the menus' items stay the base
// style's.
class CMenuFrameStyle : public QProxyStyle {
public:
    // Builds on the style that `baseStyleName` names, as QStyleFactory
    // knows it.
    CMenuFrameStyle(const QString& baseStyleName, const MenuFrameSettings& settings);

    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    using QProxyStyle::polish;
    using QProxyStyle::unpolish;

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;

private:
    // `m_hook` changes as menus paint; painting is const to the style.
    mutable CMenuFrameHook m_hook;
};

// Gives every menu of the application, from now on and those that exist,
// the flat frame and shadow for this desktop. The application owns the
// style; setting another style removes the frames again.
void InstallMenuFrames();
