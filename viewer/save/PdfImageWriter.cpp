// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/save/PdfImageWriter.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <zlib.h>

namespace {

// A negative snprintf result gives an empty string.
std::string Format(const char* format, auto... values)
{
    char buffer[512];
    const int length = std::snprintf(buffer, sizeof buffer, format, values...);
    return std::string(buffer, static_cast<size_t>(std::max(length, 0)));
}

} // namespace

// One Flate stream being written: its bytes are compressed as they come and
// handed on, and its length, unknown until the end, goes into an object of
// its own that the stream's dictionary refers to.
class CPdfImageWriter::CStream {
public:
    CStream(int lengthObject, uint64_t expected)
        : m_lengthObject(lengthObject)
        , m_remaining(expected)
    {
        // A failed deflateInit is reported only at the first Add.
        m_ok = deflateInit(&m_zlib, 6) == Z_OK;
    }
    ~CStream() { deflateEnd(&m_zlib); }
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;

    // Compresses `bytes`, handing what comes out to `write`; the last bytes
    // of the stream finish it.
    bool Add(std::span<const uint8_t> bytes, const std::function<bool(std::string_view)>& write)
    {
        // Bytes beyond the expected total fail the stream rather than overrunning it.
        if (!m_ok || bytes.size() > m_remaining)
            return false;
        m_remaining -= bytes.size();
        m_zlib.next_in = const_cast<Bytef*>(bytes.data()); // zlib does not write through it
        m_zlib.avail_in = static_cast<uInt>(bytes.size());
        // Z_FINISH goes only with the last bytes: 300 expected in bands of 96 leaves 12 after
        // three calls, and the fourth call of 12 finishes.
        const int flush = m_remaining == 0 ? Z_FINISH : Z_NO_FLUSH;
        int result = Z_OK;
        // Loops while deflate fills the whole buffer, as more output may be pending, and when
        // finishing until zlib reports the stream's end.
        do {
            std::array<char, 64 * 1024> out;
            m_zlib.next_out = reinterpret_cast<Bytef*>(out.data());
            m_zlib.avail_out = static_cast<uInt>(out.size());
            result = deflate(&m_zlib, flush);
            if (result == Z_STREAM_ERROR)
                return m_ok = false;
            const size_t produced = out.size() - m_zlib.avail_out;
            // The compressed total becomes the value of the length object.
            m_written += produced;
            if (produced > 0 && !write({ out.data(), produced }))
                return m_ok = false;
        } while (m_zlib.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
        return true;
    }

    bool IsComplete() const { return m_remaining == 0; }
    int LengthObject() const { return m_lengthObject; }
    uint64_t Written() const { return m_written; }

private:
    z_stream m_zlib {};
    bool m_ok = false;
    int m_lengthObject;
    uint64_t m_remaining;
    uint64_t m_written = 0;
};

CPdfImageWriter::CPdfImageWriter(Sink sink)
    : m_sink(std::move(sink))
{
    // Object 1 is the catalogue and 2 the page tree, written last.
    ReserveObject();
    // Reserved before anything else, so the catalogue and page tree keep numbers 1 and 2 and pages
    // start at 3.
    ReserveObject();
    // The binary comment line tells transfer tools that the file is binary.
    Write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

CPdfImageWriter::~CPdfImageWriter() = default;

bool CPdfImageWriter::Write(std::string_view bytes)
{
    // Once a write fails the sink is not called again, but m_offset still advances.
    if (m_ok && !m_sink(bytes))
        m_ok = false;
    m_offset += bytes.size();
    return m_ok;
}

bool CPdfImageWriter::Fail()
{
    m_ok = false;
    // Dropping the open stream lets later calls see that none is in progress.
    m_stream.reset();
    return false;
}

int CPdfImageWriter::ReserveObject()
{
    m_objectOffsets.push_back(0);
    // Numbers start at 1; the offset stays 0 until BeginObject records it.
    return static_cast<int>(m_objectOffsets.size());
}

void CPdfImageWriter::BeginObject(int object)
{
    m_objectOffsets[static_cast<size_t>(object - 1)] = m_offset;
    Write(Format("%d 0 obj\n", object));
}

bool CPdfImageWriter::WriteStream(std::string_view dictionary, std::span<const uint8_t> data)
{
    // Compresses the whole data at once, for small streams such as page contents, so the length
    // can be written directly.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, data.data(), static_cast<uLong>(data.size()), 6)
        != Z_OK)
        return Fail();
    packed.resize(size);
    // %.*s because a string_view need not end in a null.
    Write(Format("<< %.*s /Filter /FlateDecode /Length %zu >>\nstream\n", static_cast<int>(dictionary.size()),
        dictionary.data(), packed.size()));
    Write(packed);
    return Write("\nendstream\nendobj\n");
}

bool CPdfImageWriter::BeginImageStream(int object, int length, const std::string& dictionary, uint64_t bytes)
{
    BeginObject(object);
    // The compressed size is unknown until the end, so /Length refers to an object written after
    // the stream.
    Write(Format("<< %s /Filter /FlateDecode /Length %d 0 R >>\nstream\n", dictionary.c_str(), length));
    m_stream = std::make_unique<CStream>(length, bytes);
    return m_ok;
}

bool CPdfImageWriter::AddStreamBytes(std::span<const uint8_t> bytes)
{
    if (!m_ok || !m_stream || !m_stream->Add(bytes, [this](std::string_view out) { return Write(out); }))
        return Fail();
    if (!m_stream->IsComplete())
        return true;
    // The length object follows the stream it measures.
    const int length = m_stream->LengthObject();
    const uint64_t written = m_stream->Written();
    m_stream.reset();
    Write("\nendstream\nendobj\n");
    BeginObject(length);
    return Write(Format("%llu\nendobj\n", static_cast<unsigned long long>(written)));
}

bool CPdfImageWriter::BeginPage(int width, int height, bool withMask, double widthPoints, double heightPoints)
{
    // A page cannot begin while another page or stream is still open.
    if (!m_ok || m_stream || m_page.image || width <= 0 || height <= 0)
        return Fail();
    // For a first page with a mask: image 3, mask 4, image length 5; the mask length then takes 6,
    // the contents 7 and the page 8.
    m_page = { width, height, widthPoints, heightPoints, ReserveObject(), withMask ? ReserveObject() : 0 };
    const std::string maskEntry = m_page.mask ? Format(" /SMask %d 0 R", m_page.mask) : std::string();
    const std::string dictionary = Format("/Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace /DeviceRGB "
                                          "/BitsPerComponent 8%s",
        width, height, maskEntry.c_str());
    const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    // A 100 x 50 page expects 15000 colour bytes.
    return BeginImageStream(m_page.image, ReserveObject(), dictionary, pixels * 3);
}

bool CPdfImageWriter::AddColourRows(std::span<const uint8_t> rgb)
{
    if (!m_page.image)
        return Fail();
    if (!AddStreamBytes(rgb))
        return false;
    // The stream closes only once all colour bytes have come; a masked page's mask stream opens at
    // once.
    if (m_stream || !m_page.mask)
        return true;
    // The colour is complete: the mask follows.
    const std::string dictionary = Format("/Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace /DeviceGray "
                                          "/BitsPerComponent 8",
        m_page.width, m_page.height);
    const uint64_t pixels = static_cast<uint64_t>(m_page.width) * static_cast<uint64_t>(m_page.height);
    return BeginImageStream(m_page.mask, ReserveObject(), dictionary, pixels);
}

bool CPdfImageWriter::AddMaskRows(std::span<const uint8_t> alpha)
{
    return m_page.mask ? AddStreamBytes(alpha) : Fail();
}

bool CPdfImageWriter::EndPage()
{
    if (!m_ok || m_stream || !m_page.image)
        return Fail();
    // The content stream scales the unit image to the page; every page names its image /Im0 in its
    // own resources.
    const std::string drawing = Format("q %.4f 0 0 %.4f 0 0 cm /Im0 Do Q\n", m_page.widthPoints, m_page.heightPoints);
    const int contents = ReserveObject();
    BeginObject(contents);
    WriteStream("", { reinterpret_cast<const uint8_t*>(drawing.data()), drawing.size() });

    const int page = ReserveObject();
    BeginObject(page);
    Write(Format("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %.4f %.4f] /Resources << /XObject << /Im0 %d 0 R >> >> "
                 "/Contents %d 0 R >>\nendobj\n",
        m_page.widthPoints, m_page.heightPoints, m_page.image, contents));
    m_pageObjects.push_back(page);
    // Clearing the page lets the next BeginPage and Finish pass their checks.
    m_page = {};
    return m_ok;
}

bool CPdfImageWriter::AddPage(int width, int height, std::span<const uint8_t> rgb, std::span<const uint8_t> alpha,
    double widthPoints, double heightPoints)
{
    // Negative sizes are clamped before the size_t conversion so the check below can refuse them.
    const size_t pixels = static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0));
    if (width <= 0 || height <= 0 || rgb.size() != pixels * 3 || (!alpha.empty() && alpha.size() != pixels))
        return Fail();
    return BeginPage(width, height, !alpha.empty(), widthPoints, heightPoints) && AddColourRows(rgb)
        && (alpha.empty() || AddMaskRows(alpha)) && EndPage();
}

bool CPdfImageWriter::Finish()
{
    // Returns false without calling Fail, and needs at least one finished page.
    if (m_pageObjects.empty() || m_stream || m_page.image)
        return false;
    // Objects 2 and 1 are written last but numbered first; their offsets fill slots 1 and 0.
    m_objectOffsets[1] = m_offset;
    std::string kids;
    for (int page : m_pageObjects)
        kids += Format("%d 0 R ", page);
    Write(Format("2 0 obj\n<< /Type /Pages /Count %zu /Kids [ ", m_pageObjects.size()) + kids + "] >>\nendobj\n");
    m_objectOffsets[0] = m_offset;
    Write("1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");

    const uint64_t xref = m_offset;
    // The count includes the free object 0; every entry is 20 bytes, as the table requires.
    Write(Format("xref\n0 %zu\n0000000000 65535 f \n", m_objectOffsets.size() + 1));
    for (uint64_t offset : m_objectOffsets)
        Write(Format("%010llu 00000 n \n", static_cast<unsigned long long>(offset)));
    Write(Format("trailer\n<< /Size %zu /Root 1 0 R >>\nstartxref\n%llu\n%%%%EOF\n", m_objectOffsets.size() + 1,
        static_cast<unsigned long long>(xref)));
    return m_ok;
}
