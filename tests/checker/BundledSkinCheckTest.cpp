// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolRun.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

// Every package that skin-gen writes passes the skin checker with no
// finding.

namespace {

// The default package, then the eight that the Change Skin commands load.
const char* const kPackages[] = { "Purple.skn", "Orange.zip", "Black.zip", "Purple.zip", "Blue.zip", "Red.zip",
    "Gray.zip", "Pink.zip", "Deluxe.zip" };

// skin-gen run once into a folder of the test's own.
const QTemporaryDir& GeneratedPackages()
{
    static const QTemporaryDir folder;
    static const ToolRun generated
        = RunCommand(ShellQuoted(SKIN_GEN_PATH) + " " + ShellQuoted(folder.path().toStdString()) + " 2>&1");
    EXPECT_EQ(generated.status, 0) << generated.output;
    return folder;
}

class BundledSkinCheck : public testing::TestWithParam<const char*> { };

TEST_P(BundledSkinCheck, HasNoFinding)
{
    const std::string package = GeneratedPackages().filePath(GetParam()).toStdString();
    ASSERT_TRUE(std::filesystem::exists(package)) << package << " was not written";
    const ToolRun check = RunCommand(ShellQuoted(SKIN_CHECK_PATH) + " " + ShellQuoted(package) + " 2>&1");
    EXPECT_EQ(check.status, 0) << check.output;
}

INSTANTIATE_TEST_SUITE_P(
    Packages, BundledSkinCheck, testing::ValuesIn(kPackages), [](const testing::TestParamInfo<const char*>& row) {
        std::string name = row.param;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

} // namespace
