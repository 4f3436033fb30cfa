// SPDX-License-Identifier: GPL-3.0-or-later
#include "menuframe/MenuFrameStyle.h"

#include "menuframe/MenuFrameImage.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>

CMenuFrameStyle::CMenuFrameStyle(const QString& baseStyleName, const MenuFrameSettings& settings)
    : QProxyStyle(baseStyleName)
    , m_hook(settings)
{
}

void CMenuFrameStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (auto* menu = qobject_cast<QMenu*>(widget))
        m_hook.AttachMenu(*menu);
}

void CMenuFrameStyle::unpolish(QWidget* widget)
{
    if (auto* menu = qobject_cast<QMenu*>(widget))
        m_hook.DetachMenu(*menu);
    QProxyStyle::unpolish(widget);
}

int CMenuFrameStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // The menu's margins hold the frame; the base style's frame would sit
    // inside it as a third ring. Without a width, the menu draws none.
    if (metric == PM_MenuPanelWidth && qobject_cast<const QMenu*>(widget))
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void CMenuFrameStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // A menu paints the space that no item covers last; the frame and
    // shadow lie there, around the items.
    const auto* menu = qobject_cast<const QMenu*>(widget);
    if (element != CE_MenuEmptyArea || !menu)
        return;
    const QImage frame = m_hook.Frame(*menu);
    if (frame.isNull())
        return;
    painter->save();
    painter->setClipRegion(MenuFrameRegion(frame.deviceIndependentSize().toSize()), Qt::IntersectClip);
    // The shadow's translucent pixels replace the menu's background
    // instead of lying over it.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(0, 0, frame);
    painter->restore();
}

void InstallMenuFrames()
{
    // QApplication takes the style over and deletes it with itself or when
    // another style replaces it.
    QApplication::setStyle(new CMenuFrameStyle(QApplication::style()->name(), MenuFrameSettings::FromDesktop()));
}
