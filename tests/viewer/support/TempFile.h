// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

// A file of the given bytes in the temporary folder, removed with the
// object: the Qt-free decoder tests read their hand-made files from it.
class CTempFile {
public:
    explicit CTempFile(const std::vector<uint8_t>& bytes)
        : m_path(std::filesystem::temp_directory_path()
            / ("skinview-test-" + std::to_string(::getpid()) + "-" + std::to_string(s_next++)))
    {
        std::ofstream(m_path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;
    ~CTempFile() { std::filesystem::remove(m_path); }

    const std::filesystem::path& Path() const { return m_path; }

private:
    static inline int s_next = 0;
    std::filesystem::path m_path;
};
