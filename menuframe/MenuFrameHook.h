// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "menuframe/MenuFrameImage.h"

#include <QImage>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <unordered_map>

class QMenu;

// Watches every menu of the application: it keeps the menus' margins for
// the frame and, for the shadow, the screen beneath each menu, grabbed just
// before the menu shows, while nothing of the menu is on the screen yet.
class CMenuFrameHook : public QObject {
public:
    // Without a compositor, menus no longer animate as they open.
    explicit CMenuFrameHook(const MenuFrameSettings& settings);

    // Makes room for the frame and shadow around the menu's items; a menu
    // not yet on the screen also gets a translucent window for a compositor.
    void AttachMenu(QMenu& menu);
    // Gives the menu its margins and its opacity back.
    void DetachMenu(QMenu& menu);

    // The frame and shadow of an attached menu at its present size; a null
    // image for a menu not attached.
    QImage Frame(const QMenu& menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct CMenuFrameRecord {
        QMargins previousMargins;
        MenuShadowBlend blend = MenuShadowBlend::OverGrab;
        // The screen beneath the window, from its last showing; null when
        // the window moved since or never showed.
        QImage background;
        // Where the window stood when the screen beneath it was grabbed.
        QRect grabbedAt;
        // PaintMenuFrame's result for the present background, size and
        // palette.
        QImage frame;
    };

    void GrabBackground(const QMenu& menu, CMenuFrameRecord& record) const;

    MenuFrameSettings m_settings;
    std::unordered_map<const QObject*, CMenuFrameRecord> m_records;
};
