// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's file dialogs as the skinned windows run them, answered through their
// widgets as a user would: the name typed, OK, and the questions that
// follow.

#include "skin/QtUserDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace {

// Runs `act` on the next modal `Widget` that shows, from the event loop
// that shows it. One that never shows fails the test, and whatever modal
// window is open instead is closed so that the test ends.
template<class Widget>
void WhenShown(std::function<void(Widget&)> act)
{
    auto* timer = new QTimer(qApp);
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, polls, act] {
        auto* widget = qobject_cast<Widget*>(QApplication::activeModalWidget());
        if (!widget && ++*polls < 500)
            return;
        timer->stop();
        timer->deleteLater();
        if (widget) {
            act(*widget);
        } else {
            ADD_FAILURE() << "no " << Widget::staticMetaObject.className() << " showed";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
        }
    });
    timer->start(10);
}

// Types `name` into the file dialog, in `folder`, and confirms it as OK
// and Enter do. (OK itself waits until the dialog has listed the folder.)
void TypeAndAccept(QFileDialog& dialog, const QString& folder, const QString& name)
{
    dialog.setDirectory(folder);
    dialog.findChild<QLineEdit*>("fileNameEdit")->setText(name);
    QMetaObject::invokeMethod(&dialog, "accept", Qt::DirectConnection);
}

class QtFileDialogs : public ::testing::Test {
protected:
    void Touch(const char* name)
    {
        QFile file(m_folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    std::string Path(const char* name) const { return QFile::encodeName(m_folder.filePath(name)).toStdString(); }

    QWidget m_parent;
    CQtUserDialogs m_dialogs { &m_parent };
    QTemporaryDir m_folder;
};

struct ExtensionCase {
    const char* extension;
    const char* typed;
    const char* saved;
};

TEST_F(QtFileDialogs, ASaveAppendsTheDefaultExtensionToANameWithoutOne)
{
    const ExtensionCase cases[] = {
        { ".tif", "doc", "doc.tif" },
        { "Bmp", "picture", "picture.Bmp" },
        { "Bmp", "picture.png", "picture.png" },
        { "", "plain", "plain" },
    };
    for (const ExtensionCase& c : cases) {
        WhenShown<QFileDialog>([&](QFileDialog& dialog) { TypeAndAccept(dialog, m_folder.path(), c.typed); });
        EXPECT_EQ(m_dialogs.SaveFile({ "TIF Files(*.tif)|*.tif||", c.extension, {} }), Path(c.saved)) << c.typed;
    }
}

TEST_F(QtFileDialogs, ASaveAsksBeforeReplacingAFile)
{
    Touch("old.tif");
    for (const bool replace : { false, true }) {
        QString question;
        bool stayedOpen = false;
        WhenShown<QFileDialog>([&](QFileDialog& dialog) {
            WhenShown<QMessageBox>([&](QMessageBox& box) {
                question = box.text();
                box.button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            TypeAndAccept(dialog, m_folder.path(), "old"); // the extension makes it old.tif
            stayedOpen = dialog.isVisible();
            if (stayedOpen)
                dialog.reject();
        });
        const std::optional<std::string> chosen = m_dialogs.SaveFile({ "TIF Files(*.tif)|*.tif||", ".tif", {} });
        EXPECT_TRUE(question.contains("old.tif")) << question.toStdString();
        EXPECT_EQ(stayedOpen, !replace);
        EXPECT_EQ(chosen, replace ? std::optional(Path("old.tif")) : std::nullopt);
    }
}

// A split names its files after the name chosen and asks about them
// itself: the dialog takes an existing name without a question.
TEST_F(QtFileDialogs, ASaveOfANameThatIsNotWrittenAsksNothing)
{
    Touch("doc.tif");
    WhenShown<QFileDialog>([&](QFileDialog& dialog) { TypeAndAccept(dialog, m_folder.path(), "doc"); });
    CUserDialogs::FileRequest request { "TIF Files(*.tif)|*.tif||", ".tif", {} };
    request.askBeforeReplacing = false;
    EXPECT_EQ(m_dialogs.SaveFile(request), Path("doc.tif"));
}

TEST_F(QtFileDialogs, AMessageShowsItsDetailBelowTheText)
{
    QString text;
    QString detail;
    WhenShown<QMessageBox>([&](QMessageBox& box) {
        text = box.text();
        detail = box.informativeText();
        box.button(QMessageBox::Ok)->click();
    });
    m_dialogs.MessageBox(
        "Open failed", CUserDialogs::Buttons::Ok, CUserDialogs::Icon::Stop, "Blue.zip: damaged archive");
    EXPECT_EQ(text, "Open failed");
    EXPECT_EQ(detail, "Blue.zip: damaged archive");
}

TEST_F(QtFileDialogs, AnOpenTakesOnlyAFileThatExists)
{
    Touch("there.png");
    bool warned = false;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        WhenShown<QMessageBox>([&](QMessageBox& box) {
            warned = true;
            box.accept();
        });
        TypeAndAccept(dialog, m_folder.path(), "missing.png");
        EXPECT_TRUE(dialog.isVisible()) << "a missing file was taken";
        TypeAndAccept(dialog, m_folder.path(), "there.png");
    });
    EXPECT_EQ(m_dialogs.OpenFile({ "PNG (*.png)|*.png||", {}, {} }), Path("there.png"));
    EXPECT_TRUE(warned);
}

TEST_F(QtFileDialogs, AnOpenOfManyGivesEveryFileChosen)
{
    Touch("a.avi");
    Touch("b.wmv");
    WhenShown<QFileDialog>([&](QFileDialog& dialog) { TypeAndAccept(dialog, m_folder.path(), "\"a.avi\" \"b.wmv\""); });
    const std::vector<std::string> chosen
        = m_dialogs.OpenFiles({ "All Video Files(*.wmv, *mp4, *avi)|*.wmv;*.mp4;*.avi||", {}, {} });
    EXPECT_EQ(chosen, (std::vector { Path("a.avi"), Path("b.wmv") }));
}

TEST_F(QtFileDialogs, TheDialogShowsTheFiltersTheInitialNameAndTheFolderAsked)
{
    QStringList filters;
    QString name;
    QString folder;
    QFileDialog::Options options;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        filters = dialog.nameFilters();
        name = dialog.findChild<QLineEdit*>("fileNameEdit")->text();
        folder = dialog.directory().absolutePath();
        options = dialog.options();
        dialog.reject();
    });
    CUserDialogs::FileRequest request { "All File(*.*)|*.*|PNG (*.png)|*.png||", "PNG", "New Name" };
    request.folder = QFile::encodeName(m_folder.path()).toStdString();
    EXPECT_EQ(m_dialogs.SaveFile(request), std::nullopt);
    EXPECT_EQ(filters, (QStringList { "All File(*.*) (*)", "PNG (*.png) (*.png)" }));
    EXPECT_EQ(name, "New Name");
    EXPECT_EQ(folder, QDir(m_folder.path()).absolutePath());
    // The descriptions show as they are written, without the patterns Qt
    // adds, in the same dialog on every desktop.
    EXPECT_TRUE(options.testFlag(QFileDialog::HideNameFilterDetails));
    EXPECT_TRUE(options.testFlag(QFileDialog::DontUseNativeDialog));
}

} // namespace
