// SPDX-License-Identifier: GPL-3.0-or-later
// icon-gen FOLDER SIZE...: writes the application icon at each SIZE as
// FOLDER/hicolor/SIZExSIZE/apps/skinview.png, the layout of the freedesktop
// icon theme that desktops look the icon up in.

#include "res/AppIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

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
    return 0;
}
