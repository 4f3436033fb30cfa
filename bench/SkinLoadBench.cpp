// SPDX-License-Identifier: GPL-3.0-or-later
// How long a skin load takes: each bundled skin, its largest part for big
// backgrounds (cutting the window shape out of the background), reading big
// descriptions and finding the files that many fields name.
//
//   build/bin/skin-load-bench [--benchmark_filter=...]

#include "skin/SkinDialog.h"
#include "skin/description/IniFile.h"
#include "skin/description/SkinPath.h"
#include "skin/painting/SkinPainting.h"
#include "skin/painting/WindowRegion.h"
#include "zip/ZipReader.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr COLORREF kMagenta = MakeColorRef(255, 0, 255);

// A full-HD background with rounded corners and an edge that wanders by a
// few pixels on every row, so that no two rows share their runs.
QImage RaggedBackground(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(60, 30, 120));
    std::mt19937 random(1);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const int left = static_cast<int>(random() % 6);
        const int right = static_cast<int>(random() % 6);
        for (int x = 0; x < left; ++x)
            row[x] = qRgb(255, 0, 255);
        for (int x = width - right; x < width; ++x)
            row[x] = qRgb(255, 0, 255);
        // A few holes inside, as a skin with cut-out decorations has.
        if (y % 97 == 0) {
            for (int x = width / 3; x < width / 3 + 40; ++x)
                row[x] = qRgb(255, 0, 255);
        }
    }
    return image;
}

// The most ragged background there is: every other pixel cut out.
QImage Checkerboard(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = (x + y) % 2 ? qRgb(255, 0, 255) : qRgb(60, 30, 120);
    }
    return image;
}

void BM_WindowShape(benchmark::State& state)
{
    const QImage image = RaggedBackground(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        const WindowShape shape = BuildWindowShape(reinterpret_cast<const std::uint32_t*>(image.constBits()),
            image.width(), image.height(), image.bytesPerLine() / 4, kMagenta);
        benchmark::DoNotOptimize(shape.rects.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_WindowShape)->Args({ 820, 600 })->Args({ 1920, 1080 })->Unit(benchmark::kMillisecond);

void BM_ShapeRegion(benchmark::State& state)
{
    const QImage image = RaggedBackground(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildShapeRegion(image, kMagenta));
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_ShapeRegion)->Args({ 820, 600 })->Args({ 1920, 1080 })->Unit(benchmark::kMillisecond);

// The shape as one region operation per cut-out pixel, for comparison. Its
// cost grows with every pixel cut, so it runs only a few times.
void BM_PerPixelRegion(benchmark::State& state)
{
    const QImage image = RaggedBackground(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        QRegion region(image.rect());
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF00FF)
                    region = region.xored(QRegion(x, y, 1, 1));
            }
        }
        benchmark::DoNotOptimize(region);
    }
}
BENCHMARK(BM_PerPixelRegion)->Args({ 480, 270 })->Args({ 1920, 1080 })->Iterations(3)->Unit(benchmark::kMillisecond);

// A whole LoadSkin on a description with the given background.
void BM_LoadSkin(benchmark::State& state, const QString& iniPath)
{
    CSkinDialog dialog;
    dialog.SetIniPath(iniPath.toStdString());
    for (auto _ : state)
        dialog.LoadSkin();
}

// A full repaint of the window of a skin: the background, the icon and
// every control, as a first show or a skin switch paints them.
void BM_Repaint(benchmark::State& state, const QString& iniPath)
{
    CSkinDialog dialog;
    dialog.SetIniPath(iniPath.toStdString());
    dialog.LoadSkin();
    QPixmap window(dialog.size());
    for (auto _ : state)
        dialog.render(&window);
}

// A description with the text controls a viewer's window has: edit boxes,
// labels that say what each holds, a caption and two sliders.
std::string TextControls()
{
    std::string labels = "[LABELINFO]\n7=LABEL_TIME,10,580,200,598,--:--,Verdana,8,0xFFFF00\n";
    std::string edits = "[EDITBOXINFO]\n";
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        const std::string edges = std::to_string(40 + i * 30) + ",";
        labels += n + "=LABEL_" + n + ",620," + edges + "700," + std::to_string(60 + i * 30) + ",Field " + n
            + ",Arial,8,0xFFFFFF\n";
        edits += n + "=EDIT_" + n + ",705," + edges + "810," + std::to_string(58 + i * 30)
            + ",0xFFFFFF,0x000000,0x808080,TRUE\n";
    }
    return "[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n"
           "[CAPTION]\nCAPTION=x,10,5,400,25,Skin Viewer,Tahoma,10,0xFFFFFF\n"
           "[SLIDERINFO]\n1=SLIDER_PROGRESS,Channel.bmp,Thumb.bmp,Thumb.bmp,10,560,0,0,H,0,\n"
           "2=SLIDER_VOLUME,Channel.bmp,Thumb.bmp,Thumb.bmp,300,560,0,0,H,3600,Volume\n"
        + labels + edits;
}

// A description of `sections` small sections after the background's.
std::string ManySections(int sections)
{
    std::string text = "[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n";
    for (int i = 0; i < sections; ++i)
        text += "[SECTION" + std::to_string(i) + "]\nNAME=value\n";
    return text;
}

// A description whose BUTTONINFO section holds entries up to `bytes` long.
std::string ManyButtons(std::size_t bytes)
{
    std::string text = "[Screen]\nMain=Back.bmp\n[BUTTONINFO]\n";
    for (int i = 1; text.size() < bytes; ++i) {
        const std::string n = std::to_string(i);
        text += n + "=BUTTON_" + n + ",Buttons\\Play.bmp,10,20,74,52,Button " + n + ",TRUE\n";
    }
    return text;
}

// A numbered section read the way every control section reader reads it:
// its key names, then one lookup per key number.
void BM_NumberedSectionScan(benchmark::State& state, const QString& iniPath)
{
    for (auto _ : state) {
        const CIniFile ini(iniPath.toStdString());
        std::vector<std::string> names;
        ini.GetKeyNames("BUTTONINFO", names);
        std::size_t found = 0;
        for (std::size_t i = 0; i < names.size(); ++i)
            found += !ini.GetString("BUTTONINFO", std::to_string(i + 1), "").empty();
        benchmark::DoNotOptimize(found);
    }
}

// Many file fields of one skin, each in another letter case than its file,
// as a description made on Windows may write them: with every folder listed
// once, each field costs a lookup, not a walk through the folder.
void BM_ResolveFileFields(benchmark::State& state, const std::string& folder, int files)
{
    for (auto _ : state) {
        CSkinFolder skin(folder);
        for (int i = 0; i < files; ++i)
            benchmark::DoNotOptimize(skin.Resolve("BUTTONS\\PLAY" + std::to_string(i) + ".BMP"));
    }
    state.SetItemsProcessed(state.iterations() * files);
}

void WriteText(const QString& path, const std::string& text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.data(), static_cast<qint64>(text.size()));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // Every bundled skin, unpacked once as start-up unpacks it: the default
    // package, then the eight for switching.
    const char* const bundled[] = { "Purple.skn", "Orange.zip", "Black.zip", "Purple.zip", "Blue.zip", "Red.zip",
        "Gray.zip", "Pink.zip", "Deluxe.zip" };
    std::vector<std::unique_ptr<QTemporaryDir>> unpacked;
    for (const char* name : bundled) {
        unpacked.push_back(std::make_unique<QTemporaryDir>());
        const QTemporaryDir& folder = *unpacked.back();
        CZipReader package;
        try {
            package.Open((QCoreApplication::applicationDirPath() + "/" + name).toStdString());
            for (int i = 0; i < package.GetEntryCount(); ++i)
                package.ExtractEntry(static_cast<std::uint32_t>(i), folder.path().toStdString());
            package.Close();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s: %s\n", name, e.what());
            continue;
        }
        const std::string label = std::string("/") + name;
        benchmark::RegisterBenchmark(("BM_LoadSkin" + label).c_str(), BM_LoadSkin, folder.filePath("Skin.ini"))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Repaint" + label).c_str(), BM_Repaint, folder.filePath("Skin.ini"))
            ->Unit(benchmark::kMillisecond);
    }

    QTemporaryDir texts;
    RaggedBackground(820, 600).save(texts.filePath("Back.bmp"), "BMP");
    QImage channel(260, 6, QImage::Format_RGB32);
    channel.fill(qRgb(200, 160, 255));
    channel.save(texts.filePath("Channel.bmp"), "BMP");
    QImage thumb(12, 18, QImage::Format_RGB32);
    thumb.fill(qRgb(255, 0, 255));
    QPainter(&thumb).fillRect(2, 0, 8, 18, qRgb(250, 250, 250));
    thumb.save(texts.filePath("Thumb.bmp"), "BMP");
    WriteText(texts.filePath("Skin.ini"), TextControls());
    benchmark::RegisterBenchmark("BM_LoadSkin/TextControls", BM_LoadSkin, texts.filePath("Skin.ini"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_Repaint/TextControls", BM_Repaint, texts.filePath("Skin.ini"))
        ->Unit(benchmark::kMillisecond);

    QTemporaryDir big;
    RaggedBackground(1920, 1080).convertToFormat(QImage::Format_RGB888).save(big.filePath("Back.bmp"), "BMP");
    QFile ini(big.filePath("Skin.ini"));
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n[CONTROL]\nCONTROL=20,20,1900,1060\n");
    ini.close();
    benchmark::RegisterBenchmark("BM_LoadSkin/Ragged1920x1080", BM_LoadSkin, big.filePath("Skin.ini"))
        ->Unit(benchmark::kMillisecond);

    QTemporaryDir checkerboard;
    Checkerboard(3840, 2160).convertToFormat(QImage::Format_RGB888).save(checkerboard.filePath("Back.bmp"), "BMP");
    WriteText(checkerboard.filePath("Skin.ini"), "[Screen]\nMain=Back.bmp\n[TRANSPARENT]\nCOLOR=0xFF00FF\n");
    benchmark::RegisterBenchmark("BM_LoadSkin/Checkerboard3840x2160", BM_LoadSkin, checkerboard.filePath("Skin.ini"))
        ->Unit(benchmark::kMillisecond);

    // Big descriptions over a small background: what they cost is reading.
    QTemporaryDir descriptions;
    QImage small(64, 64, QImage::Format_RGB32);
    small.fill(qRgb(60, 30, 120));
    small.save(descriptions.filePath("Back.bmp"), "BMP");
    WriteText(descriptions.filePath("Sections.ini"), ManySections(100000));
    WriteText(descriptions.filePath("Buttons.ini"), ManyButtons(1 << 20));
    benchmark::RegisterBenchmark("BM_LoadSkin/100000Sections", BM_LoadSkin, descriptions.filePath("Sections.ini"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_LoadSkin/1MBButtonInfo", BM_LoadSkin, descriptions.filePath("Buttons.ini"))
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        "BM_NumberedSectionScan/1MBButtonInfo", BM_NumberedSectionScan, descriptions.filePath("Buttons.ini"))
        ->Unit(benchmark::kMillisecond);

    constexpr int kFieldFiles = 20000;
    QTemporaryDir manyFiles;
    QDir().mkpath(manyFiles.filePath("Buttons"));
    for (int i = 0; i < kFieldFiles; ++i)
        WriteText(manyFiles.filePath(QString("Buttons/Play%1.bmp").arg(i)), "");
    benchmark::RegisterBenchmark(
        "BM_ResolveFileFields/20000", BM_ResolveFileFields, manyFiles.path().toStdString() + "/", kFieldFiles)
        ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
