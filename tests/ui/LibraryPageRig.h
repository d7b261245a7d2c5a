#pragma once

#include "PresetManagerTestSupport.h"

#include "library/LibClass.h"
#include "library/LibraryFile.h"
#include "library/Lib_Manager_Comp.h"
#include "storage/SettingsPaths.h"
#include "support/FactorySlots.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <unistd.h>

inline constexpr int kOk = TextInputCont::kOkId, kNo = TextInputCont::kNoId, kCancel = TextInputCont::kCancelId;

// The names of the records, in order, as the list shows them.
inline juce::StringArray namesIn (const ProgramRecordBlock& records)
{
    juce::StringArray names;
    for (int n = 0; n < recordBlockCount (records); ++n)
        names.add (recordBlockGetName (records, n).trimEnd());
    return names;
}

// The LIBRARY page as the Preset Manager shows it: 1,000 x 528, default
// library read (unless `opened` is false). Dialogs are answered from `answers`.
struct LibraryRig : PageRig
{
    explicit LibraryRig (bool opened = true)
    {
        page->setBounds (0, 50, 1000, 528);
        if (opened)
            page->openDefaultLibrary();
    }

    const LibraryModel& model() const { return page->getList().getModel(); }
    TextInputCont& box() const { return *page->getDialog().getBox(); }
    bool asking() const { return page->getDialog().isShowing(); }
    juce::String question() const { return asking() ? box().getPrompt() : juce::String(); }

    void press (int buttonId) { page->getButtons().get (buttonId).click(); }
    void answer (int dialogButtonId)
    {
        if (! asking())
            return ADD_FAILURE() << "nothing was asked";
        box().getButton (dialogButtonId).click();
    }

    juce::StringArray names() const { return namesIn (model().getRecords()); }

    // Fills the library from a group through the LOAD menu (no question: it is empty).
    void loadGroup (int group)
    {
        page->loadMenuChosen (100 + group);
    }

    // ADD CURRENT with a built-in program of its own as the edit buffer.
    void addCurrent (const juce::String& name, int slot = 0)
    {
        hub.setEditBuffer (factorySlot (4, slot));
        press (LibClass::kAddCurrent);
        if (asking())
            box().getNameField().setText (name);
        answer (kOk);
    }

    void removeRow (int row)
    {
        page->getList().selectRow (row);
        press (LibClass::kDelete);
        answer (kOk);
    }

    void renameRow (int row, const juce::String& name)
    {
        page->getList().selectRow (row);
        press (LibClass::kRename);
        if (asking())
            box().getNameField().setText (name);
        answer (kOk);
    }

    std::unique_ptr<LibClass> page = std::make_unique<LibClass> (processor);
    DialogAnswers answers { page->getFileMan() };
};

inline ProgramRecordBlock recordsOf (std::initializer_list<ProgramRecord> records)
{
    ProgramRecordBlock block;
    for (const auto& r : records)
        block.append (r.data(), r.size());
    return block;
}

// Ten programs of built-in group 1, all different unless `twinRows` names
// rows that hold the same one.
inline ProgramRecordBlock tenPrograms (std::initializer_list<int> twinRows = {})
{
    ProgramRecordBlock block;
    for (int n = 0; n < 10; ++n)
    {
        const bool twin = std::find (twinRows.begin(), twinRows.end(), n) != twinRows.end();
        const auto record = factorySlot (1, twin ? *twinRows.begin() : n);
        block.append (record.data(), record.size());
    }
    return block;
}

// `count` records, each different: record n's first bytes hold the number
// first + n, the rest are zero.
inline ProgramRecordBlock distinctRecords (int first, int count)
{
    ProgramRecordBlock block ((size_t) count * kProgramBytes, true);
    auto* bytes = static_cast<juce::uint8*> (block.getData());
    for (int n = 0; n < count; ++n)
    {
        const int number = first + n;
        std::memcpy (bytes + (size_t) n * kProgramBytes, &number, sizeof (number));
    }
    return block;
}

inline Bytes libraryBytes (std::initializer_list<ProgramRecord> records)
{
    return bytesOf (LibraryFile::buildImage (recordsOf (records)));
}

inline void writeFile (const juce::File& file, const Bytes& bytes)
{
    file.getParentDirectory().createDirectory();
    ASSERT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
}

// The default library file's bytes; empty when there is none.
inline Bytes defaultLibraryBytes()
{
    return bytesOf (defaultLibraryFilePath());
}

inline void writeDefaultLibrary (const ProgramRecordBlock& records)
{
    writeFile (defaultLibraryFilePath(), bytesOf (LibraryFile::buildImage (records)));
}

// The run's settings folder a link to Real/PlugSettings, its default
// library a link with `linkText` ("$": the run's folder, where Real lies),
// leading to Real/Shared/lib.p5_l, which holds ten programs. The real file.
inline juce::File linkedSettingsFolderWithTenPrograms (const ScratchFolder& run, const juce::String& linkText)
{
    const auto host = run.getFolder();
    const auto real = host.getChildFile ("Real");
    const auto library = real.getChildFile ("Shared/lib.p5_l");
    writeFile (library, bytesOf (LibraryFile::buildImage (tenPrograms())));
    EXPECT_TRUE (real.getChildFile ("PlugSettings").createDirectory().wasOk());
    EXPECT_EQ (::symlink ("Real/PlugSettings", run.settingsFolder().getFullPathName().toRawUTF8()), 0);
    const auto text = linkText.replace ("$", host.getFullPathName());
    EXPECT_EQ (::symlink (text.toRawUTF8(), defaultLibraryFilePath().getFullPathName().toRawUTF8()), 0) << text;
    return library;
}

// The default library's records as the file holds them.
inline ProgramRecordBlock onDisk()
{
    return LibraryFile::read (defaultLibraryFilePath()).records;
}

// The Preset Manager as the editor shows it (1,000 x 620), on its LIBRARY tab.
inline std::unique_ptr<Lib_Manager_Comp> presetManagerOnLibraryTab (KorvexAudioProcessor& processor)
{
    auto manager = std::make_unique<Lib_Manager_Comp> (processor);
    manager->setSize (1000, 620);
    manager->getTab (1).click();   // LIBRARY
    return manager;
}
