// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <filesystem>
#include <memory>
#include <vector>

// Keeps the file list of one folder: reads it on a worker thread, and again
// whenever the folder changes, so that files added and removed while an
// image of it is shown are seen. Each list is reported on the thread that
// made the watch.
class CFolderWatch : public QObject {
    Q_OBJECT
public:
    CFolderWatch();
    ~CFolderWatch() override;

    // Watches `folder` instead of the folder watched before, and reads it.
    void Watch(const std::filesystem::path& folder);
    // Watches nothing; a list still being read is dropped.
    void Stop();
    const std::filesystem::path& Folder() const { return m_folder; }

signals:
    // The files of `folder` in natural order (see CBrowseList::ListFolder).
    void listed(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& files);

private:
    void Read();

    QFileSystemWatcher m_watcher;
    std::filesystem::path m_folder;
    // Gone with the watch: a list read after it is dropped.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
