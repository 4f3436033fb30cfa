// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FolderWatch.h"

#include "app/BrowseList.h"
#include "base/QtFilePath.h"

#include <QCoreApplication>
#include <QThreadPool>

CFolderWatch::CFolderWatch()
{
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] { Read(); });
}

CFolderWatch::~CFolderWatch() = default;

void CFolderWatch::Stop()
{
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    m_folder.clear();
}

void CFolderWatch::Watch(const std::filesystem::path& folder)
{
    Stop();
    m_folder = folder;
    m_watcher.addPath(QtFilePath::ToQt(folder));
    Read();
}

void CFolderWatch::Read()
{
    // A folder of thousands of files, or one on a slow disk, takes a while
    // to list: never on the interface thread.
    QThreadPool::globalInstance()->start([folder = m_folder, alive = std::weak_ptr<int>(m_alive), this] {
        std::vector<std::filesystem::path> files = CBrowseList::ListFolder(folder);
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return;
        QMetaObject::invokeMethod(
            application,
            [folder, files = std::move(files), alive, this] {
                // Still watched, and still this folder: a list of a folder
                // left since is of no use.
                if (alive.lock() && folder == m_folder)
                    emit listed(folder, files);
            },
            Qt::QueuedConnection);
    });
}
