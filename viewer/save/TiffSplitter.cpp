// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/save/TiffSplitter.h"

#include "viewer/engines/TiffFile.h"
#include "viewer/save/AtomicFile.h"
#include "viewer/save/TiffDirectoryCopier.h"
#include "viewer/view/PageBounds.h"

#include <filesystem>
#include <vector>

namespace {

// Records the current directory's offset before each TIFFReadDirectory call. That call returns 0
// at the end of the chain or on a damaged link, so the list holds every directory reached up to
// that point, in file order.
std::vector<toff_t> DirectoryOffsets(TIFF* tiff)
{
    std::vector<toff_t> offsets;
    do {
        offsets.push_back(TIFFCurrentDirOffset(tiff));
    } while (TIFFReadDirectory(tiff));
    return offsets;
}

// Copies directories [from, to) of `in` into a new TIFF on `device`.
bool WritePart(CTiffFile& in, const std::vector<toff_t>& offsets, size_t from, size_t to, uint64_t fileSize,
    QIODevice& device, QString& error)
{
    // The output keeps the source's BigTIFF choice and byte order, because strips and tiles are
    // copied as stored.
    std::unique_ptr<CTiffFile> out
        = CTiffFile::OpenForWriting(device, { TIFFIsBigTIFF(in.Get()) != 0, TIFFIsBigEndian(in.Get()) != 0 }, error);
    if (!out)
        return false;
    // This fits in 16 bits because Split rejects sources with more than 0xFFFF directories.
    const auto count = static_cast<uint16_t>(to - from);
    for (size_t index = from; index < to; ++index) {
        // Jumps straight to each directory by its recorded offset instead of walking the chain
        // again.
        if (!TIFFSetSubDirectory(in.Get(), offsets[index])
            || !TiffDirectoryCopier::CopyDirectory(
                in.Get(), out->Get(), fileSize, static_cast<uint16_t>(index - from), count)) {
            error = in.TakeError(out->TakeError(QStringLiteral("page %1 cannot be copied").arg(index + 1)));
            return false;
        }
    }
    if (!out->Close()) {
        error = QStringLiteral("the output cannot be completed");
        return false;
    }
    return true;
}

// Resolves symlinks and dot segments wherever possible. If that fails, it falls back to the
// lexically normalised absolute path, so two spellings of one file still compare equal.
std::filesystem::path Canonical(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::absolute(path, error).lexically_normal() : canonical;
}

} // namespace

namespace TiffSplitter {

bool Split(const std::filesystem::path& source, int page, const std::filesystem::path& first,
    const std::filesystem::path& second, QString& error)
{
    // Both parts written to one name would leave only the second.
    if (Canonical(first) == Canonical(second)) {
        error = QStringLiteral("both outputs name the same file");
        return false;
    }
    std::unique_ptr<CTiffFile> in = CTiffFile::OpenForReading(source, error);
    if (!in)
        return false;
    const std::vector<toff_t> offsets = DirectoryOffsets(in->Get());
    in->TakeError({});
    const std::optional<PageBounds::SplitPlan> plan = PageBounds::PlanSplit(page, static_cast<int>(offsets.size()));
    // The page-number tag stores its values as 16-bit numbers, hence the limit on the page count.
    if (!plan || offsets.size() > 0xFFFF) {
        error = QStringLiteral("page %1 does not divide a TIFF of %2 pages").arg(page).arg(offsets.size());
        return false;
    }
    std::error_code sizeError;
    const auto fileSize = static_cast<uint64_t>(std::filesystem::file_size(source, sizeError));
    CAtomicFile firstFile(first);
    CAtomicFile secondFile(second);
    const auto split = static_cast<size_t>(plan->firstEnd);
    // Both temporary files are opened before anything is written, and neither is committed until
    // both parts are written. The chain stops at the first failure. For example, 5 pages split at
    // page 2 puts directories 0-1 in `first` and 2-4 in `second`, numbered 0-1 and 0-2.
    return firstFile.Open(error) && secondFile.Open(error)
        && WritePart(*in, offsets, 0, split, fileSize, firstFile.Device(), error)
        && WritePart(*in, offsets, split, offsets.size(), fileSize, secondFile.Device(), error)
        && firstFile.Commit(error) && secondFile.Commit(error);
}

} // namespace TiffSplitter
