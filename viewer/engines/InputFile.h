// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

// A file read by the row decoders: buffered reads that say whether they
// got every byte asked for, and seeks.
class CInputFile {
public:
    // Nothing, with `error` set, when the file cannot be opened.
    static std::unique_ptr<CInputFile> Open(const std::filesystem::path& path, std::string& error);

    // False when the file ends before `size` bytes were read.
    bool Read(void* data, size_t size);
    // The next byte, or -1 at the end of the file.
    int Byte() { return std::fgetc(m_file.get()); }
    // Puts back the byte just read, for a reader that looked one too far.
    void Unread(int byte) { std::ungetc(byte, m_file.get()); }
    bool Seek(int64_t offset);
    int64_t Position() const { return ftello(m_file.get()); }
    int64_t Size() const { return m_size; }

private:
    struct Closer {
        void operator()(FILE* file) const { std::fclose(file); }
    };
    CInputFile(std::unique_ptr<FILE, Closer> file, int64_t size);

    std::unique_ptr<FILE, Closer> m_file;
    int64_t m_size;
};
