/*
 * Decodes a PNG into premultiplied 0xAARRGGBB rows through libpng, turning every libpng error into
 * a message. Open reads the header once through Begin to check the size. Start runs Begin again
 * from the file's first byte with fresh libpng state and, for Adam7 files, also decodes the whole
 * page into m_whole. ReadRow then hands out rows in order. libpng reports errors through OnError,
 * which longjmps back to the setjmp of whichever method is running. Failure then words the error
 * from the shared state: m_endOfFile, m_inRows, m_interlaced and m_nextRow.
 */
#include "viewer/PngDecoder.h"

#include "viewer/DecodeLimits.h"

#include <csetjmp>
#include <cstring>

namespace {

// 16 << 20 bytes is 16 MiB, the most libpng may allocate for a single chunk.
constexpr png_alloc_size_t kMaxChunkBytes = 16 << 20;
constexpr png_uint_32 kMaxAncillaryChunks = 1000;

// libpng's BGRA bytes to a premultiplied 0xAARRGGBB pixel.
void Premultiply(const uint8_t* bgra, uint32_t* pixels, int count)
{
    for (int x = 0; x < count; ++x, bgra += 4) {
        const uint32_t alpha = bgra[3];
        uint32_t blue = bgra[0];
        uint32_t green = bgra[1];
        uint32_t red = bgra[2];
        if (alpha != 255) {
            // Rounded to the nearest value: blue 200 at alpha 128 gives (25600 + 127) / 255 = 100,
            // against an exact 100.4.
            blue = (blue * alpha + 127) / 255;
            green = (green * alpha + 127) / 255;
            red = (red * alpha + 127) / 255;
        }
        // Each pixel's four bytes are read before its slot is written, and slot x is those same
        // four bytes, so `bgra` may point at `pixels` itself, as ReadRow does.
        pixels[x] = alpha << 24 | red << 16 | green << 8 | blue;
    }
}

} // namespace

CPngDecoder::CPngDecoder(std::unique_ptr<CInputFile> file)
    : m_file(std::move(file))
{
}

CPngDecoder::~CPngDecoder()
{
    End();
}

void CPngDecoder::End()
{
    // Frees both structs together; with m_info null, only the read struct is freed. Clearing the
    // pointers lets Begin and the destructor call this again.
    if (m_png)
        png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr);
    m_png = nullptr;
    m_info = nullptr;
}

void CPngDecoder::OnError(png_structp png, png_const_charp message)
{
    // Begin registered the decoder as libpng's error pointer, which is how this static callback
    // reaches its state.
    auto* self = static_cast<CPngDecoder*>(png_get_error_ptr(png));
    // libpng says why a header is invalid ("Image width is zero in IHDR")
    // only as a warning before its error.
    self->m_message = self->m_warning.empty() ? std::string(message) : message + (" (" + self->m_warning + ")");
    // A libpng error handler must not return. This jumps to the setjmp of the Begin,
    // ReadInterlaced or ReadRow call that is running.
    png_longjmp(png, 1);
}

void CPngDecoder::OnWarning(png_structp png, png_const_charp message)
{
    auto* self = static_cast<CPngDecoder*>(png_get_error_ptr(png));
    // Only the first warning is kept; later ones do not replace it.
    if (self->m_warning.empty())
        self->m_warning = message;
}

void CPngDecoder::OnRead(png_structp png, png_bytep data, size_t size)
{
    auto* self = static_cast<CPngDecoder*>(png_get_io_ptr(png));
    if (!self->m_file->Read(data, size)) {
        // png_error goes through OnError, and Failure later replaces that generic message with
        // where the data ran out.
        self->m_endOfFile = true;
        png_error(png, "the file ends early");
    }
}

std::string CPngDecoder::Failure()
{
    if (!m_endOfFile)
        return "the PNG data is damaged: " + m_message;
    if (!m_inRows)
        return "the file ends inside the PNG header";
    if (m_interlaced)
        return "the file ends before the last interlace pass is complete";
    // m_nextRow counts the rows already returned. A file cut while the 42nd of 100 rows is read
    // (m_nextRow 41) says "row 42 of 100".
    return "the file ends inside row " + std::to_string(m_nextRow + 1) + " of " + std::to_string(m_size.height);
}

std::unique_ptr<CPngDecoder> CPngDecoder::Open(const std::string& path, std::string& error)
{
    std::unique_ptr<CInputFile> file = CInputFile::Open(path, error);
    if (!file)
        return nullptr;
    std::unique_ptr<CPngDecoder> decoder(new CPngDecoder(std::move(file)));
    if (!decoder->Begin(error))
        return nullptr;
    const PixelSize size = decoder->m_size;
    // Interlaced files are decoded whole into m_whole, so their area gets the tighter whole-decode
    // bound. The >> 20 states that bound in units of 2^20 pixels.
    if (decoder->m_interlaced && size.Area() > DecodeLimits::kMaxWholeDecodePixels) {
        error = "the PNG is interlaced and too large to show (" + std::to_string(size.width) + " x "
            + std::to_string(size.height) + " pixels; interlaced ones are shown up to "
            + std::to_string(DecodeLimits::kMaxWholeDecodePixels >> 20) + " megapixels)";
        return nullptr;
    }
    return decoder;
}

bool CPngDecoder::Begin(std::string& error)
{
    // Begin runs from Open and again from every Start, so it drops any earlier libpng state. It
    // also frees the previous interlaced buffer, with shrink_to_fit releasing its memory.
    End();
    m_nextRow = 0;
    m_inRows = false;
    m_endOfFile = false;
    m_message.clear();
    m_warning.clear();
    m_whole.clear();
    m_whole.shrink_to_fit();
    // Rewinds so that a second Begin reads the header again from the first byte.
    if (!m_file->Seek(0)) {
        error = "the file cannot be read";
        return false;
    }
    m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &CPngDecoder::OnError, &CPngDecoder::OnWarning);
    m_info = m_png ? png_create_info_struct(m_png) : nullptr;
    if (!m_info) {
        error = "not enough memory to start reading the PNG";
        return false;
    }
    // Errors while the header is read land here, and Failure speaks of the header because m_inRows
    // is still false.
    if (setjmp(png_jmpbuf(m_png))) {
        error = Failure();
        return false;
    }
    png_set_read_fn(m_png, this, &CPngDecoder::OnRead);
    // Sides are judged by our own limits below, with our own words.
    png_set_user_limits(m_png, PNG_UINT_31_MAX, PNG_UINT_31_MAX);
    // Text and colour-profile chunks are inflated whole: bounded too.
    png_set_chunk_malloc_max(m_png, kMaxChunkBytes);
    png_set_chunk_cache_max(m_png, kMaxAncillaryChunks);
    png_read_info(m_png, m_info);
    m_size = {static_cast<int>(png_get_image_width(m_png, m_info)), static_cast<int>(png_get_image_height(m_png, m_info))};
    m_interlaced = png_get_interlace_type(m_png, m_info) != PNG_INTERLACE_NONE;
    // Before libpng sizes its row buffers from the header.
    if (!DecodeLimits::FitsStreamedPage(png_get_image_width(m_png, m_info), png_get_image_height(m_png, m_info))) {
        error = DecodeLimits::SizeError(png_get_image_width(m_png, m_info), png_get_image_height(m_png, m_info));
        return false;
    }
    // Everything to 8-bit BGRA: palettes and tRNS expand to colour and
    // alpha, 16-bit samples are scaled, grey becomes RGB, opaque images get
    // an opaque alpha byte.
    png_set_expand(m_png);
    png_set_scale_16(m_png);
    png_set_gray_to_rgb(m_png);
    png_set_add_alpha(m_png, 0xFF, PNG_FILLER_AFTER);
    png_set_bgr(m_png);
    png_set_interlace_handling(m_png);
    png_read_update_info(m_png, m_info);
    // ReadRow writes straight into the caller's width-long uint32_t row, so the transforms must
    // yield exactly four bytes a pixel. Any other layout is raised as a libpng error, caught by
    // the setjmp above.
    if (png_get_rowbytes(m_png, m_info) != static_cast<size_t>(m_size.width) * 4)
        png_error(m_png, "unexpected pixel layout");
    m_inRows = true;
    return true;
}

bool CPngDecoder::Start(std::string& error)
{
    // Open has already read the header, but each decode begins again from row 0 with fresh libpng
    // state.
    if (!Begin(error))
        return false;
    return !m_interlaced || ReadInterlaced(error);
}

bool CPngDecoder::ReadInterlaced(std::string& error)
{
    const size_t stride = static_cast<size_t>(m_size.width) * 4;
    // The page starts zero-filled, and each pass's png_read_row fills in its pixels over what
    // earlier passes left in that row.
    m_whole.assign(stride * static_cast<size_t>(m_size.height), 0);
    // A new setjmp is needed because the one in Begin belongs to a stack frame that has returned,
    // and jumping into it is undefined.
    if (setjmp(png_jmpbuf(m_png))) {
        error = Failure();
        return false;
    }
    // Returns the number of passes, 7 for Adam7, and each pass reads every image row once.
    const int passes = png_set_interlace_handling(m_png);
    for (int pass = 0; pass < passes; ++pass) {
        for (int row = 0; row < m_size.height; ++row)
            png_read_row(m_png, &m_whole[stride * static_cast<size_t>(row)], nullptr);
    }
    return true;
}

bool CPngDecoder::ReadRow(uint32_t* pixels, std::string& error)
{
    if (m_nextRow >= m_size.height) {
        error = "the page has no more rows";
        return false;
    }
    const size_t stride = static_cast<size_t>(m_size.width) * 4;
    if (m_interlaced) {
        // Interlaced rows come from the buffer Start filled, so no libpng call, and therefore no
        // libpng error, happens here.
        Premultiply(&m_whole[stride * static_cast<size_t>(m_nextRow++)], pixels, m_size.width);
        return true;
    }
    // The row's bytes land in the caller's pixels, premultiplied in place.
    auto* bytes = reinterpret_cast<uint8_t*>(pixels);
    // Set again on each call, for the same reason as in ReadInterlaced.
    if (setjmp(png_jmpbuf(m_png))) {
        error = Failure();
        return false;
    }
    png_read_row(m_png, bytes, nullptr);
    // Counted only after a successful read, so that Failure names the row that was cut.
    ++m_nextRow;
    Premultiply(bytes, pixels, m_size.width);
    return true;
}
