// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "viewer/engines/InputFile.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <png.h>
#include <string>
#include <thread>
#include <vector>

// A PNG file as libpng reads it, with its compressed pixels inflated ahead
// on a thread of their own and handed on stored (in zlib's blocks without
// compression). Inflating takes more than half of a PNG's decoding; this
// way libpng's unfiltering and the rows' use run beside it on another core
// instead of after it. The other chunks pass as they are. The reader's
// libpng leaves the stored stream's checksums unchecked (PrepareReader):
// the critical chunks' CRCs are checked here, against the file's own.
class CPngInflateAhead {
public:
    explicit CPngInflateAhead(std::unique_ptr<CInputFile> file);
    CPngInflateAhead(const CPngInflateAhead&) = delete;
    CPngInflateAhead& operator=(const CPngInflateAhead&) = delete;
    // Stops the inflating where it is.
    ~CPngInflateAhead();

    // Sets the checks of `png`, the reader of this stream.
    static void PrepareReader(png_structp png);

    // The next `size` bytes of the stream; false when it ends first, with
    // `damage` empty where the file ends and saying what is wrong where its
    // data is damaged.
    bool Read(uint8_t* data, size_t size, std::string& damage);

private:
    void Produce();
    // Queues `bytes` for the reader, waiting while it is far behind; false
    // once the reader has gone.
    bool Hand(std::vector<uint8_t> bytes);

    std::unique_ptr<CInputFile> m_file;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::vector<uint8_t>> m_ready;
    size_t m_readyBytes = 0;
    size_t m_readOffset = 0; // into m_ready.front()
    bool m_finished = false; // nothing more comes after m_ready
    std::string m_damage; // why, when the file's data is damaged
    bool m_stopped = false; // the reader has gone
    std::thread m_thread; // last: started once the rest is in place
};
