// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A small skin with nothing wrong in it, which a test breaks in one place
// before writing it to a folder: every control the viewer's commands need,
// a key colour the background holds, bitmaps as large as their controls.
class CheckerSkin {
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    // The transparent colour as written in the description; the background's top-left pixel is set
    // to the same colour, 255,0,255.
    static constexpr const char* kKey = "0xFF00FF";

    CheckerSkin()
    {
        Set("Screen", "Main", "back.bmp");
        Set("TRANSPARENT", "COLOR", kKey);
        Set("CONTROL", "CONTROL", "10,20,150,150");
        Set("ICON", "ICON", "icon.bmp,0,0,8,8");
        Set("TASKBARBUTTON", "1", "TASKBUTTON_EXIT,close.bmp,2,2,10,10,Close,FALSE");
        Set("BUTTONINFO", "1", "BUTTON_NEXT,button.bmp,160,10,176,26,Next page,FALSE");
        Set("SLIDERINFO", "1", "SLIDER_PROGRESS,bar.bmp,bar.bmp,bar.bmp,160,230,0,0,H,0,Progress");
        Set("CHECKINFO", "1", "CHECK_LOOP,check.bmp,180,10,196,26,Loop,FALSE,FALSE");
        Set("CAPTION", "CAPTION", "CAPTION,30,0,150,10,Test,Tahoma,9,0x000000");
        Set("LABELINFO", "1", "LABEL_TIME,180,230,280,246,00:00:00,Tahoma,9,0x000000");
        // Six edit boxes stacked 20 pixels apart and 16 tall: box i spans 30 + 20i to 46 + 20i, so
        // the last spans 130 to 146. Keys run 1 to 6 while names run EDIT0 to EDIT5.
        for (int i = 0; i < 6; ++i) {
            const int top = 30 + 20 * i;
            Set("EDITBOXINFO", std::to_string(i + 1),
                "EDIT" + std::to_string(i) + ",200," + std::to_string(top) + ",290," + std::to_string(top + 16)
                    + ",0xFFFFFF,0x000000,0x808080,TRUE");
        }
        // Seven scroll bar files, all bar.bmp, appended to both the list box and the combo box
        // values.
        const std::string bar = ",bar.bmp,bar.bmp,bar.bmp,bar.bmp,bar.bmp,bar.bmp,bar.bmp";
        Set("LISTBOXINFO", "1", "LIST_FILES,10,160,150,250,0xFFFFFF,0x000000,0x000080,0xFFFFFF" + bar);
        Set("COMBOBOXINFO", "1",
            "COMBO_FORMAT,160,160,290,214,combo.bmp,0xFFFFFF,0x000000,0x808080,0xFFFFFF,0x000000,0x000080,0xFFFFFF"
                + bar);

        // The background is 300 by 260 so that every control's rectangle lies on it.
        QImage background(300, 260, QImage::Format_RGB32);
        background.fill(QColor(200, 200, 200));
        background.setPixelColor(0, 0, QColor(255, 0, 255));
        SetImage("back.bmp", background);
        SetImage("icon.bmp", Filled(8, 8));
        SetImage("close.bmp", Filled(32, 8));
        SetImage("button.bmp", Filled(64, 16));
        SetImage("check.bmp", Filled(64, 16));
        SetImage("bar.bmp", Filled(12, 12));
        SetImage("combo.bmp", Filled(48, 12));
        SetImage("dlgTaskNotifier.bmp", Filled(40, 30));
    }

    // A solid colour image of the given size, used for every bitmap except the background.
    static QImage Filled(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(40, 90, 160));
        return image;
    }

    // Sets `key` of `section`, adding either when new; keys keep the order
    // they were first set in.
    void Set(const std::string& section, const std::string& key, const std::string& value)
    {
        // Looking the section up adds it at the end when it is new, so Set never fails on an
        // unknown section.
        Entries& entries = SectionEntries(section);
        for (auto& [existing, text] : entries) {
            if (existing == key) {
                text = value;
                return;
            }
        }
        entries.emplace_back(key, value);
    }

    // Removes every entry with this key. An unknown section is still added empty, so its header is
    // written.
    void Remove(const std::string& section, const std::string& key)
    {
        std::erase_if(SectionEntries(section), [&](const auto& entry) { return entry.first == key; });
    }

    // Drops the section with all its entries; a later Set adds it again at the end.
    void RemoveSection(const std::string& section)
    {
        std::erase_if(m_sections, [&](const auto& s) { return s.first == section; });
    }

    // A file name holds either an image or raw bytes, never both: each setter erases the other
    // kind.
    void SetImage(const std::string& file, const QImage& image, const char* format = "BMP")
    {
        m_images[file] = { image, format };
        m_bytes.erase(file);
    }

    void SetBytes(const std::string& file, std::string bytes)
    {
        m_bytes[file] = std::move(bytes);
        m_images.erase(file);
    }

    void RemoveFile(const std::string& file)
    {
        m_images.erase(file);
        m_bytes.erase(file);
    }

    // INI text with CRLF line ends, sections and keys in the order they were first set.
    std::string Description() const
    {
        std::string text;
        for (const auto& [section, entries] : m_sections) {
            text += "[" + section + "]\r\n";
            for (const auto& [key, value] : entries)
                text += key + "=" + value + "\r\n";
        }
        return text;
    }

    // The description and the files, as "name -> content".
    std::map<std::string, std::string> Files() const
    {
        // Starts from the raw bytes, adds Skin.ini, then encodes each image in its stored format,
        // BMP unless given.
        std::map<std::string, std::string> files = m_bytes;
        files["Skin.ini"] = Description();
        for (const auto& [name, image] : m_images) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            image.first.save(&buffer, image.second);
            files[name] = bytes.toStdString();
        }
        return files;
    }

    // Names with a folder part get their subfolders made; binary mode keeps the encoded bytes
    // unchanged.
    void WriteTo(const std::filesystem::path& folder) const
    {
        std::filesystem::create_directories(folder);
        for (const auto& [name, content] : Files()) {
            std::filesystem::create_directories((folder / name).parent_path());
            std::ofstream(folder / name, std::ios::binary) << content;
        }
    }

private:
    Entries& SectionEntries(const std::string& section)
    {
        for (auto& [name, entries] : m_sections) {
            if (name == section)
                return entries;
        }
        return m_sections.emplace_back(section, Entries {}).second;
    }

    // A vector keeps sections in insertion order, while the file maps sort by name.
    std::vector<std::pair<std::string, Entries>> m_sections;
    std::map<std::string, std::pair<QImage, const char*>> m_images;
    std::map<std::string, std::string> m_bytes;
};
