// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Views, pages through, converts and splits images in a skinned window.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption skin("skin", "Start on the skin package PATH instead of the default one.", "PATH");
    parser.addOption(skin);
    parser.addPositionalArgument("files",
        "The image to open, or several to step through with the Right and Left keys; a folder opens its first image.",
        "[file...]");
    parser.process(arguments);

    CommandLine commandLine;
    for (const QString& file : parser.positionalArguments())
        commandLine.imageFiles.push_back(QFile::encodeName(QFileInfo(file).absoluteFilePath()).toStdString());
    if (parser.isSet(skin))
        commandLine.skinPackage = QFile::encodeName(parser.value(skin)).toStdString();
    return commandLine;
}
