// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/InputFile.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A GIF picture's LZW stream, read from its data sub-blocks: colour indices
// come out in order however the codes split them across rows, and a stream
// that ends early gives fewer. Codes that the table cannot hold are damage.
class CGifLzwStream {
public:
    // Reads from `file`, which stands at the first sub-block's size.
    void Start(std::unique_ptr<CInputFile> file, int minimumCodeSize);
    // Up to `count` colour indices; fewer when the stream ends, -1 with
    // `error` set when its data is damaged.
    int Read(uint8_t* indices, int count, std::string& error);

private:
    int NextByte();
    int NextCode();
    void Reset();

    std::unique_ptr<CInputFile> m_file;
    int m_blockLeft = 0; // bytes left in the current sub-block
    bool m_dataEnded = false;
    uint32_t m_bits = 0;
    int m_bitCount = 0;
    int m_minimumCodeSize = 2;
    int m_codeSize = 3;
    int m_next = 0; // next free table entry
    int m_previous = -1;
    uint8_t m_first = 0; // first index of the previous string
    bool m_ended = false;
    std::array<uint16_t, 4096> m_prefix {};
    std::array<uint8_t, 4096> m_suffix {};
    std::vector<uint8_t> m_pending; // a string's indices, last first
};
