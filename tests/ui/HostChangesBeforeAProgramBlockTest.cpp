// Host changes still queued when the edit buffer is replaced wholesale: a
// program's block lands (a LIBRARY row chosen, a preset file loaded on the
// PRESET BANK page, a host preset, a program file, a paste) or a program is
// selected (of the preset bank: by the host, by a row of the PRESET BANK
// page, by the host renaming a program, which reloads the current one, by
// the SEND menu's FX Bank Preset, by a preset bank file of the forty
// programs alone; of the groups: by a cell or a group button of the bank
// view, by program search). A queued change of anything else (controllers,
// pressures, pitch bend, the program number) reaches the synthesizer and
// reads as set before the edit buffer is replaced, never after it; a queued
// change of a program parameter is passed over. What the plug-in reads from
// the edit buffer to store or send (SET CURRENT, SEND, WRITE, ADD CURRENT)
// holds every queued change.

#include "PresetManagerTestSupport.h"

#include "library/LibClass.h"
#include "library/Plugin_Bank.h"
#include "library/ProgramRecordBlock.h"
#include "library/WriteSnd.h"
#include "plugin/StateBlocks.h"
#include "support/EditorBankView.h"
#include "support/HostEventRecorder.h"
#include "support/MessagePump.h"
#include "support/SynthRig.h"
#include "ui/frame/FrameMenus.h"
#include "ui/frame/ProgramClipboard.h"
#include "ui/frame/ProgramSearch.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
constexpr int kChosenGroup = 3, kChosenSlot = 2;   // row 3 of the library
constexpr int kChosenPreset = 6;                    // the preset bank's program that holds it
constexpr int kWriteGroup = 4, kWriteSlot = 7;      // where WRITE writes
constexpr int kSetCurrentPreset = 4;                // where SET CURRENT stores

// The frame's menus, on a clipboard and a frame of their own.
struct Menus
{
    explicit Menus (MidiCntrState& hub) : context { hub, clipboard, frame } {}

    ProgramClipboard clipboard;
    RecordingFrame frame;
    FrameMenuContext context;
};

// A processor on a simulated synthesizer (channel 5), audio running, with
// the LIBRARY page (built-in group 3 in its list) and the PRESET BANK page.
struct BlockRig
{
    BlockRig()
    {
        SynthRig::choosePorts (hub);
        hub.setMidiChannel (5);
        library.setBounds (0, 50, 1000, 528);
        library.openDefaultLibrary();
        library.loadMenuChosen (103);   // "Load From User Bank 3" into the empty library
        bank.setBounds (0, 50, 1000, 528);
    }

    float read (int h) const { return processor.getParameters()[h]->getValue(); }

    ProgramRecord preset (int index) const
    {
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        return hub.getProgramGroup().getSlot (index);
    }

    ScratchFolder firstRun;
    EmbeddedFonts fonts;
    SimulatedSynth synth;
    KorvexAudioProcessor processor { synth };
    MidiCntrState& hub = processor.getHub();
    LibClass library { processor };
    Plugin_Bank bank { processor };
    DialogAnswers answers { bank.getFileMan() };
    // Each made only for the road that uses it.
    std::optional<EditorBankView> bankView;
    std::optional<ContainerClass> search;
    std::optional<Menus> menus;
    std::optional<WriteSnd> writeWindow;
};

juce::MemoryBlock programBlock (const ProgramRecord& record)
{
    juce::MemoryBlock block (StateBlocks::kProgramHeader, (size_t) StateBlocks::kProgramHeaderSize);
    block.append (record.data(), record.size());
    return block;
}

// A preset bank (no host values beside it) whose preset kChosenPreset is the
// record: the whole bank, whose program being edited is the record too, or
// the forty programs alone.
juce::MemoryBlock bankBlock (const ProgramRecord& record, bool whole = true)
{
    juce::MemoryBlock block (StateBlocks::kBankHeader, (size_t) StateBlocks::kBankHeaderSize);
    for (int slot = 0; slot < kSlotsPerGroup; ++slot)
        block.append ((slot == kChosenPreset ? record : factorySlot (0, slot)).data(), (size_t) kProgramBytes);
    if (! whole)
        return block;
    block.append (record.data(), record.size());
    const auto index = (juce::uint8) kChosenPreset;
    block.append (&index, 1);
    return block;
}

Bytes programDumpOf (int group, int slot, const ProgramRecord& record)
{
    return join<juce::uint8> ({ { 0xF0, 0x01, 0x32, 0x02, (juce::uint8) group, (juce::uint8) slot },
                                SimulatedSynth::pack (record), { 0xF7 } });
}

std::vector<Bytes> selection (int group, int slot)
{
    return { { 0xB4, 32, (juce::uint8) group }, { 0xC4, (juce::uint8) slot } };
}

enum class Road
{
    libraryRow, presetFile, bankFile, hostPreset,                              // a block lands
    hostProgram, presetRow, programRenamed, fxBankPreset, presetsOnlyBankFile,  // a preset of the bank is loaded
    bankViewCell, groupButton, programSearch,                                  // a program of the groups is selected
    programFile, clipboardPaste,                                               // a program lands
    setCurrent, sendCurrent, writeProgram, addCurrent                          // the edit buffer is read
};
using Roads = std::vector<std::pair<Road, const char*>>;

bool reads (Road road)
{
    return road == Road::setCurrent || road == Road::sendCurrent || road == Road::writeProgram || road == Road::addCurrent;
}

// The location the road selects; -1 when it leaves the location alone.
int locationSelectedBy (Road road)
{
    switch (road)
    {
        case Road::bankViewCell:
        case Road::programSearch: return kChosenGroup * kSlotsPerGroup + kChosenSlot;
        case Road::groupButton:   return kChosenGroup * kSlotsPerGroup + 1;   // the group's current slot
        case Road::writeProgram:  return kWriteGroup * kSlotsPerGroup + kWriteSlot;
        default:                  return -1;
    }
}

// The road tells the host the location it selected when program change is on.
bool tellsTheHostItsLocation (Road road)
{
    return road == Road::bankViewCell || road == Road::groupButton || road == Road::programSearch;
}

// Before anything is queued: what the road starts from.
void prepareRoad (BlockRig& r, Road road)
{
    const auto chosen = factorySlot (kChosenGroup, kChosenSlot);
    const auto intoPreset = [&r, &chosen] {
        const MidiCntrState::ProgramLock::ScopedLockType sl (r.hub.getProgramLock());
        r.hub.getProgramGroup().writeSlot (kChosenPreset, chosen);
    };

    // A program being edited on which each queued change shows (and not in the library).
    r.hub.setEditBuffer (factorySlot (2, 5));

    switch (road)
    {
        case Road::hostProgram:
        case Road::presetRow:
            intoPreset();
            break;
        case Road::programRenamed:
        case Road::fxBankPreset:
            intoPreset();
            r.hub.setCurrentHostProgram (kChosenPreset);
            break;
        case Road::presetsOnlyBankFile:
            r.hub.setCurrentHostProgram (kChosenPreset);
            break;
        case Road::bankViewCell:
            r.bankView.emplace (r.processor);
            r.bankView->view.getGrid().setContent (0, kChosenGroup);
            break;
        case Road::groupButton:
            r.hub.setCurrentLocation (0, 1);
            r.bankView.emplace (r.processor);
            break;
        case Road::programSearch:
        {
            {
                const MidiCntrState::ProgramLock::ScopedLockType sl (r.hub.getProgramLock());
                r.hub.getGroup (kChosenGroup)->setProgramName (kChosenSlot, "Qqzx Chosen");
            }
            r.search.emplace (r.processor);
            r.search->setBounds (0, 0, 1000, 644);
            r.search->open();
            break;
        }
        case Road::clipboardPaste:
        {
            r.menus.emplace (r.hub);
            const auto editBuffer = r.hub.getEditBuffer();
            r.hub.setEditBuffer (chosen);
            r.menus->clipboard.copyFrom (r.hub);
            r.hub.setEditBuffer (editBuffer);
            break;
        }
        case Road::programFile:
            r.menus.emplace (r.hub);
            r.menus->frame.fileProgram = chosen;
            break;
        case Road::sendCurrent:
            r.menus.emplace (r.hub);
            break;
        case Road::writeProgram:
        {
            juce::String name;
            {
                const MidiCntrState::ProgramLock::ScopedLockType sl (r.hub.getProgramLock());
                name = r.hub.getProgramGroup().getCurrentName();
            }
            r.writeWindow.emplace (r.processor, kWriteGroup, kWriteSlot, name, r.hub.getEditBufferByte (kCategoryByte));
            break;
        }
        default:
            break;
    }
}

// What replaces the edit buffer: the chosen program.
ProgramRecord chosenBy (const BlockRig& r, Road road)
{
    if (road == Road::groupButton)
        return r.hub.getGroupSlot (kChosenGroup, 1);
    return r.hub.getGroupSlot (kChosenGroup, kChosenSlot);   // renamed for program search
}

void takeRoad (BlockRig& r, Road road)
{
    const auto block = programBlock (factorySlot (kChosenGroup, kChosenSlot));
    const auto loadBankFile = [&r] (const juce::MemoryBlock& bank) {
        const auto file = ScratchFolder::current().getFolder().getChildFile ("Chosen.fxb");
        ASSERT_TRUE (file.replaceWithData (bank.getData(), bank.getSize()));
        r.answers.next.push_back (file);
        r.bank.loadMenuChosen (Plugin_Bank::kLoadBankFile);
    };

    switch (road)
    {
        case Road::libraryRow:
        {
            auto& list = r.library.getList();
            list.mouseDown (mouseAt (list, 100, 34 * kChosenSlot + 10));
            break;
        }
        case Road::presetFile:
        {
            const auto file = ScratchFolder::current().getFolder().getChildFile ("Chosen.fxp");
            ASSERT_TRUE (file.replaceWithData (block.getData(), block.getSize()));
            r.answers.next.push_back (file);
            r.bank.loadMenuChosen (Plugin_Bank::kLoadPresetFile);
            break;
        }
        case Road::bankFile:
        {
            const auto bank = bankBlock (factorySlot (kChosenGroup, kChosenSlot));
            ASSERT_EQ ((int) bank.getSize(), StateBlocks::kBankSize);
            loadBankFile (bank);
            break;
        }
        case Road::presetsOnlyBankFile:
        {
            const auto bank = bankBlock (factorySlot (kChosenGroup, kChosenSlot), false);
            ASSERT_EQ ((int) bank.getSize(), 5144);
            loadBankFile (bank);
            break;
        }
        case Road::hostPreset:
            r.processor.setCurrentProgramStateInformation (block.getData(), (int) block.getSize());
            break;
        case Road::hostProgram:
            r.processor.setCurrentProgram (kChosenPreset);
            break;
        case Road::presetRow:
        {
            auto& list = r.bank.getList();
            list.mouseDown (mouseAt (list, 100, 34 * kChosenPreset + 10));
            break;
        }
        case Road::programRenamed:
            r.processor.changeProgramName (0, "Renamed");
            break;
        case Road::fxBankPreset:
            FrameMenus::applySendChoice (r.menus.has_value() ? r.menus->context : r.menus.emplace (r.hub).context, 2);
            break;
        case Road::bankViewCell:
            clickAt (r.bankView->view.getGrid(), 100, 46 * kChosenSlot + 20);
            break;
        case Road::groupButton:
            clickAt (r.bankView->view.getGroupButton (kChosenGroup), 5, 5);
            pumpPendingMessages();
            break;
        case Road::programSearch:
            for (const char c : juce::String ("qqzx"))
                ASSERT_TRUE (r.search->keyPressed (juce::KeyPress (c, juce::ModifierKeys::altModifier, 0)));
            ASSERT_TRUE (r.search->keyPressed (juce::KeyPress (juce::KeyPress::rightKey)));
            break;
        case Road::programFile:
            FrameMenus::applyFileChoice (r.menus->context, 1);
            break;
        case Road::clipboardPaste:
            FrameMenus::applyEditChoice (r.menus->context, 2);
            break;
        case Road::setCurrent:
        {
            r.bank.openSetCurrentDialog();
            auto& box = *r.bank.getSetCurrentBox();
            box.targetChosen (TextSetCurCont::kFirstTargetItem + kSetCurrentPreset);
            box.getNameField().setText ("Set Here");
            box.getButton (TextSetCurCont::kOkId).click();
            break;
        }
        case Road::sendCurrent:
            FrameMenus::applySendChoice (r.menus->context, 1);
            break;
        case Road::writeProgram:
            ASSERT_TRUE (r.writeWindow->writeToSynth());
            break;
        case Road::addCurrent:
        {
            r.library.getButtons().get (LibClass::kAddCurrent).click();
            auto* box = r.library.getDialog().getBox();
            ASSERT_NE (box, nullptr);
            box->getNameField().setText ("Added");
            box->getButton (TextInputCont::kOkId).click();
            break;
        }
    }
}

// What a road that reads the edit buffer stored or sent.
ProgramRecord readBy (const BlockRig& r, Road road)
{
    switch (road)
    {
        case Road::setCurrent:   return r.preset (kSetCurrentPreset);
        case Road::sendCurrent:  return r.synth.getEditBuffer();
        case Road::writeProgram: return r.synth.getProgram (kWriteGroup * kSlotsPerGroup + kWriteSlot);
        case Road::addCurrent:
        {
            const auto& model = const_cast<LibClass&> (r.library).getList().getModel();
            return recordBlockGetRecord (model.getRecords(), model.size() - 1);
        }
        default: return {};
    }
}

// The road's own MIDI, after what the queued change sent.
std::vector<Bytes> sentByRoad (const BlockRig& r, Road road, const ProgramRecord& editBuffer)
{
    switch (road)
    {
        case Road::bankViewCell:
        case Road::programSearch: return selection (kChosenGroup, kChosenSlot);
        case Road::groupButton:   return selection (kChosenGroup, 1);
        case Road::sendCurrent:   return { editBufferDumpOf (editBuffer) };
        case Road::writeProgram:  return { programDumpOf (kWriteGroup, kWriteSlot, r.hub.getGroupSlot (kWriteGroup, kWriteSlot)) };
        default:                  return {};
    }
}

// The values of the program parameters (host indexes 1-58): what the host sees of a record.
std::vector<int> hostSeenBytes (const MidiCntrState& hub, const ProgramRecord& record)
{
    const auto& table = hub.getParameterTable();
    std::vector<int> bytes;
    for (int h = 1; h < SynthValueId::kNumMappedHostParameters; ++h)
        bytes.push_back (record[(size_t) table.getIdOfHostIndex (h)]);
    return bytes;
}

// The nine changes, each queued (the worker held) just before the road is
// taken. `before`: set and sent while nothing is queued. `programByte`: the
// edit-buffer byte of a program parameter (-1 for anything else), passed
// over by a replacement and read back from what replaces the edit buffer
// (scaled by `scale`); a read applies it like any other.
struct Change
{
    const char* what;
    int host;
    std::optional<float> before;
    float queued;
    float readBack;
    std::vector<Bytes> sent;
    bool programChange = false;
    int programByte = -1;
    float scale = 0.0f;
};

std::vector<Change> nineChanges()
{
    const ParameterTable table;
    const auto nrpnOf = [&table] (int id) { return fullNrpn (5, table.getNrpnOfId (id), 0); };
    return {
        { "CC# 64 (sustain) back to 0", 123, 1.0f, 0.0f, 0.0f, { { 0xB4, 64, 0 } } },
        { "CC# 7 (volume) down to 0", 66, 1.0f, 0.0f, 0.0f, { { 0xB4, 7, 0 } } },
        { "AT# 60 back to 0", 247, 1.0f, 0.0f, 0.0f, { { 0xA4, 60, 0 } } },
        { "PITCHBEND back to the centre", 315, 1.0f, 0.5f, 8192.0f / 16383.0f, { { 0xE4, 0x00, 0x40 } } },
        { "CHANNELPRESS back to 0", 316, 1.0f, 0.0f, 0.0f, { { 0xD4, 0 } } },
        { "PROGRAM group 1 slot 1, program change on", 0, {}, 41.0f / 399.0f, 41.0f / 399.0f, selection (1, 1), true },
        { "PROGRAM group 1 slot 1, program change off", 0, {}, 41.0f / 399.0f, 41.0f / 399.0f, {} },
        { "FILTER CUTOFF to 0", 19, {}, 0.0f, 0.0f, nrpnOf (17), false, 17, 120.0f },
        { "VOLUME, a program byte, to 0", 1, {}, 0.0f, 0.0f, nrpnOf (89), false, 89, 127.0f },
    };
}

void expectEachQueuedChangeBeforeTheEditBufferIsReplaced (const Roads& roads)
{
    for (const auto& [road, roadName] : roads)
        for (const auto& c : nineChanges())
        {
            SCOPED_TRACE (std::string (roadName) + ", " + c.what);
            BlockRig r;
            r.hub.setProgramChangeOption (c.programChange);
            prepareRoad (r, road);
            startAudio (r.processor);
            if (c.before.has_value())
            {
                r.processor.getParameters()[c.host]->setValue (*c.before);
                ASSERT_TRUE (SynthRig::settle (r.hub));
                ASSERT_EQ (r.synth.takeReceived().size(), 1u);
            }

            // What the road leaves: a replacement its chosen program, with
            // the queued program parameter passed over; a read the edit
            // buffer with the change applied, stored or sent as it is.
            const bool passedOver = ! reads (road) && c.programByte >= 0;
            const int startLocation = r.hub.getCurrentLocation();
            const auto selectedByProgram = r.hub.getGroupSlot (1, 1);
            ASSERT_NE (r.hub.getEditBuffer(), selectedByProgram);
            auto expected = reads (road) ? r.hub.getEditBuffer() : chosenBy (r, road);
            if (! reads (road))
            {
                ASSERT_NE (expected, selectedByProgram);
            }
            else if (c.programChange)
            {
                expected = selectedByProgram;
            }
            if (reads (road) && c.programByte >= 0)
                expected[(size_t) c.programByte] = 0;
            if (c.programByte >= 0)
            {
                ASSERT_NE (r.hub.getEditBufferByte (c.programByte), 0) << "the queued value";
                ASSERT_NE (r.hub.getEditBufferByte (c.programByte), expected[(size_t) c.programByte]);
            }

            const int location = locationSelectedBy (road) >= 0 ? locationSelectedBy (road) : c.host == 0 ? 41 : startLocation;
            auto sent = passedOver ? std::vector<Bytes>() : c.sent;
            float readBack = passedOver ? (float) expected[(size_t) c.programByte] / c.scale : c.readBack;
            float echoed = passedOver ? readBack : -1.0f;
            if (c.host == 0)
            {
                readBack = (float) location / 399.0f;
                if (c.programChange && tellsTheHostItsLocation (road))
                    echoed = readBack;   // the new location, not the value the host set
            }

            const auto expectLanded = [&] (const char* when) {
                ASSERT_TRUE (SynthRig::settle (r.hub));
                auto all = sent;
                for (const auto& message : sentByRoad (r, road, expected))
                    all.push_back (message);
                EXPECT_EQ (r.synth.received(), all) << when;
                EXPECT_FLOAT_EQ (r.read (c.host), readBack) << when;
                EXPECT_EQ (r.hub.getCurrentLocation(), location) << when;
                if (reads (road))
                {
                    EXPECT_EQ (hostSeenBytes (r.hub, r.hub.getEditBuffer()), hostSeenBytes (r.hub, expected)) << when;
                    EXPECT_EQ (hostSeenBytes (r.hub, readBy (r, road)), hostSeenBytes (r.hub, expected)) << when;
                }
                else
                {
                    EXPECT_EQ (r.hub.getEditBuffer(), expected) << when;
                }
            };

            HostEventRecorder host (r.processor);
            {
                const juce::ScopedLock holdingTheWorker (r.processor.getHostChangeLock());
                setFromAnotherThread (r.processor, { { c.host, c.queued } });
                ASSERT_FLOAT_EQ (r.read (c.host), r.processor.snapToParameter (c.host, c.queued)) << "the host reads its queued value";
                ASSERT_FALSE (r.processor.waitUntilHostChangesApplied (0));

                takeRoad (r, road);

                EXPECT_TRUE (r.processor.waitUntilHostChangesApplied (0)) << "nothing is left to land after it";
                expectLanded ("at once");
            }

            ASSERT_TRUE (r.processor.waitUntilHostChangesApplied (10000));
            expectLanded ("nothing after it");

            // The host hears back only a value that differs from what it set.
            pumpPendingMessages();
            EXPECT_FLOAT_EQ (host.lastValue (c.host), echoed);
            r.processor.releaseResources();
        }
}
} // namespace

TEST (HostChangesBeforeAProgramBlock, WhatTheBlockDoesNotBringBackReachesTheSynthesizerBeforeIt)
{
    expectEachQueuedChangeBeforeTheEditBufferIsReplaced ({ { Road::libraryRow, "a LIBRARY row chosen" },
                                                           { Road::presetFile, "a preset file loaded" },
                                                           { Road::bankFile, "a preset bank file loaded" },
                                                           { Road::hostPreset, "a host preset" },
                                                           { Road::programFile, "a program file loaded" },
                                                           { Road::clipboardPaste, "the clipboard pasted" } });
}

// The preset bank's program replaces the edit buffer as a block does.
TEST (HostChangesBeforeAProgramBlock, WhatAProgramSelectionDoesNotReplaceReachesTheSynthesizerBeforeIt)
{
    expectEachQueuedChangeBeforeTheEditBufferIsReplaced ({ { Road::hostProgram, "the host selects a program" },
                                                           { Road::presetRow, "a PRESET BANK row chosen" },
                                                           { Road::programRenamed, "the host renames a program" },
                                                           { Road::fxBankPreset, "SEND, FX Bank Preset" },
                                                           { Road::presetsOnlyBankFile, "a preset bank file of the forty programs alone" } });
}

// A program of the groups selected on the editor switches the synthesizer
// after what was queued before it: the location ends at the user's choice.
TEST (HostChangesBeforeAProgramBlock, WhatTheUsersSelectionDoesNotReplaceReachesTheSynthesizerBeforeIt)
{
    expectEachQueuedChangeBeforeTheEditBufferIsReplaced ({ { Road::bankViewCell, "a cell of the bank view clicked" },
                                                           { Road::groupButton, "a group button of the bank view" },
                                                           { Road::programSearch, "program search's choice" } });
}

TEST (HostChangesBeforeAProgramBlock, WhatIsReadFromTheEditBufferHoldsEveryQueuedChange)
{
    expectEachQueuedChangeBeforeTheEditBufferIsReplaced ({ { Road::setCurrent, "SET CURRENT" },
                                                           { Road::sendCurrent, "SEND, Current Preset" },
                                                           { Road::writeProgram, "WRITE" },
                                                           { Road::addCurrent, "LIBRARY's ADD CURRENT" } });
}

// ADD CURRENT asks whether the library has the program being edited: the
// one with every queued host change, which is the one it would add.
TEST (HostChangesBeforeAProgramBlock, AddCurrentLooksForTheEditBufferWithTheQueuedChanges)
{
    constexpr int kCutoffHost = 19, kCutoffQueued = 7;
    struct Case { const char* what; bool libraryHasTheChange; };
    const Case cases[] = { { "the library holds the program with the change", true },
                           { "the library holds it as it was before the change", false } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        BlockRig r;
        startAudio (r.processor);
        const auto inLibrary = factorySlot (kChosenGroup, kChosenSlot);   // row 2 of the library
        ASSERT_NE (inLibrary[17], kCutoffQueued);
        auto other = inLibrary;
        other[17] = (juce::uint8) kCutoffQueued;
        r.hub.setEditBuffer (c.libraryHasTheChange ? other : inLibrary);
        const float queued = (float) (c.libraryHasTheChange ? inLibrary[17] : kCutoffQueued) / 120.0f;
        const int size = r.library.getList().getModel().size();

        {
            const juce::ScopedLock holdingTheWorker (r.processor.getHostChangeLock());
            setFromAnotherThread (r.processor, { { kCutoffHost, queued } });
            ASSERT_FALSE (r.processor.waitUntilHostChangesApplied (0));
            r.library.getButtons().get (LibClass::kAddCurrent).click();
        }

        auto* box = r.library.getDialog().getBox();
        ASSERT_NE (box, nullptr);
        if (c.libraryHasTheChange)
        {
            EXPECT_TRUE (box->getPrompt().endsWith ("Program already exists in the library.")) << box->getPrompt();
            EXPECT_FALSE (box->getButton (TextInputCont::kOkId).isVisible());
        }
        else
        {
            EXPECT_EQ (box->getPrompt(), "Program name:");
            box->getNameField().setText ("Added");
            box->getButton (TextInputCont::kOkId).click();
            const auto& model = r.library.getList().getModel();
            ASSERT_EQ (model.size(), size + 1);
            EXPECT_EQ (recordBlockGetRecord (model.getRecords(), size)[17], kCutoffQueued);
        }
        r.processor.releaseResources();
    }
}
