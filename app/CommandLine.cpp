#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Views, pages through, converts and splits images in a skinned window.");
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption skin("skin", "Start on the skin package PATH instead of the default one.", "PATH");
    parser.addOption(skin);
    parser.addPositionalArgument("file", "The image to open.", "[file]");
    parser.process(arguments);

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs("skinview opens one file at a time.\n", stderr);
        parser.showHelp(EXIT_FAILURE);
    }
    CommandLine commandLine;
    if (!files.isEmpty())
        commandLine.imageFile = QFile::encodeName(QFileInfo(files.front()).absoluteFilePath()).toStdString();
    if (parser.isSet(skin))
        commandLine.skinPackage = QFile::encodeName(parser.value(skin)).toStdString();
    return commandLine;
}
