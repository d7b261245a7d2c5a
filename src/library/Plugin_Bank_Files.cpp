#include "library/Plugin_Bank.h"

#include "library/PresetFiles.h"
#include "plugin/KorvexAudioProcessor.h"
#include "plugin/StateBlocks.h"
#include "storage/AtomicFile.h"

namespace
{
// File kinds of the dialogs.
constexpr int kOpenBank = 10, kOpenPreset = 11, kOpenGroup = 3, kSaveBank = 110, kSavePreset = 111;

juce::String fileNameOf (const juce::String& path)
{
    return juce::File (path).getFileName();
}
} // namespace

ParDes Plugin_Bank::buildLoadMenu() const
{
    ParDes menu;
    menu.addItem (kLoadPresetFile, "Load Single Preset File");
    menu.addItem (kLoadBankFile, "Load Preset Bank File");
    menu.addItem (0, {});
    menu.addItem (kLoadGroupFile, "Load Program Group from File");
    for (int k = 0; k < kNumGroups; ++k)
    {
        if (k % 5 == 0)
            menu.addItem (0, {});
        menu.addItem (kFirstGroupItem + k, "Load From " + processor.getHub().getGroup (k)->getName());
    }
    return menu;
}

ParDes Plugin_Bank::buildSaveMenu() const
{
    ParDes menu;
    menu.addItem (kSavePresetFile, "Save " + processor.getProgramName (processor.getCurrentProgram()) + " Preset as");
    menu.addItem (kSaveBankFile, "Save Preset Bank as");
    return menu;
}

void Plugin_Bank::loadMenuChosen (int id)
{
    if (id == kLoadPresetFile)
        openAndRead (kOpenPreset, [this] (const juce::String& path) { loadPresetFile (path); });
    else if (id == kLoadBankFile)
        openAndRead (kOpenBank, [this] (const juce::String& path) { loadBankFile (path); });
    else if (id == kLoadGroupFile)
        openAndRead (kOpenGroup, [this] (const juce::String& path) { loadGroupFile (path); });
    else if (id >= kFirstGroupItem && id < kFirstGroupItem + kNumGroups)
        copyGroupToFxBank (*processor.getHub().getGroup (id - kFirstGroupItem), kSlotsPerGroup);

    list.repaint();
    refresh();
}

void Plugin_Bank::openAndRead (int kind, std::function<void (const juce::String&)> read)
{
    files.browseForFile (FileMan::kOpen, kind, {},
                         [safeThis = juce::Component::SafePointer<Plugin_Bank> (this), read] (bool chosen) {
                             if (safeThis == nullptr || ! chosen || juce::File (safeThis->files.getChosenPath()).isDirectory())
                                 return;
                             read (safeThis->files.getChosenPath());
                             safeThis->list.repaint();
                             safeThis->refresh();
                         });
}

void Plugin_Bank::loadPresetFile (const juce::String& path)
{
    const auto bytes = files.readFile (path);
    if (! PresetFiles::isPresetFile (bytes))
        return dialog.tell (fileNameOf (path) + " is not a preset file.");

    // The current preset and the edit buffer take the file's program.
    processor.setCurrentProgramStateInformation (bytes.getData(), (int) bytes.getSize());
    processor.updateHostDisplay (juce::AudioProcessorListener::ChangeDetails().withProgramChanged (true));
}

void Plugin_Bank::loadBankFile (const juce::String& path)
{
    const auto bytes = files.readFile (path);
    if (! PresetFiles::isBankFile (bytes))
        return dialog.tell (fileNameOf (path) + " is not a preset bank file.");

    // A whole bank brings back the program that was being edited (and its
    // index) as the edit buffer; one of the forty programs only leaves the
    // current preset, whose loaded program the edit buffer then takes: the
    // bank and that reload are one replacement of the edit buffer.
    if (StateBlocks::bankReplacesEditBuffer ((int) bytes.getSize()))
    {
        processor.setStateInformation (bytes.getData(), (int) bytes.getSize());
    }
    else
    {
        processor.getHub().afterQueuedHostChanges (MidiCntrState::QueuedHostChanges::passOverProgramParameters, [&] {
            processor.setStateInformation (bytes.getData(), (int) bytes.getSize());
            presetsReplaced (kSlotsPerGroup);
        });
    }
    list.followHostProgram();
}

void Plugin_Bank::loadGroupFile (const juce::String& path)
{
    if (! files.readProgramGroupFile (path))
        return dialog.tellNoProgramsIn (path);

    Bank_Program group ({});
    auto dumps = files.getFileBytes();
    group.importSysexBank (dumps);
    copyGroupToFxBank (group, juce::jmin (files.getDumpCount(), kSlotsPerGroup));
}

void Plugin_Bank::copyGroupToFxBank (const Bank_Program& group, int count)
{
    auto& hub = processor.getHub();
    {
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        for (int n = 0; n < count; ++n)
            hub.getProgramGroup().writeSlot (n, group.getSlot (n));
    }
    presetsReplaced (count);
}

void Plugin_Bank::presetsReplaced (int count)
{
    // A later "Save ... Preset as" stores the edit buffer into the current
    // preset first: it must hold the loaded program, not the one before.
    const int current = processor.getCurrentProgram();
    if (current < count)
        processor.setCurrentProgram (current);   // also tells the host the names changed
    else
        processor.updateHostDisplay (juce::AudioProcessorListener::ChangeDetails().withProgramChanged (true));
}

void Plugin_Bank::saveMenuChosen (int id)
{
    if (id == kSavePresetFile)
        saveBlock (kSavePreset, PresetFiles::defaultFileName (processor.getProgramName (processor.getCurrentProgram())),
                   [this] {
                       juce::MemoryBlock block;
                       processor.getCurrentProgramStateInformation (block);
                       return block;
                   });
    else if (id == kSaveBankFile)
        saveBlock (kSaveBank, "Prophet 5 Preset Bank", [this] {
            juce::MemoryBlock block;
            processor.getBankBlock (block);
            return block;
        });
    refresh();
}

void Plugin_Bank::saveBlock (int kind, const juce::String& defaultName, std::function<juce::MemoryBlock()> takeBlock)
{
    // The block is taken once a file is chosen: the preset block stores the
    // edit buffer into the current preset, which a cancelled save must not do.
    files.browseForFile (FileMan::kSave, kind, defaultName,
                         [safeThis = juce::Component::SafePointer<Plugin_Bank> (this), takeBlock] (bool chosen) {
                             if (safeThis == nullptr || ! chosen)
                                 return;
                             const juce::File file (safeThis->files.getChosenPath());
                             if (! AtomicFile::write (file, takeBlock()).wasOk())
                                 safeThis->dialog.tellNotSaved (file);
                             safeThis->refresh();
                         });
}
