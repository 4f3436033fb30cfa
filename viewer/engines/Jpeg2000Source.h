// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/Jpeg2000Decoder.h"
#include "viewer/engines/PageSource.h"

#include <filesystem>
#include <memory>

// JPEG 2000 (JP2 files and raw codestreams) through libopenjp2, whose
// buffers ImageMagick's limits never see. What the header declares is
// judged before any decoding; a view smaller than the page is decoded at a
// reduced resolution level, and a view of a part only decodes that part, so
// a huge image shows within the decode limits or is refused with its size.
class CJpeg2000Source final : public CPageSource {
public:
    static std::unique_ptr<CJpeg2000Source> Open(const std::filesystem::path& path, ImageFormat format, QString& error);

    int PageCount() const override { return 1; }
    QSize PageSize(int) const override { return { m_codestream.page.width, m_codestream.page.height }; }
    QImage Render(int index, QSize size, QRect clip, QString& error) override;
    // The page at its smallest resolution level, where that is at least two
    // levels below what the view needs: a sixteenth of the work, or less.
    QImage RenderCoarse(int index, QSize size, QString& error) override;
    QByteArray Profile(int) const override { return m_profile; }

private:
    CJpeg2000Source(CJpeg2000Decoder decoder, const Jpeg2000Plan::Codestream& codestream);

    CJpeg2000Decoder m_decoder;
    Jpeg2000Plan::Codestream m_codestream;
    QByteArray m_profile; // a JP2 colour box's ICC profile
    // The whole page at one level, kept so that scrolling and repainting a
    // fit view do not decode again.
    int m_cachedReduce = -1;
    QImage m_cached;
};
