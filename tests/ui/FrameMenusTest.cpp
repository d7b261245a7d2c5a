/*
 * Tests the frame's menus in two halves: building each menu from the hub and clipboard, and
 * applying a chosen item id through a FrameMenuContext. Built menus are checked as exact item
 * texts, including ids, separators and padded program names. Applied choices are checked on three
 * outputs together: calls recorded by the RecordingFrame, message codes the hub queues (MIDI event
 * codes removed), and bytes the simulated synthesizer received. MenuRig seeds an edit buffer and
 * three stored programs, and its clear() drains all three outputs so each check sees only what the
 * next choice produces.
 */
#include "MenuTestSupport.h"
#include "support/SynthRig.h"
#include "storage/ProgramFiles.h"
#include "ui/frame/FileMan.h"
#include "ui/frame/FrameMenus.h"
#include "ui/frame/ProgramClipboard.h"
#include "ui/frame/ProgramFileCommands.h"

#include <gtest/gtest.h>

namespace
{
using Lines = std::vector<std::string>;
using Calls = std::vector<std::string>;
using Codes = std::vector<MessageCode::Word>;

// Whole message-code words compared as they are queued: one after the edit buffer is loaded, one
// after a program is stored.
constexpr MessageCode::Word kEditBufferLoaded = 0x40000000;
constexpr MessageCode::Word kProgramStored = 0x46000000;

// A processor wired to the simulated synthesizer, a clipboard and a recording frame.
struct MenuRig : ProcessorRig
{
    MenuRig()
    {
        // The edit buffer is seeded as "Warm Pad"; the slot writes that follow happen under the
        // hub's program lock, held to the end of the constructor.
        hub.setEditBuffer (namedRecord ("Warm Pad", 11));
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        // Group 2 slot 7 is the grid cell the program-menu and category tests use; program group
        // slots 0 and 5 back the Send menu's bank preset item.
        hub.getGroup (2)->writeSlot (7, namedRecord ("Brass Stab", 22));
        hub.getProgramGroup().writeSlot (0, namedRecord ("Bank Zero", 33));
        hub.getProgramGroup().writeSlot (5, namedRecord ("Bank Five", 44));
    }

    // Draining empties the queue, so each call returns only the codes queued since the previous
    // one.
    Codes codes() { return withoutMidiEvents (hub.getMessageCodeQueue().drain()); }
    // Waits for the rig to settle, recording a failure but going on if it does not, then takes and
    // empties what the synthesizer received.
    std::vector<Bytes> sent()
    {
        EXPECT_TRUE (settle());
        return synth.takeReceived();
    }
    // Empties all three outputs, so setup work such as a Copy does not show in the checks that
    // follow.
    void clear()
    {
        sent();
        codes();
        frame.take();
    }

    ProgramClipboard clipboard;
    RecordingFrame frame;
    // Declared after clipboard and frame, so both are already constructed when the context is
    // initialized from them.
    FrameMenuContext context { hub, clipboard, frame };
};
} // namespace

TEST (FrameMenus, ItemTextsExactly)
{
    MenuRig rig;
    // The edit buffer's name shows padded to 16 characters ("Warm Pad" plus 8 spaces), while
    // stored slot names below appear without padding.
    EXPECT_EQ (menuLines (FrameMenus::buildFileMenu (rig.hub)),
               (Lines { "1 Load Single Program", "2 Save Warm Pad        ", "--", "3 About" }));
    EXPECT_EQ (menuLines (FrameMenus::buildEditMenu (rig.hub, rig.clipboard)),
               (Lines { "1 Copy Program: Warm Pad        ", "2 Paste ", "--", "1315 Select Program by Name  (Ctrl+ F)" }));
    EXPECT_EQ (menuLines (FrameMenus::buildPageMenu()),
               (Lines { "1 Poly Mode      F1", "2 Oscillators     F2", "3 Mixer            F3", "4 Filter            F4" }));
    // With host program 5, the bank preset item names the program group's slot 5.
    rig.hub.setCurrentHostProgram (5);
    EXPECT_EQ (menuLines (FrameMenus::buildSendMenu (rig.hub)),
               (Lines { "1 Current Preset: Warm Pad        ", "2 FX Bank Preset: Bank Five" }));
    EXPECT_EQ (menuLines (FrameMenus::buildModelMenu()), (Lines { "1 Model Prophet~5", "2 Model Prophet~10" }));
    EXPECT_EQ (menuLines (FrameMenus::buildProgramMenu (rig.hub, rig.clipboard, 2, 7)),
               (Lines { "1 Copy Program: Brass Stab", "2 Paste ", "--", "3 Save Brass Stab", "4 Load Program " }));

    // a filled clipboard names its program in both Paste items
    rig.clipboard.copyFrom (rig.hub);
    // After a Copy, both Paste items name the copied program.
    EXPECT_EQ (menuLines (FrameMenus::buildEditMenu (rig.hub, rig.clipboard))[1], "2 Paste Warm Pad        ");
    EXPECT_EQ (menuLines (FrameMenus::buildProgramMenu (rig.hub, rig.clipboard, 2, 7))[1], "2 Paste Warm Pad        ");
}

TEST (FrameMenus, FrameItemsReachTheFrame)
{
    struct Case
    {
        const char* menu;
        int id;
        Calls calls;
    };
    // The cases include ids no menu offers (0, and page 5), which must reach neither the frame,
    // the hub's queue nor the synthesizer.
    const Case cases[] = {
        { "file", 3, { "about 0" } },
        { "edit", 1315, { "search" } },
        { "page", 1, { "section 1" } },
        { "page", 2, { "section 2" } },
        { "page", 3, { "section 3" } },
        { "page", 4, { "section 4" } },
        { "page", 5, {} },
        { "file", 0, {} },
        { "edit", 0, {} },
        { "send", 0, {} },
    };
    for (const auto& c : cases)
    {
        // A fresh rig per case keeps one choice's effects out of the next case.
        MenuRig rig;
        rig.clear();
        const std::string menu = c.menu;
        if (menu == "file") FrameMenus::applyFileChoice (rig.context, c.id);
        if (menu == "edit") FrameMenus::applyEditChoice (rig.context, c.id);
        if (menu == "page") FrameMenus::applyPageChoice (rig.context, c.id);
        if (menu == "send") FrameMenus::applySendChoice (rig.context, c.id);
        EXPECT_EQ (rig.frame.take(), c.calls) << c.menu << " " << c.id;
        EXPECT_TRUE (rig.codes().empty()) << c.menu << " " << c.id;
        EXPECT_TRUE (rig.sent().empty()) << c.menu << " " << c.id;
    }
}

TEST (FrameMenus, SendTransmitsTheEditBufferAsAnEditBufferDump)
{
    MenuRig rig;
    rig.clear();
    // Send item 1 transmits the edit buffer as one 157-byte edit-buffer dump; the synthesizer's
    // edit buffer then matches, and the frame sees no call.
    FrameMenus::applySendChoice (rig.context, 1);
    const auto sent = rig.sent();
    ASSERT_EQ (sent.size(), 1u);
    EXPECT_EQ (sent[0].size(), 157u);
    EXPECT_EQ (sent[0], editBufferDumpOf (namedRecord ("Warm Pad", 11)));
    EXPECT_EQ (rig.synth.getEditBuffer(), namedRecord ("Warm Pad", 11));
    EXPECT_EQ (rig.codes(), Codes { kEditBufferLoaded });
    EXPECT_TRUE (rig.frame.take().empty());
}

TEST (FrameMenus, SendWithNoOutputOpenTellsTheUser)
{
    MenuRig rig;
    // Port 0 leaves no output open, so nothing is sent and the frame shows the message, yet the
    // edit-buffer-loaded code is still queued.
    rig.hub.chooseOutputPort (0);
    rig.clear();
    FrameMenus::applySendChoice (rig.context, 1);
    EXPECT_TRUE (rig.sent().empty());
    EXPECT_EQ (rig.frame.take(), Calls { "message No MIDI Out Port is open: the program was not sent." });
    EXPECT_EQ (rig.codes(), Codes { kEditBufferLoaded });
}

TEST (FrameMenus, SendBankPresetLoadsTheHostsCurrentProgramAndAnUnsetOneBecomesZero)
{
    MenuRig rig;
    rig.hub.setCurrentHostProgram (-1);
    // Building the Send menu with host program -1 also sets the host program to 0, so the item
    // names slot 0.
    EXPECT_EQ (menuLines (FrameMenus::buildSendMenu (rig.hub))[1], "2 FX Bank Preset: Bank Zero");
    EXPECT_EQ (rig.hub.getCurrentHostProgram(), 0);

    rig.hub.setCurrentHostProgram (5);
    rig.clear();
    // Choice 2 loads the host's current program into the edit buffer but transmits nothing.
    FrameMenus::applySendChoice (rig.context, 2);
    EXPECT_EQ (rig.hub.getEditBuffer(), namedRecord ("Bank Five", 44));
    EXPECT_EQ (rig.codes(), Codes { kEditBufferLoaded });
    EXPECT_TRUE (rig.sent().empty());
}

TEST (FrameMenus, CopySendsAndPasteWithAnEmptyClipboardDoesNothing)
{
    MenuRig rig;
    rig.clear();
    // Paste with an empty clipboard leaves the edit buffer as it was and queues nothing.
    FrameMenus::applyEditChoice (rig.context, 2);   // empty clipboard
    EXPECT_EQ (rig.hub.getEditBuffer(), namedRecord ("Warm Pad", 11));
    EXPECT_TRUE (rig.codes().empty());

    // Copy fills the clipboard and also transmits the edit buffer as a dump.
    FrameMenus::applyEditChoice (rig.context, 1);
    EXPECT_TRUE (rig.clipboard.isFilled());
    EXPECT_EQ (rig.sent(), std::vector<Bytes> { editBufferDumpOf (namedRecord ("Warm Pad", 11)) });
    EXPECT_EQ (rig.codes(), Codes { kEditBufferLoaded });

    // the edit buffer changes; Paste brings the copy back into it
    rig.hub.setEditBuffer (namedRecord ("Other", 99));
    // Paste brings the copy back into the edit buffer without transmitting it.
    FrameMenus::applyEditChoice (rig.context, 2);
    EXPECT_EQ (rig.hub.getEditBuffer(), namedRecord ("Warm Pad", 11));
    EXPECT_EQ (rig.codes(), Codes { kEditBufferLoaded });
    EXPECT_TRUE (rig.sent().empty());
}

// Copy in the EDIT menu, then Paste in a grid cell's program menu.
TEST (FrameMenus, CopyThenPasteOnAGridSlotFillsThatSlot)
{
    MenuRig rig;
    FrameMenus::applyEditChoice (rig.context, 1);
    rig.clear();
    // Choice 2 of slot 4/39's program menu is Paste: the slot gets the whole record and its name,
    // and the codes queue stored before loaded.
    FrameMenus::applyProgramChoice (rig.context, 4, 39, 2);
    EXPECT_EQ (rig.hub.getGroupSlot (4, 39), namedRecord ("Warm Pad", 11));
    EXPECT_EQ (rig.hub.getGroup (4)->getProgramName (39), "Warm Pad");
    EXPECT_EQ (rig.codes(), (Codes { kProgramStored, kEditBufferLoaded }));
    EXPECT_TRUE (rig.sent().empty());
}

TEST (FrameMenus, ProgramMenuCopySaveAndLoad)
{
    MenuRig rig;
    // the grid's right click has made the slot the edit buffer
    rig.hub.selectProgram (2 * 40 + 7, false, false);
    rig.clear();

    // Copy from the program menu takes the slot's name, padded to 16 characters, and transmits the
    // slot as an edit-buffer dump.
    FrameMenus::applyProgramChoice (rig.context, 2, 7, 1);
    EXPECT_EQ (rig.clipboard.getName(), "Brass Stab      ");
    EXPECT_EQ (rig.sent(), std::vector<Bytes> { editBufferDumpOf (namedRecord ("Brass Stab", 22)) });

    // an edit since the click: Save still writes the slot
    rig.hub.setEditBuffer (namedRecord ("Warm Pad", 11));
    // Save takes the slot's record, not the edit buffer edited since.
    FrameMenus::applyProgramChoice (rig.context, 2, 7, 3);
    EXPECT_EQ (rig.frame.take(), Calls { "save file Brass Stab" });
    EXPECT_EQ (rig.frame.savedRecord, namedRecord ("Brass Stab", 22));

    rig.clear();
    rig.frame.fileProgram = namedRecord ("From File", 55);
    // Load writes the file's program into the slot; the frame records the file load and then a
    // grid rebuild, and the codes queue stored before loaded.
    FrameMenus::applyProgramChoice (rig.context, 2, 7, 4);
    EXPECT_EQ (rig.hub.getGroupSlot (2, 7), namedRecord ("From File", 55));
    EXPECT_EQ (rig.frame.take(), (Calls { "load file", "grid rebuilt" }));
    EXPECT_EQ (rig.codes(), (Codes { kProgramStored, kEditBufferLoaded }));
    EXPECT_TRUE (rig.sent().empty());

    // a cancelled dialog changes nothing
    rig.frame.cancelDialogs = true;
    rig.frame.fileProgram = namedRecord ("Never", 66);
    FrameMenus::applyProgramChoice (rig.context, 2, 7, 4);
    EXPECT_EQ (rig.hub.getGroupSlot (2, 7), namedRecord ("From File", 55));
    EXPECT_TRUE (rig.codes().empty());
}

// "Save ..." writes the edit-buffer dump as a single-program file, and
// "Load Single Program" reads it back byte for byte.
TEST (FrameMenus, SavedSingleProgramLoadsBackByteForByte)
{
    MenuRig rig;
    rig.clear();
    // File item 2 saves the edit buffer under its padded name; the record handed to the frame is
    // written to disk next.
    FrameMenus::applyFileChoice (rig.context, 2);
    EXPECT_EQ (rig.frame.take(), Calls { "save file Warm Pad        " });

    // The written file holds exactly the edit buffer's dump bytes.
    const auto file = ScratchFolder::current().documentsFolder().getChildFile ("Warm Pad.p5_p");
    ASSERT_TRUE (ProgramFiles::writeProgramFile (file, rig.frame.savedRecord).wasOk());
    juce::MemoryBlock written;
    ASSERT_TRUE (file.loadFileAsData (written));
    EXPECT_EQ (bytesOf (written), editBufferDumpOf (namedRecord ("Warm Pad", 11)));

    // The file read back through FileMan becomes the program the frame's load dialog returns, so
    // File item 1 loads it into the edit buffer without sending anything.
    FileMan files;
    ASSERT_TRUE (files.readProgramFile (file.getFullPathName()));
    rig.hub.setEditBuffer (namedRecord ("Other", 99));
    rig.frame.fileProgram = files.getProgram().getData();
    FrameMenus::applyFileChoice (rig.context, 1);
    EXPECT_EQ (rig.hub.getEditBuffer(), namedRecord ("Warm Pad", 11));
    EXPECT_EQ (rig.codes(), Codes { kEditBufferLoaded });
    EXPECT_TRUE (rig.sent().empty());   // loading sends nothing
}

TEST (FrameMenus, ModelWritesTheModelField)
{
    MenuRig rig;
    // Settings bytes 32 to 35 hold the model field: choice 2 sets the last byte to 1, choice 0
    // leaves the field alone, choice 1 clears it, and none of them transmits.
    const auto modelBytes = [&rig] {
        return Bytes { (juce::uint8) rig.hub.getSettingsByte (32), (juce::uint8) rig.hub.getSettingsByte (33),
                       (juce::uint8) rig.hub.getSettingsByte (34), (juce::uint8) rig.hub.getSettingsByte (35) };
    };
    FrameMenus::applyModelChoice (rig.hub, 2);
    EXPECT_EQ (modelBytes(), (Bytes { 0, 0, 0, 1 }));
    FrameMenus::applyModelChoice (rig.hub, 0);
    EXPECT_EQ (modelBytes(), (Bytes { 0, 0, 0, 1 }));
    FrameMenus::applyModelChoice (rig.hub, 1);
    EXPECT_EQ (modelBytes(), (Bytes { 0, 0, 0, 0 }));
    EXPECT_TRUE (rig.sent().empty());
}

TEST (FrameMenus, CategoryChoiceByTarget)
{
    struct Case
    {
        CategoryMenuTarget target;
        int id;
        int slotCategory;   // byte 93 of group 2 slot 7 afterwards
        Calls calls;
    };
    // For a grid slot, ids 1 to 20 store id - 1 in byte 93, while ids 0, 21 and 26 store nothing,
    // so the seeded slot keeps its 3. For the write window, id 5 reports category 4 to the frame
    // and leaves the slot unchanged, while id 23 does nothing.
    const Case cases[] = {
        { CategoryMenuTarget::gridSlot, 1, 0, { "grid repainted" } },
        { CategoryMenuTarget::gridSlot, 16, 15, { "grid repainted" } },
        { CategoryMenuTarget::gridSlot, 20, 19, { "grid repainted" } },
        { CategoryMenuTarget::gridSlot, 21, 3, {} },   // "*/*" stores nothing
        { CategoryMenuTarget::gridSlot, 26, 3, {} },
        { CategoryMenuTarget::gridSlot, 0, 3, {} },
        { CategoryMenuTarget::writeWindow, 5, 3, { "write category 4" } },
        { CategoryMenuTarget::writeWindow, 23, 3, {} },
    };
    for (const auto& c : cases)
    {
        MenuRig rig;
        rig.clear();
        FrameMenus::applyCategoryChoice (rig.context, c.target, 2, 7, c.id);
        EXPECT_EQ (rig.hub.getGroupSlot (2, 7)[93], c.slotCategory) << c.id;
        EXPECT_EQ (rig.frame.take(), c.calls) << c.id;
        EXPECT_TRUE (rig.codes().empty()) << c.id;
        EXPECT_TRUE (rig.sent().empty()) << c.id;
        // The expected record is the seeded one with only byte 93 taken from the slot, so a change
        // to any other byte fails.
        auto others = namedRecord ("Brass Stab", 22);
        others[93] = rig.hub.getGroupSlot (2, 7)[93];
        EXPECT_EQ (rig.hub.getGroupSlot (2, 7), others) << "only the category byte changes";
    }
}

TEST (FrameMenus, SaveDialogOffersTheProgramsNameAsAFileName)
{
    struct Case
    {
        const char* name;
        const char* file;
    };
    // Trailing spaces are trimmed, "/" and ":" are dropped ("A/B:C" gives "ABC", "../../x" gives
    // "....x"), and a blank or empty name becomes "Program".
    for (const auto& c : { Case { "Warm Pad        ", "Warm Pad" }, Case { "A/B:C", "ABC" }, Case { "   ", "Program" },
                           Case { "", "Program" }, Case { "../../x", "....x" } })
        EXPECT_EQ (ProgramFileCommands::defaultFileName (c.name), c.file) << c.name;
}
