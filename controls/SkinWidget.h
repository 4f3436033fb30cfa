// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controls/SkinIdentity.h"

#include <QPixmap>
#include <QWidget>

// The base of the skinned controls that draw themselves over the skin: a
// widget with the control's identity and the copy of the background pixels
// beneath it, which the control is given when it is built rather than
// fetching from its parent.
class CSkinWidget : public QWidget, public CSkinIdentity {
public:
    explicit CSkinWidget(QWidget* parent = nullptr, QPixmap beneath = QPixmap())
        : QWidget(parent)
        , m_bmpBeneath(std::move(beneath))
    {
    }

    const QPixmap& Beneath() const { return m_bmpBeneath; }
    // For a control that takes its final size only once it is built.
    void SetBeneath(QPixmap beneath) { m_bmpBeneath = std::move(beneath); }

private:
    QPixmap m_bmpBeneath;
};
