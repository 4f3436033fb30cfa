// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/MagickStreamPage.h"

#include "viewer/engines/BoxDownsampler.h"
#include "viewer/engines/MagickRuntime.h"
#include "viewer/engines/PremultipliedPixel.h"
#include "viewer/engines/RowShrinking.h"

#include <algorithm>
#include <vector>

namespace {

using MagickCore::Quantum; // which ImageMagick's QuantumRange names

// What the row handler works with: ImageMagick hands it the image being
// read, whose client data points here.
struct RowSink {
    CBoxDownsampler& shrink;
    std::vector<uint32_t> row;
    int next = 0; // stored row that arrives next
    bool wrongWidth = false;
};

uint32_t Premultiplied(const MagickCore::PixelPacket& pixel, bool alpha)
{
    return PremultipliedPixel(MagickCore::ScaleQuantumToChar(pixel.red), MagickCore::ScaleQuantumToChar(pixel.green),
        MagickCore::ScaleQuantumToChar(pixel.blue),
        alpha ? MagickCore::ScaleQuantumToChar(QuantumRange - pixel.opacity) : 255);
}

// One decoded row into 0xAARRGGBB: palette images (colour-mapped TGA and
// Sun raster) carry only their indexes in the row, the others their colours.
void ConvertRow(const MagickCore::Image* image, const MagickCore::PixelPacket* pixels, std::vector<uint32_t>& row)
{
    const bool alpha = image->matte != MagickCore::MagickFalse;
    const MagickCore::IndexPacket* indexes = MagickCore::GetVirtualIndexQueue(image);
    if (image->storage_class == MagickCore::PseudoClass && image->colormap && image->colors > 0 && indexes) {
        for (size_t x = 0; x < row.size(); ++x)
            row[x] = Premultiplied(image->colormap[std::min<size_t>(indexes[x], image->colors - 1)], alpha);
        return;
    }
    for (size_t x = 0; x < row.size(); ++x)
        row[x] = Premultiplied(pixels[x], alpha);
}

// Called by ImageMagick for each row in the order the file stores them.
// Rows the view does not need are passed over, but the read goes on to the
// end: a coder told to stop early fails on its way out, and some (WBMP)
// then free their rows twice.
size_t TakeRow(const MagickCore::Image* image, const void* pixels, const size_t columns)
{
    auto& sink = *static_cast<RowSink*>(image->client_data);
    if (columns != sink.row.size())
        sink.wrongWidth = true;
    const int stored = sink.next++;
    if (!sink.wrongWidth && stored >= sink.shrink.FirstSourceRow() && stored < sink.shrink.EndSourceRow()) {
        ConvertRow(image, static_cast<const MagickCore::PixelPacket*>(pixels), sink.row);
        sink.shrink.AddRow(sink.row.data());
    }
    return columns;
}

} // namespace

CMagickStreamPage::CMagickStreamPage(
    std::unique_ptr<QFile> file, std::span<const uchar> bytes, const MagickCoder& coder, PixelSize size, RowOrder order)
    : m_file(std::move(file))
    , m_bytes(bytes)
    , m_coder(coder)
    , m_size(size)
    , m_bottomUp(order == RowOrder::BottomUp)
{
}

bool CMagickStreamPage::Shrink(PixelSize target, PixelRect clip, std::span<uint32_t> output, std::string& error)
{
    const PixelRect bounded = clip.Intersected({ 0, 0, target.width, target.height });
    if (bounded.IsEmpty() || output.size() < static_cast<size_t>(bounded.Size().Area())) {
        error = "nothing of the page is asked for";
        return false;
    }
    MagickRuntime::Ensure();
    CBoxDownsampler shrink(m_size, target, RowShrinking::StoredClip(target, bounded, m_bottomUp), output);
    RowSink sink { shrink, std::vector<uint32_t>(static_cast<size_t>(m_size.width)) };
    const MagickHandles::ImageInfo info = MagickCoders::ReadInfo(m_coder, m_bytes.data(), m_bytes.size());
    info->client_data = &sink;
    const MagickHandles::Exception exception = MagickHandles::MakeException();
    const MagickCore::MagickSizeType counted = MagickCore::GetMagickResource(MagickCore::MemoryResource);
    MagickHandles::ImageList(MagickCore::ReadStream(info.get(), &TakeRow, exception.get())).reset();
    // ImageMagick 6 counts a stream read's pixels (8 bytes each) against its
    // memory resource and never gives them back: without this, each view of
    // the page would bring the next one closer to "cache resources
    // exhausted".
    const MagickCore::MagickSizeType kept = MagickCore::GetMagickResource(MagickCore::MemoryResource);
    if (kept > counted)
        MagickCore::RelinquishMagickResource(MagickCore::MemoryResource, kept - counted);
    if (!shrink.IsComplete()) {
        if (sink.wrongWidth)
            error = "the " + std::string(m_coder.title) + " data is damaged: its rows are not as wide as the image";
        else if (exception->severity >= MagickCore::ErrorException)
            error = MagickCoders::Failure(m_coder, *exception);
        else
            error = "the file ends before its pixels";
        return false;
    }
    if (m_bottomUp)
        RowShrinking::TurnUpright(output, bounded.width, bounded.height);
    return true;
}
