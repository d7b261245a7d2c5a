#pragma once

#include "PresetManagerTestSupport.h"

#include "library/LibClass.h"
#include "library/LibraryFile.h"
#include "storage/SettingsPaths.h"
#include "support/FactorySlots.h"

#include <gtest/gtest.h>

inline constexpr int kOk = TextInputCont::kOkId, kNo = TextInputCont::kNoId, kCancel = TextInputCont::kCancelId;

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

    juce::StringArray names() const
    {
        juce::StringArray result;
        for (int n = 0; n < model().size(); ++n)
            result.add (recordBlockGetName (model().getRecords(), n).trimEnd());
        return result;
    }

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
