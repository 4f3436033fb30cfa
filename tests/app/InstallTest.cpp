// SPDX-License-Identifier: GPL-3.0-or-later
// skinview installed into a fresh prefix, as a user or a package does: every
// file where the desktop looks for it, the desktop's own validators content,
// and the installed program, started from an unrelated folder with empty
// data folders, showing the skin it brought.

#include "skins/SkinLayout.h"
#include "tests/support/SkinviewProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_prefix = std::make_unique<QTemporaryDir>();
        QProcess install;
        install.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        install.start(SKINVIEW_CMAKE, { "--install", SKINVIEW_BUILD_DIR, "--prefix", s_prefix->path() });
        s_installed = install.waitForFinished(120000) && install.exitStatus() == QProcess::NormalExit
            && install.exitCode() == 0;
    }
    static void TearDownTestSuite() { s_prefix.reset(); }
    void SetUp() override { ASSERT_TRUE(s_installed) << "cmake --install failed"; }

    static QString Path(const QString& relative) { return s_prefix->filePath(relative); }

    static inline std::unique_ptr<QTemporaryDir> s_prefix;
    static inline bool s_installed = false;
};

TEST_F(Installed, PutsEveryFileWhereTheDesktopAndTheProgramLookForIt)
{
    const char* files[] = {
        "bin/skinview",
        "libexec/skinview/skinview-notifier-page",
        "share/skinview/Purple.skn",
        "share/skinview/Orange.zip",
        "share/skinview/Black.zip",
        "share/skinview/Purple.zip",
        "share/skinview/Blue.zip",
        "share/skinview/Red.zip",
        "share/skinview/Gray.zip",
        "share/skinview/Pink.zip",
        "share/skinview/Deluxe.zip",
        "share/skinview/magick/policy.xml",
        "share/applications/org.skinview.skinview.desktop",
        "share/metainfo/org.skinview.skinview.metainfo.xml",
        "share/icons/hicolor/scalable/apps/skinview.svg",
        "share/icons/hicolor/symbolic/apps/skinview-symbolic.svg",
        "share/man/man1/skinview.1.gz",
        "share/man/man1/skinview-skin-check.1.gz",
        "bin/skinview-skin-check",
    };
    for (const char* file : files)
        EXPECT_TRUE(QFile::exists(Path(file))) << file;
    for (const char* program : { "bin/skinview", "bin/skinview-skin-check", "libexec/skinview/skinview-notifier-page" })
        EXPECT_TRUE(QFile::permissions(Path(program)) & QFile::ExeOwner) << program;

    for (int size : { 16, 24, 32, 48, 64, 128, 256 }) {
        const QImage icon(Path(QString("share/icons/hicolor/%1x%1/apps/skinview.png").arg(size)));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        // Drawn, not blank: the middle is opaque, a corner of the rounded tile clear.
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << size;
    }
}

// Each validator runs where it is installed (scripts/install-deps.sh brings
// both); its own messages tell what it rejects.
void Validate(const QString& tool, const QStringList& arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        GTEST_SKIP() << tool.toStdString() << " is not installed";
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(program, arguments);
    ASSERT_TRUE(validator.waitForFinished(60000));
    EXPECT_EQ(validator.exitCode(), 0) << validator.readAll().toStdString();
}

TEST_F(Installed, TheDesktopFileValidates)
{
    Validate("desktop-file-validate", { Path("share/applications/org.skinview.skinview.desktop") });
}

TEST_F(Installed, TheMetainfoValidates)
{
    Validate("appstreamcli",
        { "validate", "--pedantic", "--no-net", Path("share/metainfo/org.skinview.skinview.metainfo.xml") });
}

TEST_F(Installed, TheProgramFindsItsSkinFromAnotherFolder)
{
    // Neither the start folder nor the user's or the system's data folders
    // hold a package: only the prefix does.
    QTemporaryDir elsewhere;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", elsewhere.path());
    environment.insert("XDG_DATA_HOME", elsewhere.filePath("data"));
    environment.insert("XDG_DATA_DIRS", elsewhere.filePath("system"));
    SkinviewProcess viewer;
    viewer.Process().setProgram(Path("bin/skinview"));
    viewer.Process().setWorkingDirectory(elsewhere.path());
    viewer.Process().setProcessEnvironment(environment);
    ASSERT_TRUE(viewer.Start()) << "the installed skinview showed no window";
    // A second look: a missing package would bring its message box up
    // beside a plain window.
    QTest::qWait(500);
    ASSERT_EQ(viewer.ShownWindows().size(), 1u) << "a message beside the window: the package was not found";
    XWindowAttributes attributes;
    ASSERT_TRUE(XGetWindowAttributes(viewer.Display(), viewer.Window(), &attributes));
    EXPECT_EQ(QSize(attributes.width, attributes.height), LayoutOf(kDefaultArrangement).window);
}

// The notifier's page comes from the installed helper, which the program
// finds from its own place too.
TEST_F(Installed, TheProgramStartsItsInstalledPageHelper)
{
    SkinviewProcess viewer;
    viewer.Process().setProgram(Path("bin/skinview"));
    ASSERT_TRUE(viewer.Start()) << "the installed skinview showed no window";
    const QString helper = QFileInfo(Path("libexec/skinview/skinview-notifier-page")).canonicalFilePath();
    const auto helperRuns = [&] {
        const QString parent = QString::number(viewer.Process().processId());
        for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat("/proc/" + pid + "/stat");
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields[1] == parent.toLatin1()
                && QFileInfo("/proc/" + pid + "/exe").canonicalFilePath() == helper)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(QTest::qWaitFor(helperRuns, 10000)) << "no " << helper.toStdString() << " beneath skinview";
}

// A desktop ties the running window to its launcher by the window's class,
// which the entry names.
TEST_F(Installed, TheWindowsClassIsTheOneItsDesktopEntryNames)
{
    QFile entry(Path("share/applications/org.skinview.skinview.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    QString wanted;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split('\n')) {
        if (line.startsWith("StartupWMClass="))
            wanted = line.mid(QString("StartupWMClass=").size());
    }
    ASSERT_FALSE(wanted.isEmpty()) << "the entry names no window class";

    // Started under another name, as a link or a wrapper would start it.
    QTemporaryDir links;
    ASSERT_TRUE(QFile::link(Path("bin/skinview"), links.filePath("viewer")));
    SkinviewProcess viewer;
    viewer.Process().setProgram(links.filePath("viewer"));
    ASSERT_TRUE(viewer.Start()) << "the installed skinview showed no window";
    XClassHint hint {};
    ASSERT_TRUE(XGetClassHint(viewer.Display(), viewer.Window(), &hint));
    const QString windowClass = QString::fromLatin1(hint.res_class);
    XFree(hint.res_name);
    XFree(hint.res_class);
    EXPECT_EQ(windowClass, wanted);
}

// The manual pages render without a warning of the formatter's.
TEST_F(Installed, TheManualPagesRender)
{
    for (const char* page : { "share/man/man1/skinview.1.gz", "share/man/man1/skinview-skin-check.1.gz" }) {
        QProcess man;
        man.setProcessEnvironment([] {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("MANWIDTH", "80");
            return environment;
        }());
        man.start("man", { "--warnings", "-E", "UTF-8", "-l", Path(page) });
        ASSERT_TRUE(man.waitForFinished(60000)) << page;
        EXPECT_EQ(man.exitCode(), 0) << page;
        EXPECT_EQ(man.readAllStandardError().toStdString(), "") << page;
        EXPECT_TRUE(man.readAllStandardOutput().contains("SYNOPSIS")) << page;
    }
}

// The scalable icon is the drawing of the sized ones.
TEST_F(Installed, TheScalableIconIsTheSameDrawing)
{
    const QImage sized(Path("share/icons/hicolor/128x128/apps/skinview.png"));
    QSvgRenderer scalable(Path("share/icons/hicolor/scalable/apps/skinview.svg"));
    ASSERT_TRUE(scalable.isValid());
    QImage drawn(128, 128, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        scalable.render(&painter);
    }
    // The tile, the sky, the sun and a hill, where the sized icon has them.
    for (const QPoint at : { QPoint(64, 12), QPoint(40, 40), QPoint(86, 45), QPoint(45, 85), QPoint(1, 1) }) {
        const QColor a = sized.pixelColor(at);
        const QColor b = drawn.pixelColor(at);
        EXPECT_LE(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue())
                + std::abs(a.alpha() - b.alpha()),
            24)
            << at.x() << "," << at.y() << ": " << a.name(QColor::HexArgb).toStdString() << " and "
            << b.name(QColor::HexArgb).toStdString();
    }
    EXPECT_TRUE(QSvgRenderer(Path("share/icons/hicolor/symbolic/apps/skinview-symbolic.svg")).isValid());
}

} // namespace
