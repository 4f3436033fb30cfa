// SPDX-License-Identifier: GPL-3.0-or-later
// skin-gen FOLDER: writes the bundled skin packages into FOLDER, each a ZIP
// archive of its description Skin.ini and the bitmaps it names.

#include "skins/BundledSkins.h"
#include "skins/SkinLayout.h"
#include "skins/SkinPackager.h"
#include "zip/ZipWriter.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: skin-gen FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "skin-gen: cannot make %s\n", argv[1]);
        return 1;
    }
    try {
        for (const BundledSkin& skin : BundledSkins()) {
            const std::string path = folder.filePath(skin.fileName).toStdString();
            ZipWriter::WriteFile(path, SkinPackage(skin.theme, LayoutOf(skin.arrangement)));
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "skin-gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
