#include "tests/zip/ScratchFolder.h"
#include "zip/CreateFolderPath.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// `levels` nested folders named `name` below `folder`.
std::string Nested(const std::string& folder, std::size_t levels, const std::string& name = "a")
{
    std::string path = folder;
    for (std::size_t i = 0; i < levels; ++i)
        path += "/" + name;
    return path;
}

// Runs `work` in a child process whose address space may grow by at most
// `headroom` bytes beyond what it inherits; true when `work` returned true
// there (running out of memory ends the child otherwise).
bool RunWithinMemory(std::size_t headroom, const std::function<bool()>& work)
{
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = pages * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + headroom;
    const pid_t child = ::fork();
    if (child == 0) {
        // Nothing may leave the child but its exit status: an exception
        // would run the rest of the test program in it.
        bool done = false;
        try {
            const rlimit bound { limit, limit };
            done = ::setrlimit(RLIMIT_AS, &bound) == 0 && work();
        } catch (...) {
        }
        ::_exit(done ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(CreateFolderPath, MakesEveryMissingFolder)
{
    ScratchFolder scratch;
    EXPECT_TRUE(CreateFolderPath(scratch / "a/b/c//"));
    EXPECT_TRUE(fs::is_directory(scratch / "a/b/c"));
    EXPECT_TRUE(CreateFolderPath(scratch / "a/b")) << "an existing folder";
    EXPECT_TRUE(CreateFolderPath("/"));
    EXPECT_TRUE(CreateFolderPath(""));

    std::ofstream(scratch / "file") << "x";
    EXPECT_FALSE(CreateFolderPath(scratch / "file"));
    EXPECT_FALSE(CreateFolderPath(scratch / "file/below/it"));
    EXPECT_FALSE(fs::exists(scratch / "file/below"));
}

// A name of 32,767 nested folders: the path is refused as a whole before
// anything is made, and finding that out costs no more than the path.
TEST(CreateFolderPath, APathBeyondTheLimitMakesNothingAndTakesLittleMemory)
{
    ScratchFolder scratch;
    const std::string tooDeep = Nested(scratch.Path(), 32767);
    EXPECT_TRUE(RunWithinMemory(16 << 20, [&] { return !CreateFolderPath(tooDeep); }));
    EXPECT_TRUE(fs::is_empty(scratch.Path()));

    const std::string name(100, 'n');
    const std::string deepest = Nested(scratch.Path(), (PATH_MAX - 1 - scratch.Path().size()) / (name.size() + 1), name);
    ASSERT_GT(deepest.size(), PATH_MAX - 1 - name.size());
    EXPECT_TRUE(RunWithinMemory(16 << 20, [&] { return CreateFolderPath(deepest); }));
    EXPECT_TRUE(fs::is_directory(deepest));
}

} // namespace
