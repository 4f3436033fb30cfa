// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/GifDecoder.h"

#include "base/ByteCursor.h"
#include "viewer/engines/DecodeLimits.h"
#include "viewer/engines/GifLzwStream.h"

#include <algorithm>

namespace {

// Block introducers and the graphic control label of the GIF format.
constexpr int kExtension = 0x21;
constexpr int kPicture = 0x2C;
constexpr int kTrailer = 0x3B;
constexpr int kGraphicControl = 0xF9;

} // namespace

// The path is kept so that Start can open the file again for each pass.
CGifDecoder::CGifDecoder(std::filesystem::path path, std::unique_ptr<CInputFile> file)
    : m_path(std::move(path))
    , m_file(std::move(file))
{
}

// A decoder is returned only once the headers up to the first picture have parsed; otherwise
// `error` says why.
std::unique_ptr<CGifDecoder> CGifDecoder::Open(const std::filesystem::path& path, std::string& error)
{
    std::unique_ptr<CInputFile> file = CInputFile::Open(path, error);
    if (!file)
        return nullptr;
    std::unique_ptr<CGifDecoder> decoder(new CGifDecoder(path, std::move(file)));
    error = decoder->ParseHeaders();
    if (!error.empty())
        return nullptr;
    return decoder;
}

std::string CGifDecoder::ParseHeaders()
{
    // Signature, version, width, height, flags, background colour and aspect ratio.
    uint8_t screen[13];
    if (!m_file->Read(screen, sizeof screen))
        return "the file ends inside the GIF header";
    CByteCursor screenCursor(screen);
    const std::span<const uint8_t> signature = screenCursor.Take(3);
    if (!std::equal(signature.begin(), signature.end(), "GIF"))
        return "the file does not start with a GIF header";
    screenCursor.Take(3); // the version
    // The width goes through a local so that the two reads happen in file order.
    const int canvasWidth = screenCursor.U16();
    m_canvas = { canvasWidth, screenCursor.U16() };
    const int screenFlags = screenCursor.U8();
    // The canvas is checked before anything is sized by it.
    if (!DecodeLimits::FitsStreamedPage(m_canvas.width, m_canvas.height))
        return DecodeLimits::SizeError(m_canvas.width, m_canvas.height);
    const auto readPalette = [this](int flags) {
        // The low three bits give the table's size: 0 gives 2 entries, 7 gives 256, which the
        // buffer holds at most.
        const int entries = 2 << (flags & 7);
        uint8_t colours[3 * 256];
        if (!m_file->Read(colours, static_cast<size_t>(entries) * 3))
            return false;
        // Indices past a short table come out opaque black.
        m_palette.fill(0xFF000000);
        CByteCursor cursor(std::span(colours, static_cast<size_t>(entries) * 3));
        for (int i = 0; i < entries; ++i) {
            const uint32_t red = cursor.U8();
            const uint32_t green = cursor.U8();
            // Red and green go through locals so the cursor is read in order; the pixel is
            // 0xFFRRGGBB.
            m_palette[static_cast<size_t>(i)] = 0xFF000000 | red << 16 | green << 8 | cursor.U8();
        }
        return true;
    };
    // A picture's own table later replaces the screen's.
    bool hasPalette = (screenFlags & 0x80) != 0;
    if (hasPalette && !readPalette(screenFlags))
        return "the file ends inside the GIF's colour table";
    // The last graphic control block before the picture decides; it is applied only once the
    // picture's table is known.
    int transparent = -1;
    for (;;) {
        const int block = m_file->Byte();
        if (block == kExtension) {
            const int label = m_file->Byte();
            // Sub-blocks up to an empty one; a graphic control block names
            // the transparent colour.
            for (int size = m_file->Byte(); size > 0; size = m_file->Byte()) {
                uint8_t data[255];
                if (!m_file->Read(data, static_cast<size_t>(size)))
                    return "the file ends inside a GIF extension";
                // A graphic control block needs its flags, a two-byte delay and the colour index.
                if (label != kGraphicControl || size < 4)
                    continue;
                CByteCursor control(std::span(data, static_cast<size_t>(size)));
                const int flags = control.U8();
                control.U16(); // the delay
                if (flags & 1)
                    transparent = control.U8();
            }
            continue;
        }
        if (block == kTrailer)
            return "the GIF holds no picture";
        if (block != kPicture)
            return block < 0 ? "the file ends before the GIF's first picture"
                             : "the GIF data is damaged before its first picture";
        uint8_t descriptor[9];
        if (!m_file->Read(descriptor, sizeof descriptor))
            return "the file ends inside the GIF's first picture";
        CByteCursor descriptorCursor(descriptor);
        const int left = descriptorCursor.U16();
        const int top = descriptorCursor.U16();
        const int width = descriptorCursor.U16();
        const int height = descriptorCursor.U16();
        // The picture's place on the canvas; it is not clipped here, ReadRow cuts its right edge.
        m_picture = { left, top, width, height };
        const int pictureFlags = descriptorCursor.U8();
        m_interlaced = (pictureFlags & 0x40) != 0;
        if (pictureFlags & 0x80) {
            if (!readPalette(pictureFlags))
                return "the file ends inside the GIF picture's colour table";
            hasPalette = true;
        }
        if (!hasPalette)
            return "the GIF has no colour table";
        // The index is one byte, so it always lies within the 256 entries.
        if (transparent >= 0)
            m_palette[static_cast<size_t>(transparent)] = 0;
        m_minimumCodeSize = m_file->Byte();
        if (m_minimumCodeSize < 2 || m_minimumCodeSize > 8)
            return "the GIF declares an LZW code size of " + std::to_string(m_minimumCodeSize);
        // Where the LZW data starts, which Start seeks back to for each pass.
        m_dataOffset = m_file->Position();
        return {};
    }
}

int CGifDecoder::PassOf(int row) const
{
    if (!m_interlaced)
        return 0;
    // Pass 0 takes rows 0, 8, 16 and so on, pass 1 rows 4, 12 and so on, pass 2 rows 2, 6, 10 and
    // so on, and pass 3 the odd rows: row 6 gives 6 % 8 = 6, 6 % 4 = 2, so pass 2.
    return row % 8 == 0 ? 0 : row % 8 == 4 ? 1 : row % 4 == 2 ? 2 : 3;
}

// One stream per pass lets rows be handed out top to bottom although an interlaced file stores
// them pass after pass.
bool CGifDecoder::Start(std::string& error)
{
    m_nextRow = 0;
    m_indices.resize(static_cast<size_t>(m_picture.width));
    m_streams.resize(m_interlaced ? 4 : 1);
    for (int pass = 0; pass < static_cast<int>(m_streams.size()); ++pass) {
        std::unique_ptr<CInputFile> file = CInputFile::Open(m_path, error);
        if (!file || !file->Seek(m_dataOffset)) {
            error = "the file cannot be read";
            return false;
        }
        CGifLzwStream& stream = m_streams[static_cast<size_t>(pass)];
        stream.Start(std::move(file), m_minimumCodeSize);
        // Each pass's stream passes over the rows of the passes before it.
        for (int row = 0; row < m_picture.height; ++row) {
            // Rows of earlier passes are decoded into the row buffer and dropped, leaving each
            // stream at the start of its own pass.
            if (PassOf(row) < pass && stream.Read(m_indices.data(), m_picture.width, error) < 0)
                return false;
        }
    }
    return true;
}

bool CGifDecoder::ReadRow(uint32_t* pixels, std::string& error)
{
    // Start must have run; rows come once each, from the top of the canvas.
    if (m_nextRow >= m_canvas.height) {
        error = "the page has no more rows";
        return false;
    }
    // Rows and columns the picture does not cover stay transparent black.
    std::fill(pixels, pixels + m_canvas.width, 0);
    const int row = m_nextRow++;
    if (row < m_picture.y || row >= m_picture.Bottom())
        return true;
    // A picture whose data ends early leaves the rest of it transparent.
    const int decoded
        = m_streams[static_cast<size_t>(PassOf(row - m_picture.y))].Read(m_indices.data(), m_picture.width, error);
    if (decoded < 0) {
        // The row in the message counts from 1.
        error += " (row " + std::to_string(row + 1) + " of " + std::to_string(m_canvas.height) + ")";
        return false;
    }
    // A picture reaching past the canvas's right edge is cut: a canvas 100 wide with the picture
    // at x = 90 keeps 10 pixels of it.
    const int end = std::min(decoded, m_canvas.width - m_picture.x);
    for (int x = 0; x < end; ++x)
        pixels[m_picture.x + x] = m_palette[m_indices[static_cast<size_t>(x)]];
    return true;
}
