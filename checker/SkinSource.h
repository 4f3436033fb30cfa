// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "skin/description/WorkFolder.h"

#include <string>

// The skin to check: a folder as it is (also when named by its Skin.ini),
// or a package (.zip, .skn) unpacked as the viewer unpacks it into a
// private work folder that goes away with this object. Its description is
// found as the viewer finds it: at the top, or in the one folder the skin
// was zipped in.
class CSkinSource {
public:
    explicit CSkinSource(const std::string& path);

    // Whether there is a skin to check; Error() says why not.
    bool IsOpen() const { return !m_strDescription.empty(); }
    // The path of its description.
    const std::string& Description() const { return m_strDescription; }
    const std::string& Error() const { return m_strError; }

private:
    // The folder the package is unpacked into; empty, with the error set,
    // when it cannot be unpacked.
    std::string Unpack(const std::string& package);

    CWorkFolders m_workFolders;
    std::string m_strDescription;
    std::string m_strError;
};
