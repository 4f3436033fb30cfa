#pragma once

#include "skin/WorkFolder.h"

#include <string>

// The skin to check: a folder as it is (also when named by its Skin.ini),
// or a package (.zip, .skn) unpacked as the viewer unpacks it into a
// private work folder that goes away with this object.
class CSkinSource {
public:
    explicit CSkinSource(const std::string& path);

    // Whether there is a skin folder to check; Error() says why not.
    bool IsOpen() const { return !m_strFolder.empty(); }
    const std::string& Folder() const { return m_strFolder; }
    const std::string& Error() const { return m_strError; }

private:
    void Unpack(const std::string& package);

    CWorkFolders m_workFolders;
    std::string m_strFolder;
    std::string m_strError;
};
