// SPDX-License-Identifier: GPL-3.0-or-later
// icon-gen FOLDER SIZE...: writes the application icon at each SIZE as
// FOLDER/hicolor/SIZExSIZE/apps/skinview.png, and drawn by the same code as
// FOLDER/hicolor/scalable/apps/skinview.svg and, in one colour,
// FOLDER/hicolor/symbolic/apps/skinview-symbolic.svg: the layout of the
// freedesktop icon theme that desktops look the icon up in.

#include "res/AppIcon.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>
#include <cstdlib>

namespace {

// The icon drawn into an SVG of 128 units square at `relative`.
bool WriteSvg(const QDir& folder, const QString& relative, AppIconStyle style)
{
    constexpr int kUnits = 128;
    if (!folder.mkpath(QFileInfo(relative).path()))
        return false;
    QSvgGenerator svg;
    svg.setFileName(folder.filePath(relative));
    svg.setSize(QSize(kUnits, kUnits));
    svg.setViewBox(QRect(0, 0, kUnits, kUnits));
    svg.setTitle(QStringLiteral("skinview"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    PaintAppIcon(painter, kUnits, style);
    return painter.end();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon-gen FOLDER SIZE...\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 1 || size > 1024) {
            std::fprintf(stderr, "icon-gen: no icon size: %s\n", argv[i]);
            return 2;
        }
        const QString sizeFolder = QString("hicolor/%1x%1/apps").arg(size);
        const QString path = folder.filePath(sizeFolder + "/skinview.png");
        if (!folder.mkpath(sizeFolder) || !DrawAppIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "icon-gen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    if (!WriteSvg(folder, "hicolor/scalable/apps/skinview.svg", AppIconStyle::Colour)
        || !WriteSvg(folder, "hicolor/symbolic/apps/skinview-symbolic.svg", AppIconStyle::Symbolic)) {
        std::fprintf(stderr, "icon-gen: cannot write the scalable icons\n");
        return 1;
    }
    return 0;
}
