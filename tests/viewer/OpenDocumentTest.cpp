// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/viewer/support/TestImages.h"

#include "base/QtFilePath.h"
#include "viewer/OpenDocument.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace TestImages;

// Each test gets a fresh temporary folder and a fresh document, so files written by one test are
// never seen by another.
class OpenDocument : public testing::Test {
protected:
    // Gives the full path of a file in the temporary folder; File turns the same path into the
    // std::filesystem::path that COpenDocument takes.
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    std::filesystem::path File(const QString& name) const { return QtFilePath::FromQt(Path(name)); }

    QTemporaryDir m_folder;
    COpenDocument m_document;
};

TEST_F(OpenDocument, ChoosesOnlyPagesOfTheFileAndKeepsTheFileOpenForThem)
{
    // Five pages of differing sizes and compressions, the first 64 x 48.
    const QString five = Path("five.tif");
    WriteTiff(five, FivePages());
    const COpenDocument::Outcome opened = m_document.Open(File("five.tif"));
    EXPECT_TRUE(opened.replaced && opened.chosen && opened.error.isEmpty());
    EXPECT_EQ(m_document.PageIndex(), 0);
    EXPECT_EQ(m_document.PageCount(), 5);
    EXPECT_EQ(m_document.PageSize(), (PixelSize { FivePages()[0].width, FivePages()[0].height }));

    // Another page of the same unchanged file keeps its engine, and with it
    // what the view has rendered of it.
    const COpenDocument::Outcome third = m_document.ShowPage(File("five.tif"), 3);
    EXPECT_FALSE(third.replaced);
    EXPECT_TRUE(third.chosen && third.error.isEmpty());
    EXPECT_EQ(m_document.PageIndex(), 2);

    // 0 lies below the first page and 6 past the fifth; -1 and 32767 test the far ends of the
    // range. Each must fail without moving off index 2.
    for (const int wrong : { 0, 6, -1, 32767 }) {
        const COpenDocument::Outcome outcome = m_document.ShowPage(File("five.tif"), wrong);
        EXPECT_FALSE(outcome.replaced || outcome.chosen) << wrong;
        EXPECT_FALSE(outcome.error.isEmpty()) << wrong;
        EXPECT_EQ(m_document.PageIndex(), 2) << wrong;
    }

    // A wrong page of another file leaves the open one as it was.
    const QString other = Path("other.png");
    ASSERT_TRUE(Quadrants(10, 10).save(other, "png"));
    // other.png has a single page, so page 2 is out of range.
    const COpenDocument::Outcome wrongOther = m_document.ShowPage(File("other.png"), 2);
    EXPECT_FALSE(wrongOther.replaced || wrongOther.chosen || wrongOther.error.isEmpty());
    EXPECT_EQ(m_document.Path(), File("five.tif"));
    EXPECT_EQ(m_document.PageCount(), 5);
    EXPECT_EQ(m_document.PageIndex(), 2);

    // Page 1 of a different file replaces the open document.
    const COpenDocument::Outcome otherPage = m_document.ShowPage(File("other.png"), 1);
    EXPECT_TRUE(otherPage.replaced && otherPage.chosen && otherPage.error.isEmpty());
    EXPECT_EQ(m_document.PageCount(), 1);
    EXPECT_EQ(m_document.PageSize(), (PixelSize { 10, 10 }));
}

TEST_F(OpenDocument, AFileChangedOnDiskIsTakenAnewEvenForAWrongPage)
{
    const QString doc = Path("doc.tif");
    WriteTiff(doc, FivePages());
    m_document.Open(File("doc.tif"));
    ASSERT_TRUE(m_document.ShowPage(File("doc.tif"), 4).chosen);

    // The same path now holds two pages, 30 x 30 and 20 x 20, so the document must notice the
    // rewrite on the next ShowPage.
    WriteTiff(doc, { { 30, 30, COMPRESSION_NONE }, { 20, 20, COMPRESSION_NONE } });
    // Page 4 is gone with the change: the new file is open on its last page.
    const COpenDocument::Outcome outcome = m_document.ShowPage(File("doc.tif"), 4);
    EXPECT_TRUE(outcome.replaced && outcome.chosen);
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_EQ(m_document.PageCount(), 2);
    EXPECT_EQ(m_document.PageIndex(), 1);
    EXPECT_EQ(m_document.PageSize(), (PixelSize { 20, 20 }));

    // With a single 40 x 40 page, page 1 is valid, yet the document is still replaced because the
    // file changed.
    WriteTiff(doc, { { 40, 40, COMPRESSION_NONE } });
    EXPECT_TRUE(m_document.ShowPage(File("doc.tif"), 1).replaced);
    EXPECT_EQ(m_document.PageSize(), (PixelSize { 40, 40 }));
}

TEST_F(OpenDocument, AFileThatCannotBeOpenedLeavesNoPagesAndSaysWhy)
{
    ASSERT_TRUE(Quadrants(40, 40).save(Path("good.png"), "png"));
    // The first 30 bytes of a valid PNG make a file that exists but cannot be decoded.
    WriteBytes(Path("broken.png"), ReadBytes(Path("good.png")).left(30));
    const struct {
        const char* name;
        ViewerErrorKind kind;
    } cases[] = { { "missing.tif", ViewerErrorKind::Missing }, { "broken.png", ViewerErrorKind::Damaged } };
    for (const auto& [name, kind] : cases) {
        SCOPED_TRACE(name);
        // good.png is reopened first, so each failure has to replace a document that has a page.
        ASSERT_TRUE(m_document.Open(File("good.png")).chosen);
        const COpenDocument::Outcome outcome = m_document.Open(File(name));
        EXPECT_TRUE(outcome.replaced && outcome.unreadable);
        EXPECT_FALSE(outcome.chosen);
        EXPECT_EQ(outcome.kind, kind);
        // The message must name the file that failed.
        EXPECT_TRUE(outcome.error.contains(QLatin1String(name))) << outcome.error.toStdString();
        EXPECT_FALSE(m_document.HasPage());
        EXPECT_EQ(m_document.PageCount(), 0);
        EXPECT_TRUE(m_document.PageSize().IsEmpty());
        // Asked again, the file is tried again.
        EXPECT_TRUE(m_document.ShowPage(File(name), 1).unreadable);
    }
    // An empty path also replaces the document and leaves nothing open.
    EXPECT_TRUE(m_document.Open({}).replaced);
    EXPECT_FALSE(m_document.HasPage());
    EXPECT_TRUE(m_document.Path().empty());
    EXPECT_FALSE(m_document.ShowPage({}, 1).error.isEmpty());
}

} // namespace
