// SPDX-License-Identifier: GPL-3.0-or-later
// A GIF picture's LZW stream gives back the colour indices that a GIF
// writer's encoder put in, however the data is cut into sub-blocks and the
// reader asks for them, through widening codes, a full table and clear
// codes; damaged codes are refused with a reason, and data that ends early
// gives what there is.

#include "tests/viewer/support/TempFile.h"

#include "viewer/engines/GifLzwStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Codes packed as GIF packs them: least significant bit first.
class CCodePacker {
public:
    void Put(int code, int size)
    {
        m_bits |= static_cast<uint64_t>(code) << m_count;
        m_count += size;
        while (m_count >= 8) {
            m_bytes.push_back(static_cast<uint8_t>(m_bits));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    Bytes Finish()
    {
        if (m_count > 0)
            m_bytes.push_back(static_cast<uint8_t>(m_bits));
        return m_bytes;
    }

private:
    uint64_t m_bits = 0;
    int m_count = 0;
    Bytes m_bytes;
};

// `indices` compressed as a GIF writer does: a clear code first (and again
// every `clearEvery` indices when given), codes widening as the table
// grows, the end code last.
Bytes Encode(const Bytes& indices, int minimumCodeSize, size_t clearEvery = 0)
{
    const int clear = 1 << minimumCodeSize;
    CCodePacker packer;
    // A string of the table is the code of its prefix and its last index.
    std::map<std::pair<int, int>, int> table;
    int next = 0;
    int size = minimumCodeSize + 1;
    const auto restart = [&] {
        packer.Put(clear, size);
        table.clear();
        next = clear + 2;
        size = minimumCodeSize + 1;
    };
    restart();
    int string = -1; // the code of the string read so far
    for (size_t i = 0; i < indices.size(); ++i) {
        const int index = indices[i];
        if (clearEvery && i > 0 && i % clearEvery == 0) {
            packer.Put(string, size);
            restart();
            string = -1;
        }
        if (string < 0) {
            string = index;
            continue;
        }
        if (const auto longer = table.find({ string, index }); longer != table.end()) {
            string = longer->second;
            continue;
        }
        packer.Put(string, size);
        if (next < 4096) {
            table[{ string, index }] = next++;
            if (next > (1 << size) && size < 12)
                ++size;
        }
        string = index;
    }
    if (string >= 0)
        packer.Put(string, size);
    packer.Put(clear + 1, size);
    return packer.Finish();
}

// `data` in sub-blocks of `blockSize` bytes, then the empty one.
Bytes SubBlocks(const Bytes& data, size_t blockSize)
{
    Bytes blocks;
    for (size_t at = 0; at < data.size(); at += blockSize) {
        const size_t size = std::min(blockSize, data.size() - at);
        blocks.push_back(static_cast<uint8_t>(size));
        blocks.insert(
            blocks.end(), data.begin() + static_cast<ptrdiff_t>(at), data.begin() + static_cast<ptrdiff_t>(at + size));
    }
    blocks.push_back(0);
    return blocks;
}

// Everything the stream gives, asked for `ask` indices at a time; the
// error, when there is one, in `error`.
Bytes ReadAll(const Bytes& blocks, int minimumCodeSize, int ask, std::string& error)
{
    const CTempFile temp(blocks);
    std::string opened;
    CGifLzwStream stream;
    stream.Start(CInputFile::Open(temp.Path(), opened), minimumCodeSize);
    Bytes all;
    std::vector<uint8_t> piece(static_cast<size_t>(ask));
    for (;;) {
        const int got = stream.Read(piece.data(), ask, error);
        if (got < 0)
            return all;
        all.insert(all.end(), piece.begin(), piece.begin() + got);
        if (got < ask)
            return all;
    }
}

Bytes RandomIndices(size_t count, int colours, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> index(0, colours - 1);
    Bytes indices(count);
    for (uint8_t& value : indices)
        value = static_cast<uint8_t>(index(random));
    return indices;
}

TEST(GifLzwStream, GivesBackWhatTheEncoderPutIn)
{
    const struct {
        const char* name;
        Bytes indices;
        int minimumCodeSize;
        size_t clearEvery;
    } cases[] = {
        { "four colours, codes widening to 12 bits", RandomIndices(3000, 4, 1), 2, 0 },
        { "256 colours, the table full and held", RandomIndices(20000, 256, 2), 8, 0 },
        { "one colour repeated: codes not yet in the table", Bytes(5000, 3), 2, 0 },
        { "clear codes every 700 indices", RandomIndices(3000, 16, 3), 4, 700 },
        { "a single index", Bytes { 1 }, 2, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes data = Encode(c.indices, c.minimumCodeSize, c.clearEvery);
        for (const size_t blockSize : { size_t { 1 }, size_t { 7 }, size_t { 255 } }) {
            for (const int ask : { 1, 13, 1000 }) {
                std::string error;
                EXPECT_EQ(ReadAll(SubBlocks(data, blockSize), c.minimumCodeSize, ask, error), c.indices)
                    << "blocks of " << blockSize << ", " << ask << " at a time";
                EXPECT_EQ(error, "");
            }
        }
    }
}

TEST(GifLzwStream, DamagedCodesAreRefusedAndDataThatEndsGivesWhatThereIs)
{
    // Minimum code size 2: clear is 4, end 5, the table starts at 6, and
    // codes are 3 bits wide.
    const auto codes = [](std::initializer_list<int> list) {
        CCodePacker packer;
        for (const int code : list)
            packer.Put(code, 3);
        return SubBlocks(packer.Finish(), 255);
    };
    const struct {
        const char* name;
        Bytes blocks;
        Bytes given;
        const char* error;
    } cases[] = {
        { "a first code that is no colour", codes({ 4, 6, 1, 5 }), {}, "its first code is no colour" },
        { "a code past the table", codes({ 4, 1, 7, 5 }), {}, "a code refers past its table" },
        { "no sub-block at all", Bytes {}, {}, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(ReadAll(c.blocks, 2, 100, error), c.given);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(error.empty(), std::string(c.error).empty()) << error;
    }

    // A file cut off inside the data gives the indices before the cut.
    const Bytes indices = RandomIndices(4000, 16, 4);
    Bytes blocks = SubBlocks(Encode(indices, 4), 255);
    blocks.resize(blocks.size() / 2);
    std::string error;
    const Bytes given = ReadAll(blocks, 4, 100, error);
    EXPECT_EQ(error, "");
    ASSERT_GT(given.size(), indices.size() / 4);
    ASSERT_LT(given.size(), indices.size());
    EXPECT_TRUE(std::equal(given.begin(), given.end(), indices.begin()));
}

} // namespace
