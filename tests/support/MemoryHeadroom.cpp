// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/MemoryHeadroom.h"

#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The size of this process's address space, in bytes.
std::size_t AddressSpace()
{
    std::size_t pages = 0;
    // The first field of statm is the total program size in pages; a failed read leaves zero.
    std::ifstream("/proc/self/statm") >> pages;
    return pages * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

} // namespace

int RunWithMemoryHeadroom(std::size_t headroom, const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0) {
        // Measured in the child after the fork, so the budget starts from the address space it
        // inherited.
        const rlim_t limit = AddressSpace() + headroom;
        const rlimit bounds { limit, limit };
        if (::setrlimit(RLIMIT_AS, &bounds) != 0)
            ::_exit(2);
        // _exit skips the atexit handlers and static destructors inherited from the parent, such
        // as the test framework's.
        try {
            ::_exit(body());
        } catch (...) {
            ::_exit(3);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
