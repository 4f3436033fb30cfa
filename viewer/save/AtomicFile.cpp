// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/save/AtomicFile.h"

#include "base/QtFilePath.h"

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The permissions a newly created file gets under the process's umask.
mode_t NewFileMode()
{
    // The umask can only be read by setting it, so it is set to 0 here and put back on the next
    // line before anything else creates a file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // With the usual mask 022 this gives 0666 & ~022 = 0644, read and write for the owner and read
    // for everyone else.
    return 0666 & ~mask;
}

// Where the working folder cannot be known, the name stays as given and the
// write fails at the folder check.
std::filesystem::path Absolute(const std::filesystem::path& target)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(target, error);
    return error ? target : absolute;
}

} // namespace

// QTemporaryFile replaces the XXXXXX with a unique part, so the temporary file sits in the
// target's own folder and the final rename never has to cross file systems.
CAtomicFile::CAtomicFile(const std::filesystem::path& target)
    : m_target(Absolute(target))
    , m_temporary(QtFilePath::ToQt(m_target) + QStringLiteral(".XXXXXX.part"))
{
}

bool CAtomicFile::Open(QString& error)
{
    std::error_code missing;
    // The folder is checked first so that a missing folder is reported in plain words rather than
    // as the temporary file's open error.
    if (!std::filesystem::is_directory(m_target.parent_path(), missing)) {
        error = QStringLiteral("the folder does not exist");
        return false;
    }
    if (!m_temporary.open()) {
        error = m_temporary.errorString();
        return false;
    }
    return true;
}

bool CAtomicFile::Commit(QString& error)
{
    // Flushing only hands Qt's buffer to the system; fsync puts the bytes on disk before the
    // rename, so the target never names data that is still unwritten.
    if (!m_temporary.flush() || ::fsync(m_temporary.handle()) != 0) {
        error = QStringLiteral("the file cannot be written to disk");
        return false;
    }
    struct stat existing { };
    // An existing target keeps all its permission bits (07777 includes setuid, setgid and sticky);
    // a new file gets what the umask would give it.
    const mode_t mode = ::stat(m_target.c_str(), &existing) == 0 ? existing.st_mode & 07777 : NewFileMode();
    ::fchmod(m_temporary.handle(), mode);
    const std::filesystem::path from = QtFilePath::FromQt(m_temporary.fileName());
    // The name is taken before closing, and the file is closed before the rename.
    m_temporary.close();
    if (std::rename(from.c_str(), m_target.c_str()) != 0) {
        error = QStringLiteral("the file cannot be put in place");
        return false;
    }
    // Only after a successful rename is automatic removal turned off; on any earlier failure the
    // destructor still deletes the temporary file.
    m_temporary.setAutoRemove(false);
    return true;
}
