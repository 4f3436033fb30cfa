#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Views, pages through, converts and splits images in a skinned window."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QCoreApplication::translate("CommandLine", "file"),
        QCoreApplication::translate("CommandLine", "The image to open."), "[file]");
    parser.process(arguments);

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fprintf(stderr, "%s\n", qPrintable(QCoreApplication::translate("CommandLine", "skinview opens one file at a time.")));
        parser.showHelp(EXIT_FAILURE);
    }
    CommandLine commandLine;
    if (!files.isEmpty())
        commandLine.imageFile = QFile::encodeName(QFileInfo(files.front()).absoluteFilePath()).toStdString();
    return commandLine;
}
