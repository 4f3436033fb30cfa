// SPDX-License-Identifier: GPL-3.0-or-later
#include "menuframe/MenuFrameHook.h"

#include "menuframe/QtMenuColors.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QScreen>

CMenuFrameHook::CMenuFrameHook(const MenuFrameSettings& settings)
    : m_settings(settings)
{
    qApp->installEventFilter(this);
    // An animated menu shows a stand-in picture of itself before the menu
    // shows, and the grab would find that instead of the screen beneath.
    if (!m_settings.compositing)
        QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
}

void CMenuFrameHook::AttachMenu(QMenu& menu)
{
    const auto [place, added] = m_records.try_emplace(&menu);
    if (!added)
        return;
    CMenuFrameRecord& record = place->second;
    record.previousMargins = menu.contentsMargins();
    const MenuFrameMargins margins;
    menu.setContentsMargins(margins.left, margins.top, margins.right, margins.bottom);
    // Translucency is chosen when the native window is made; a menu that
    // has one already stays opaque and paints its shadow over a grab.
    if (m_settings.compositing && !menu.testAttribute(Qt::WA_WState_Created)) {
        menu.setAttribute(Qt::WA_TranslucentBackground);
        record.blend = MenuShadowBlend::Translucent;
    }
    connect(&menu, &QObject::destroyed, this, [this](QObject* gone) { m_records.erase(gone); });
}

void CMenuFrameHook::DetachMenu(QMenu& menu)
{
    const auto found = m_records.find(&menu);
    if (found == m_records.end())
        return;
    menu.setContentsMargins(found->second.previousMargins);
    if (found->second.blend == MenuShadowBlend::Translucent)
        menu.setAttribute(Qt::WA_TranslucentBackground, false);
    disconnect(&menu, &QObject::destroyed, this, nullptr);
    m_records.erase(found);
}

QImage CMenuFrameHook::Frame(const QMenu& menu)
{
    const auto found = m_records.find(&menu);
    if (found == m_records.end())
        return {};
    CMenuFrameRecord& record = found->second;
    if (record.frame.deviceIndependentSize() != QSizeF(menu.size()))
        record.frame
            = PaintMenuFrame(menu.size(), ToMenuPalette(menu.palette()), m_settings, record.blend, record.background);
    return record.frame;
}

bool CMenuFrameHook::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::Move && type != QEvent::Resize
        && type != QEvent::PaletteChange)
        return false;
    const auto found = m_records.find(watched);
    if (found == m_records.end())
        return false;
    CMenuFrameRecord& record = found->second;
    const auto& menu = static_cast<const QMenu&>(*watched);
    if (type == QEvent::Show) {
        GrabBackground(menu, record);
    } else if (type == QEvent::Hide || (type != QEvent::PaletteChange && menu.geometry() != record.grabbedAt)) {
        // A menu that moves or grows while shown no longer stands on the
        // grabbed pixels, and a grab now would show the menu itself: its
        // shadow falls on its own colour instead.
        record.background = QImage();
        record.grabbedAt = QRect();
    } else if (type != QEvent::PaletteChange) {
        return false;
    }
    record.frame = QImage();
    return false;
}

void CMenuFrameHook::GrabBackground(const QMenu& menu, CMenuFrameRecord& record) const
{
    record.background = QImage();
    record.grabbedAt = menu.geometry();
    if (record.blend == MenuShadowBlend::Translucent)
        return;
    QScreen* screen = menu.screen();
    if (!screen)
        return;
    const QRect area = menu.geometry().translated(-screen->geometry().topLeft());
    QImage grab = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    if (grab.isNull())
        return;
    // On a scaled screen the grab comes in device pixels; a whole multiple
    // of the menu's size is kept for the frame to use every one of them.
    if (grab.size() != menu.size() && DevicePixelsPerPixel(menu.size(), grab) == 1)
        grab = grab.scaled(menu.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    record.background = grab.convertToFormat(QImage::Format_RGB32);
}
