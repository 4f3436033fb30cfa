// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tests/skin/TestDialog.h"
#include "tests/support/XTestInput.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWidget>

// What the X server shows: the screen as a user sees it, composed of every
// window and child.
inline QImage ScreenBlock(QRect block)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, block.x(), block.y(), block.width(), block.height())
        .toImage();
}

inline QColor ScreenPixel(QPoint globalPos)
{
    return ScreenBlock(QRect(globalPos, QSize(1, 1))).pixelColor(0, 0);
}

// Shows `dialog` with its top-left corner at `topLeft` and waits until it
// is on the screen.
inline void ShowAt(TestDialog& dialog, QPoint topLeft)
{
    dialog.move(topLeft);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    SettleX11();
}

// A plain frameless window of one colour, for a skinned window to lie over:
// where the skin's shape is cut out, the screen shows this colour.
class Backdrop : public QWidget {
public:
    Backdrop(QRect geometry, QColor colour)
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, colour);
        setPalette(colours);
        setGeometry(geometry);
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
    }
};
