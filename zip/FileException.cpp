// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip/FileException.h"

#include <cstring>

// The message is the path, a colon and strerror's text, and the path and errno are also kept.
CFileException::CFileException(std::string path, int error)
    : std::runtime_error(path + ": " + std::strerror(error))
    , m_strPath(std::move(path))
    , m_nError(error)
{
}
