// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/viewer/support/BoundedRun.h"
#include "tests/viewer/support/TestImages.h"

#include "viewer/engines/MagickRuntime.h"
#include "viewer/save/MagickEncoder.h"

#include <Magick++.h>
#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace TestImages;

class SaveMemory : public testing::Test {
protected:
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    QStringList FolderEntries() const { return QDir(m_folder.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir m_folder;
};

// A small icon saved at sizes whose pixels, copies and encoder buffers
// would pass 1 GiB, each in a process limited to 1.5 GiB above its start:
// the save ends by itself, refused with "Save fail!"'s reason and the old
// file untouched, or saved within the limit. ImageMagick's formats used to
// abort the whole process at 11600 x 11600 when its pixel cache was
// refused; PDF took 3 GB for 16000 x 16000 and now writes in bands, as TIFF.
TEST_F(SaveMemory, SavesTooLargeForMemoryFailCleanlyAndLeaveTheTarget)
{
    ASSERT_TRUE(Quadrants(64, 64).save(Path("icon.png"), "png"));
    struct Case {
        const char* format;
        int side;
        const char* outcome;
    } const cases[] = { { "RAS", 11600, "refused" }, { "PCX", 11600, "refused" }, { "GIF", 11600, "refused" },
        { "JP2", 11600, "refused" }, { "JPC", 8000, "refused" }, { "WBMP", 9000, "refused" },
        { "Bmp", 16000, "refused" }, { "PNG", 16000, "refused" }, { "JPG", 12000, "refused" }, { "RAS", 7000, "saved" },
        { "PDF", 16000, "saved" }, { "TIF", 12000, "saved" } };
    const QByteArray precious("precious contents");
    for (const Case& c : cases) {
        const QString name = QStringLiteral("%1-%2.out").arg(c.format).arg(c.side);
        WriteBytes(Path(name), precious);
        const QStringList before = FolderEntries();
        const QString side = QString::number(c.side);
        const BoundedOutcome outcome = RunBounded(1536, { "save", Path("icon.png"), c.format, side, side, Path(name) });
        EXPECT_TRUE(outcome.cleanExit) << c.format << " " << c.side << ": " << outcome.output.toStdString();
        EXPECT_TRUE(outcome.output.startsWith(QLatin1String(c.outcome)))
            << c.format << " " << c.side << ": " << outcome.output.toStdString();
        EXPECT_EQ(FolderEntries(), before) << c.format << " " << c.side;
        if (QLatin1String(c.outcome) == QLatin1String("refused")) {
            EXPECT_EQ(ReadBytes(Path(name)), precious) << c.format << " " << c.side;
        } else {
            EXPECT_GT(ReadBytes(Path(name)).size(), precious.size()) << c.format << " " << c.side;
        }
    }
}

// A page that is already whole.
class CImageRows final : public CPageRows {
public:
    explicit CImageRows(QImage image)
        : m_image(std::move(image))
    {
    }
    QSize Size() const override { return m_image.size(); }
    bool HasAlpha() const override { return false; }
    QImage Rows(int top, int count, QString&) override { return m_image.copy(0, top, m_image.width(), count); }

private:
    QImage m_image;
};

// Whatever size reaches the ImageMagick encoder, a pixel cache that the
// resource limits refuse is a failure with a reason, not an abort: shown
// with the area limit lowered for a moment.
TEST_F(SaveMemory, ImageMagickNeverGetsAnImageItsLimitsRefuse)
{
    MagickRuntime::Ensure();
    const MagickCore::MagickSizeType area = MagickCore::GetMagickResourceLimit(MagickCore::AreaResource);
    MagickCore::SetMagickResourceLimit(MagickCore::AreaResource, 100 * 100);
    const QImage page = Quadrants(120, 100);
    const CImageEncoder::PageProvider provide = [&page](int, QString&) { return std::make_unique<CImageRows>(page); };
    for (const SaveFormat format : { SaveFormat::Ras, SaveFormat::Gif, SaveFormat::Jp2 }) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QString error;
        EXPECT_FALSE(CMagickEncoder(format).Encode(1, provide, out, error));
        EXPECT_TRUE(error.contains("120 x 100")) << error.toStdString();
        EXPECT_EQ(out.size(), 0);
    }
    MagickCore::SetMagickResourceLimit(MagickCore::AreaResource, area);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QString error;
    EXPECT_TRUE(CMagickEncoder(SaveFormat::Ras).Encode(1, provide, out, error)) << error.toStdString();
}

} // namespace
