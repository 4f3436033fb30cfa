// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/QtFilePath.h"
#include "tests/viewer/support/TestImages.h"
#include "viewer/engines/PageSourceFactory.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A test whose pictures the formats' own tools make in a folder of its
// own, which it then opens as the viewer does.
class ToolFolderTest : public testing::Test {
protected:
    QString Path(const QString& name) const { return m_folder.filePath(name); }
    // Runs `program` in the folder; a failure, with what it printed, when
    // it fails.
    bool Tool(const QString& program, const QStringList& arguments) const
    {
        return TestImages::RunTool(m_folder.path(), program, arguments);
    }
    // The file `name` of the folder opened; null, and a failure with the
    // reason, when it does not open.
    std::unique_ptr<CPageSource> Open(const QString& name) const
    {
        QString error;
        std::unique_ptr<CPageSource> source = PageSourceFactory::Open(QtFilePath::FromQt(Path(name)), error);
        EXPECT_TRUE(source) << name.toStdString() << ": " << error.toStdString();
        return source;
    }

    QTemporaryDir m_folder;
};
