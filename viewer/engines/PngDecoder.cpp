// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/PngDecoder.h"

#include "viewer/engines/PngStream.h"
#include "viewer/engines/PremultipliedPixel.h"

#include <algorithm>
#include <cstring>

namespace {

// Adam7 always has seven passes; an image without interlacing uses a single stream instead.
constexpr int kPasses = 7;

// libpng's BGRA bytes to premultiplied 0xAARRGGBB pixels, in place.
void Premultiply(uint32_t* pixels, int count)
{
    // Working in place is possible because pixel x's four bytes are read before pixels[x], which
    // covers exactly those bytes, is written.
    const auto* bgra = reinterpret_cast<const uint8_t*>(pixels);
    for (int x = 0; x < count; ++x, bgra += 4)
        pixels[x] = PremultipliedPixel(bgra[2], bgra[1], bgra[0], bgra[3]);
}

int PassColumns(PixelSize size, int pass)
{
    // libpng's count of the columns a pass holds for this width. For a page 1 pixel wide, pass 0
    // holds one column and pass 1, which starts at column 4, holds none.
    return static_cast<int>(PNG_PASS_COLS(static_cast<png_uint_32>(size.width), pass));
}

int PassRows(PixelSize size, int pass)
{
    // A pass without columns holds no rows either: libpng skips it.
    return PassColumns(size, pass) == 0 ? 0
                                        : static_cast<int>(PNG_PASS_ROWS(static_cast<png_uint_32>(size.height), pass));
}

std::string PassPlace(int pass, int row)
{
    // Row and pass are shown 1-based in messages.
    return "row " + std::to_string(row + 1) + " of interlace pass " + std::to_string(pass + 1) + " of 7";
}

// The first pass of an interlaced PNG as a page of its own: every eighth
// pixel of every eighth row, the first 1/64 of the file's pixel data.
class CFirstPassDecoder final : public CRowDecoder {
public:
    CFirstPassDecoder(std::filesystem::path path, PixelSize page)
        : m_path(std::move(path))
        , m_size { PassColumns(page, 0), PassRows(page, 0) } // libpng may fill a row as wide as the page's before it is
                                                             // cut to the pass's.
        , m_passRow(static_cast<size_t>(page.width) * 4)
    {
    }

    PixelSize Size() const override { return m_size; }
    // Each Start opens a fresh stream. An interlaced file stores its first pass first, so the rows
    // read here are that pass's.
    bool Start(std::string& error) override
    {
        m_nextRow = 0;
        m_stream = std::make_unique<CPngStream>();
        return m_stream->Begin(m_path, error);
    }
    bool ReadRow(uint32_t* pixels, std::string& error) override
    {
        if (m_nextRow >= m_size.height) {
            error = "the pass has no more rows";
            return false;
        }
        if (!m_stream->ReadRow(m_passRow.data(), PassPlace(0, m_nextRow), error))
            return false;
        ++m_nextRow;
        // Only the pass's width is copied; the rest of the page-wide row is scratch that libpng
        // may have written.
        std::memcpy(pixels, m_passRow.data(), static_cast<size_t>(m_size.width) * 4);
        Premultiply(pixels, m_size.width);
        return true;
    }

private:
    std::filesystem::path m_path;
    PixelSize m_size;
    std::vector<uint8_t> m_passRow;
    std::unique_ptr<CPngStream> m_stream;
    int m_nextRow = 0;
};

} // namespace

CPngDecoder::CPngDecoder(std::filesystem::path path, PixelSize size, bool interlaced)
    : m_path(std::move(path))
    , m_size(size)
    , m_interlaced(interlaced)
{
}

CPngDecoder::~CPngDecoder() = default;

std::unique_ptr<CRowDecoder> CPngDecoder::CoarseDecoder() const
{
    // Only an interlaced file has a first pass to show early. An empty first pass gives no coarse
    // page either.
    if (!m_interlaced || PassRows(m_size, 0) == 0)
        return nullptr;
    return std::make_unique<CFirstPassDecoder>(m_path, m_size);
}

std::unique_ptr<CPngDecoder> CPngDecoder::Open(const std::filesystem::path& path, std::string& error)
{
    auto stream = std::make_unique<CPngStream>();
    if (!stream->Begin(path, error))
        return nullptr;
    // The stream that read the header becomes the first of m_streams; Start calls Begin on it
    // again before any row is read.
    std::unique_ptr<CPngDecoder> decoder(new CPngDecoder(path, stream->Size(), stream->IsInterlaced()));
    decoder->m_orientation = stream->Orientation();
    decoder->m_profile = stream->Profile();
    decoder->m_streams.push_back(std::move(stream));
    return decoder;
}

// Every Start begins each stream again, so a page can be decoded any number of times. For an
// interlaced file, stream k reads and discards all rows of passes 0 to k-1, so that its next row
// is the first of pass k.
bool CPngDecoder::Start(std::string& error)
{
    m_nextRow = 0;
    m_passRow.resize(static_cast<size_t>(m_size.width) * 4);
    m_streams.resize(m_interlaced ? kPasses : 1);
    for (int pass = 0; pass < static_cast<int>(m_streams.size()); ++pass) {
        auto& stream = m_streams[static_cast<size_t>(pass)];
        if (!stream)
            stream = std::make_unique<CPngStream>();
        if (!stream->Begin(m_path, error))
            return false;
        // Each pass's stream passes over the passes before it.
        for (int earlier = 0; m_interlaced && earlier < pass; ++earlier) {
            for (int row = 0; row < PassRows(m_size, earlier); ++row) {
                if (!stream->ReadRow(m_passRow.data(), PassPlace(earlier, row), error))
                    return false;
            }
        }
    }
    return true;
}

bool CPngDecoder::ReadInterlacedRow(uint8_t* bgra, std::string& error)
{
    for (int pass = 0; pass < kPasses; ++pass) {
        if (PassColumns(m_size, pass) == 0 || !PNG_ROW_IN_INTERLACE_PASS(m_nextRow, pass))
            continue;
        // The row's index within the pass: pass 3 keeps every fourth row, so its shift is 2 and
        // page row 4 is its row 1.
        const int passRow = static_cast<int>(m_nextRow >> PNG_PASS_ROW_SHIFT(pass));
        if (!m_streams[static_cast<size_t>(pass)]->ReadRow(m_passRow.data(), PassPlace(pass, passRow), error))
            return false;
        for (int column = 0; column < PassColumns(m_size, pass); ++column) {
            // libpng's mapping from a column of the pass to its column on the page.
            const auto x = static_cast<size_t>(PNG_COL_FROM_PASS_COL(static_cast<png_uint_32>(column), pass));
            std::copy_n(&m_passRow[static_cast<size_t>(column) * 4], 4, &bgra[x * 4]);
        }
    }
    return true;
}

bool CPngDecoder::ReadRow(uint32_t* pixels, std::string& error)
{
    if (m_nextRow >= m_size.height) {
        error = "the page has no more rows";
        return false;
    }
    // The row's bytes land in the caller's pixels, premultiplied in place.
    auto* bgra = reinterpret_cast<uint8_t*>(pixels);
    const bool read = m_interlaced
        ? ReadInterlacedRow(bgra, error)
        : m_streams.front()->ReadRow(
            bgra, "row " + std::to_string(m_nextRow + 1) + " of " + std::to_string(m_size.height), error);
    if (!read)
        return false;
    ++m_nextRow;
    // Premultiplied only after the whole row is put together, because the passes write their
    // pixels in their own order.
    Premultiply(pixels, m_size.width);
    return true;
}
