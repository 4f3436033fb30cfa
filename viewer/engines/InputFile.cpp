// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/InputFile.h"

#include <cerrno>
#include <cstring>

CInputFile::CInputFile(std::unique_ptr<FILE, Closer> file, int64_t size)
    : m_file(std::move(file))
    , m_size(size)
{
}

std::unique_ptr<CInputFile> CInputFile::Open(const std::filesystem::path& path, std::string& error)
{
    std::unique_ptr<FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    // The file is opened in binary mode and sought to its end to measure its size. On failure,
    // errno still holds the reason from fopen or fseek.
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) {
        error = std::string("the file cannot be read (") + std::strerror(errno) + ")";
        return nullptr;
    }
    // ftello and fseeko take off_t offsets, so sizes and seeks are not limited to a long. rewind
    // then puts the first Read back at byte 0.
    const int64_t size = ftello(file.get());
    std::rewind(file.get());
    return std::unique_ptr<CInputFile>(new CInputFile(std::move(file), size));
}

bool CInputFile::Read(void* data, size_t size)
{
    // With an element size of 1, fread's count is the number of bytes read, so any short read is
    // false.
    return std::fread(data, 1, size, m_file.get()) == size;
}

bool CInputFile::Seek(int64_t offset)
{
    // A negative offset is refused before it reaches fseeko.
    return offset >= 0 && fseeko(m_file.get(), offset, SEEK_SET) == 0;
}
