// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/engines/MagickRuntime.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// A tree shaped like the build (magick/ beside bin) or like an installed
// prefix (share/skinview/magick), with or without the policy file.
class PolicyTree : public ::testing::Test {
protected:
    // Removing the tree first clears what an earlier run may have left at the same fixed path.
    void SetUp() override
    {
        std::filesystem::remove_all(m_root);
        std::filesystem::create_directories(m_root / "bin");
    }
    void TearDown() override { std::filesystem::remove_all(m_root); }
    void Write(const char* relative)
    {
        std::filesystem::create_directories((m_root / relative).parent_path());
        // Writes a policy file holding an empty policy map, creating its folders first.
        std::ofstream(m_root / relative) << "<policymap/>";
    }

    // A fixed name under gtest's temporary folder is shared by every test here, which is why SetUp
    // and TearDown both remove the tree.
    const std::filesystem::path m_root = std::filesystem::path(::testing::TempDir()) / "magick_policy_tree";
};

TEST_F(PolicyTree, TheBuildsPolicyBesideTheExecutableComesFirst)
{
    Write("bin/magick/policy.xml");
    Write("share/skinview/magick/policy.xml");
    // When both the build and the installed folder hold the file, the folder beside the executable
    // is chosen.
    EXPECT_EQ(MagickRuntime::OwnPolicyFolder(m_root / "bin"), m_root / "bin/magick");
}

TEST_F(PolicyTree, AnInstalledTreeFindsItsPolicyInItsDataFolder)
{
    Write("share/skinview/magick/policy.xml");
    EXPECT_EQ(MagickRuntime::OwnPolicyFolder(m_root / "bin"), m_root / "share/skinview/magick");
}

TEST_F(PolicyTree, AFolderWithoutThePolicyFileIsNoPolicyFolder)
{
    std::filesystem::create_directories(m_root / "bin/magick/policy.xml"); // a folder, not the file
    std::filesystem::create_directories(m_root / "share/skinview/magick");
    // A folder named policy.xml does not count as the file, so the result is an empty path.
    EXPECT_EQ(MagickRuntime::OwnPolicyFolder(m_root / "bin"), std::filesystem::path());
}

} // namespace
