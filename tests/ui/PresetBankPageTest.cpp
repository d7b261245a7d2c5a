/*
 * Drives the PRESET BANK page, Plugin_Bank, through BankRig: a processor and its hub, the page,
 * and a DialogAnswers that feeds queued files to the page's FileMan. The tests cover the page's
 * menus, buttons and list clicks, saving and loading preset and bank files, rejecting files of the
 * wrong size or header, loading a group of program dumps, and the Set Current and Rename dialogs.
 * A preset file is 156 bytes: a 28-byte header, then one 128-byte record. A bank file is 5273
 * bytes: a 24-byte header, forty records (5120 bytes) and 129 more. A 5144-byte bank with only the
 * forty records is also accepted.
 */
#include "PresetManagerTestSupport.h"

#include "library/Plugin_Bank.h"
#include "storage/ProgramFiles.h"
#include "support/FactorySlots.h"
#include "support/HostEventRecorder.h"
#include "synth/SysexMessages.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
// The PRESET BANK page as the Preset Manager shows it, dialogs answered from `answers`.
struct BankRig : PageRig
{
    // A height of 528 puts the Rename button at y = 528 - 130 = 398 (the expectation in
    // MenusAndButtons).
    BankRig() { page.setBounds (0, 50, 1000, 528); }

    // Dereferences the page's dialog box, so it needs a dialog that is already open.
    TextInputCont& box() { return *page.getDialog().getBox(); }
    void answer (int id) { box().getButton (id).click(); }

    // Chooses `file` in the dialog that the menu item opens.
    void load (int item, const juce::File& file)
    {
        // The file is queued before the item is chosen, because the dialog opened by the item
        // takes its answer from the queue at once.
        answers.next.push_back (file);
        page.loadMenuChosen (item);
    }

    void save (int item, const juce::File& file)
    {
        answers.next.push_back (file);
        page.saveMenuChosen (item);
    }

    // Members start in declaration order, so the page exists before `answers` takes its FileMan.
    Plugin_Bank page { processor };
    DialogAnswers answers { page.getFileMan() };
};

// The headers are 28 and 24 characters long, the offsets at which the records start in a preset
// file and a bank file.
const std::string kPresetHeader = "Ph_5KorvexSettingsVersion100";
const std::string kBankHeader = "Ph_5KorvexBankVersion100";

void writeFile (const juce::File& file, const Bytes& bytes)
{
    // Replaces the whole file with `bytes`.
    ASSERT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
}

Bytes recordBytes (const ProgramRecord& r)
{
    // Copies a record into Bytes so it can be compared with a slice of a file.
    return Bytes (r.begin(), r.end());
}
} // namespace

TEST (PresetBankPage, MenusAndButtons)
{
    BankRig r;
    r.processor.setCurrentProgram (2);
    r.processor.changeProgramName (2, "Basic Program");
    using Lines = std::vector<std::string>;
    // Item 21 is named after the current program; item 20 saves the whole bank.
    EXPECT_EQ (menuLines (r.page.buildSaveMenu().buildMenu()), (Lines { "21 Save Basic Program Preset as", "20 Save Preset Bank as" }));
    // Items 100 + n load group n: user groups 0 to 4, then factory groups 5 to 9.
    EXPECT_EQ (menuLines (r.page.buildLoadMenu().buildMenu()),
               (Lines { "11 Load Single Preset File", "10 Load Preset Bank File", "--", "14 Load Program Group from File", "--",
                        "100 Load From User Bank 0", "101 Load From User Bank 1", "102 Load From User Bank 2",
                        "103 Load From User Bank 3", "104 Load From User Bank 4", "--", "105 Load From Factory Bank 5",
                        "106 Load From Factory Bank 6", "107 Load From Factory Bank 7", "108 Load From Factory Bank 8",
                        "109 Load From Factory Bank 9" }));
    auto& buttons = r.page.getButtons();
    EXPECT_TRUE (buttons.get (Plugin_Bank::kSave).isVisible());
    EXPECT_FALSE (buttons.get (Plugin_Bank::kRename).isVisible());
    // Rename stays hidden until a row is selected.
    EXPECT_EQ (buttons.get (Plugin_Bank::kRename).getPosition(), juce::Point<int> (880, 528 - 130));
    r.page.getList().selectRow (3);
    EXPECT_TRUE (buttons.get (Plugin_Bank::kRename).isVisible());
}

TEST (PresetBankPage, ClickingRowSevenMakesProgramSixCurrent)
{
    BankRig r;
    auto& list = r.page.getList();
    // Rows are 34 pixels high, so y = 6 * 34 + 10 = 214 falls in row index 6.
    list.mouseDown (mouseAt (list, 100, 6 * 34 + 10));
    EXPECT_EQ (r.processor.getCurrentProgram(), 6);
    EXPECT_EQ (r.hub.getEditBuffer(), r.slot (6));
    EXPECT_EQ (list.getSelectedRow(), 6);
}

TEST (PresetBankPage, PresetFileRoundTrip)
{
    BankRig r;
    r.processor.setCurrentProgram (3);
    r.processor.changeProgramName (3, "Pads: Warm/Wide");
    // Byte 17 of the edit buffer shows up at file byte 28 + 17 = 45, so the file holds the edit
    // buffer and not the stored slot.
    r.hub.setEditBufferByte (17, 99);   // an edit not yet stored

    const auto file = r.file ("Preset.fxp");
    r.save (Plugin_Bank::kSavePresetFile, file);
    EXPECT_EQ (r.answers.asked.back().kind, 111);
    // Kind 111 is the save-preset dialog. The ':' and '/' of the program name are left out of the
    // offered file name.
    EXPECT_EQ (r.answers.asked.back().defaultName, "Pads WarmWide.fxp");
    const auto bytes = bytesOf (file);
    ASSERT_EQ (bytes.size(), 156u);
    EXPECT_EQ (firstBytes (bytes, 28), bytesOfText (kPresetHeader));
    EXPECT_EQ (bytes[28 + 17], 99);

    // Into another processor's current preset 8, and its edit buffer.
    BankRig other;
    other.processor.setCurrentProgram (8);
    HostEventRecorder host (other.processor);
    other.load (Plugin_Bank::kLoadPresetFile, file);
    EXPECT_EQ (other.answers.asked.back().kind, 11);
    // The 128 bytes after the header go into the current preset 8 and into the edit buffer, and
    // the name comes with them.
    EXPECT_EQ (recordBytes (other.slot (8)), slice (bytes, 28, 156));
    EXPECT_EQ (other.hub.getEditBuffer(), other.slot (8));
    EXPECT_EQ (other.processor.getProgramName (8), "Pads: Warm/Wide");
    EXPECT_GE (host.getProgramChanges(), 1);   // the host reads the new name
}

// Saved under the name the dialog offers, a preset whose name holds a dot
// still gets its ".fxp", so the page's own open dialog lists the file.
TEST (PresetBankPage, APresetNamedWithADotIsSavedWithItsExtension)
{
    BankRig r;
    r.processor.changeProgramName (3, "Mr.Bass");
    r.processor.setCurrentProgram (3);
    // With no file queued, the save dialog keeps the name it offers in the scratch folder.
    r.answers.keepOfferedNameIn = ScratchFolder::current().getFolder();
    r.page.saveMenuChosen (Plugin_Bank::kSavePresetFile);
    EXPECT_EQ (r.answers.asked.back().defaultName, "Mr.Bass.fxp");

    const auto file = r.file ("Mr.Bass.fxp");
    ASSERT_TRUE (file.existsAsFile());
    // No file without the extension is left behind, and the saved name matches the first pattern
    // of open kind 11.
    EXPECT_FALSE (r.file ("Mr.Bass").exists());
    EXPECT_TRUE (file.getFileName().matchesWildcard (FileMan::findKind (11)->patterns[0], ! juce::File::areFileNamesCaseSensitive()));

    BankRig other;
    other.load (Plugin_Bank::kLoadPresetFile, file);
    EXPECT_EQ (other.processor.getProgramName (other.processor.getCurrentProgram()), "Mr.Bass");
}

TEST (PresetBankPage, BankFileRoundTripAndTheEditBufferFollows)
{
    BankRig r;
    // Item 102 fills the forty presets with factoryGroup (2), as the slice check below confirms.
    r.page.loadMenuChosen (102);   // "Load From User Bank 2"
    r.processor.setCurrentProgram (5);
    const auto file = r.file ("Bank.fxb");
    r.save (Plugin_Bank::kSaveBankFile, file);
    EXPECT_EQ (r.answers.asked.back().kind, 110);
    EXPECT_EQ (r.answers.asked.back().defaultName, "Prophet 5 Preset Bank.fxb");
    const auto bytes = bytesOf (file);
    // 5273 = 24-byte header + 40 * 128 programs + 129 more bytes.
    ASSERT_EQ (bytes.size(), 5273u);
    EXPECT_EQ (firstBytes (bytes, 24), bytesOfText (kBankHeader));
    EXPECT_EQ (slice (bytes, 24, 24 + 5120), factoryGroup (2));

    BankRig other;
    other.processor.setCurrentProgram (9);
    // The edit at byte 17 must not survive the load.
    other.hub.setEditBufferByte (17, 1);
    HostEventRecorder host (other.processor);
    other.load (Plugin_Bank::kLoadBankFile, file);
    EXPECT_EQ (other.answers.asked.back().kind, 10);
    for (int n = 0; n < 40; ++n)
        EXPECT_EQ (other.slot (n), factorySlot (2, n)) << n;
    EXPECT_EQ (other.hub.getEditBuffer(), other.slot (other.processor.getCurrentProgram()));
    EXPECT_GE (host.getProgramChanges(), 1);
}

// A file that cannot be written (its folder is a file) is reported, and what
// stood there before is still there.
TEST (PresetBankPage, AFailedSaveIsReported)
{
    BankRig r;
    // "blocker" is a plain file, so no path below it can be written.
    writeFile (r.file ("blocker"), { 1 });
    for (const auto& [item, name] : { std::pair { Plugin_Bank::kSavePresetFile, "Lost.fxp" }, { Plugin_Bank::kSaveBankFile, "Lost.fxb" } })
    {
        r.save (item, r.file ("blocker").getChildFile (name));
        ASSERT_TRUE (r.page.getDialog().isShowing()) << name;
        EXPECT_EQ (r.box().getPrompt(), juce::String ("Could not save ") + name + ".");
        // Answering No closes the report before the next save.
        r.answer (TextInputCont::kNoId);
    }
    // The failed saves leave the blocker's single byte untouched.
    EXPECT_EQ (bytesOf (r.file ("blocker")), Bytes { 1 });
}

// A bank saved while preset 6 (index 5) was being edited: "FILTER CUTOFF"
// (byte 17) at 99 in the edit buffer, 0 in the stored preset. Loaded whole,
// the program being edited comes back as it was saved, with its index; a
// bank of the forty programs only leaves the current preset where it was,
// and the edit buffer takes that preset as loaded. Either way a later
// "Save ... Preset as" writes what was loaded.
TEST (PresetBankPage, ABankFileBringsBackTheProgramBeingEdited)
{
    auto stored = factorySlot (2, 5);
    stored[17] = 0;
    auto edited = stored;
    // `stored` and `edited` differ only at byte 17, which tells which of the two came back.
    edited[17] = 99;

    BankRig source;
    source.page.loadMenuChosen (102);   // "Load From User Bank 2"
    source.processor.setCurrentProgram (5);
    source.hub.setEditBuffer (stored);
    juce::MemoryBlock unused;
    // Storing the state writes the edit buffer into preset index 5. The edit made next then lives
    // only in the edit buffer, and so in the bank's 129 trailing bytes.
    source.processor.getCurrentProgramStateInformation (unused);   // stores it into preset 6
    source.hub.setEditBuffer (edited);
    juce::MemoryBlock bank;
    source.processor.getBankBlock (bank);
    ASSERT_EQ (bank.getSize(), 5273u);

    struct Case { int size; int current; ProgramRecord editBuffer; };
    // The full 5273 bytes restore current index 5 with the edited buffer. Cut to 5144, the bank
    // keeps current index 9, and the edit buffer becomes that preset as loaded.
    for (const auto& c : { Case { 5273, 5, edited }, Case { 5144, 9, factorySlot (2, 9) } })
    {
        BankRig r;
        r.processor.setCurrentProgram (9);
        r.hub.setEditBufferByte (17, 1);
        writeFile (r.file ("Bank.fxb"), firstBytes (bytesOf (bank), (size_t) c.size));
        r.load (Plugin_Bank::kLoadBankFile, r.file ("Bank.fxb"));

        EXPECT_EQ (r.slot (5), stored) << c.size;
        EXPECT_EQ (r.processor.getCurrentProgram(), c.current) << c.size;
        EXPECT_EQ (r.page.getList().getSelectedRow(), c.current) << c.size;
        EXPECT_EQ (r.hub.getEditBuffer(), c.editBuffer) << c.size;

        juce::MemoryBlock preset;
        r.processor.getCurrentProgramStateInformation (preset);
        // The bytes a "Save Preset as" would write (28 to 156) equal the edit buffer as loaded.
        EXPECT_EQ (slice (bytesOf (preset), 28, 156), recordBytes (c.editBuffer)) << c.size;
    }
}

TEST (PresetBankPage, ForeignPresetAndBankFilesChangeNothingAndSaySo)
{
    BankRig source;
    juce::MemoryBlock preset, bank;
    source.processor.getCurrentProgramStateInformation (preset);
    source.processor.getBankBlock (bank);

    struct Case
    {
        const char* what;
        int item;
        Bytes bytes;
        const char* told;
    };
    auto otherHeader = bytesOf (preset);
    // Byte 4 is inside both headers, so only the header changes and the size stays valid.
    otherHeader[4] = 'X';
    // A bank block of another format: the right size, another header.
    auto otherBank = bytesOf (bank);
    otherBank[4] = 'X';
    // Only exact sizes pass: 155 or 157 bytes fail as a preset, 5143 fails as a bank. The prompt
    // names "In.fxp" even for bank loads, because every case writes that file.
    const Case cases[] = {
        { "preset of 155 bytes", Plugin_Bank::kLoadPresetFile, firstBytes (bytesOf (preset), 155), "In.fxp is not a preset file." },
        { "preset of 157 bytes", Plugin_Bank::kLoadPresetFile, join<juce::uint8> ({ bytesOf (preset), { 0 } }), "In.fxp is not a preset file." },
        { "preset with another header", Plugin_Bank::kLoadPresetFile, otherHeader, "In.fxp is not a preset file." },
        { "a bank chosen as a preset", Plugin_Bank::kLoadPresetFile, bytesOf (bank), "In.fxp is not a preset file." },
        { "bank of 5,143 bytes", Plugin_Bank::kLoadBankFile, firstBytes (bytesOf (bank), 5143), "In.fxp is not a preset bank file." },
        { "a preset chosen as a bank", Plugin_Bank::kLoadBankFile, bytesOf (preset), "In.fxp is not a preset bank file." },
        { "bank with another header", Plugin_Bank::kLoadBankFile, otherBank, "In.fxp is not a preset bank file." },
        { "forty programs with another header", Plugin_Bank::kLoadBankFile, firstBytes (otherBank, 5144), "In.fxp is not a preset bank file." },
        { "a group file of no dump", Plugin_Bank::kLoadGroupFile, { 0xF0, 0x01, 0xF7 }, "No programs found in In.fxp." },
    };
    for (const auto& c : cases)
    {
        BankRig r;
        r.processor.changeProgramName (0, "Kept");
        // Snapshots taken before the load, to show it changed nothing.
        const auto slots = r.hub.getProgramGroup().getSlotStore();
        const auto editBuffer = r.hub.getEditBuffer();
        writeFile (r.file ("In.fxp"), c.bytes);
        r.load (c.item, r.file ("In.fxp"));
        EXPECT_EQ (r.hub.getProgramGroup().getSlotStore(), slots) << c.what;
        EXPECT_EQ (r.hub.getEditBuffer(), editBuffer) << c.what;
        // ASSERT stops the case before box() would dereference a missing dialog.
        ASSERT_NE (r.page.getDialog().getBox(), nullptr) << c.what;
        EXPECT_EQ (r.box().getPrompt(), c.told) << c.what;
        r.answer (TextInputCont::kNoId);
        EXPECT_FALSE (r.page.getDialog().isShowing());
    }
}

TEST (PresetBankPage, ABankOfTheFortyProgramsOnlyIsABank)
{
    BankRig source;
    source.page.loadMenuChosen (104);
    juce::MemoryBlock bank;
    source.processor.getBankBlock (bank);

    BankRig r;
    // Forty records with no trailing bytes still load, and no error dialog opens.
    writeFile (r.file ("Short.fxb"), firstBytes (bytesOf (bank), 5144));
    r.load (Plugin_Bank::kLoadBankFile, r.file ("Short.fxb"));
    EXPECT_EQ (r.slot (39), factorySlot (4, 39));
    EXPECT_FALSE (r.page.getDialog().isShowing());
}

TEST (PresetBankPage, AGroupFileOfTwelveDumpsFillsPresetsOneToTwelve)
{
    BankRig r;
    r.processor.setCurrentProgram (20);
    juce::MemoryBlock file;
    for (int n = 0; n < 12; ++n)
    {
        // Twelve dumps of programs 0 to 11 of group 3, joined into one file.
        const auto dump = Sysex::programDump (1, n, factorySlot (3, n));
        file.append (dump.data(), dump.size());
    }
    r.file ("Twelve.syx").replaceWithData (file.getData(), file.getSize());
    const auto before = r.hub.getProgramGroup().getSlotStore();
    const auto editBuffer = r.hub.getEditBuffer();
    HostEventRecorder host (r.processor);

    r.load (Plugin_Bank::kLoadGroupFile, r.file ("Twelve.syx"));
    EXPECT_EQ (r.answers.asked.back().kind, 3);
    for (int n = 0; n < 12; ++n)
        EXPECT_EQ (r.slot (n), factorySlot (3, n)) << n;
    const auto after = r.hub.getProgramGroup().getSlotStore();
    // Every slot after the first twelve (12 * 128 bytes) is as it was.
    EXPECT_TRUE (std::equal (after.begin() + 12 * 128, after.end(), before.begin() + 12 * 128));
    EXPECT_EQ (r.hub.getEditBuffer(), editBuffer);   // the current preset 20 was not replaced
    // One notification covers the whole group load.
    EXPECT_EQ (host.getProgramChanges(), 1);          // the host reads the new names

    // With the current preset among those replaced, the edit buffer follows it.
    r.processor.setCurrentProgram (4);
    r.hub.setEditBufferByte (17, 0);
    // With preset 4 current, the edit buffer takes the program item 107 puts there, and the byte
    // 17 edit is lost.
    r.page.loadMenuChosen (107);
    EXPECT_EQ (r.hub.getEditBuffer(), factorySlot (2, 4));
}

TEST (PresetBankPage, SetCurrentStoresTheEditBufferUnderItsName)
{
    BankRig r;
    r.processor.setCurrentProgram (0);
    auto edited = r.hub.getEditBuffer();
    edited[17] = 77;
    r.hub.setEditBuffer (edited);

    r.page.openSetCurrentDialog();
    auto& box = *r.page.getSetCurrentBox();
    EXPECT_TRUE (box.isVisible());
    // While open, the box covers the whole page.
    EXPECT_EQ (box.getBounds(), r.page.getLocalBounds());
    // Target 1004 chooses preset 4, which becomes current after OK.
    box.targetChosen (1004);
    box.getNameField().setText ("Set Here");
    HostEventRecorder host (r.processor);
    box.getButton (TextSetCurCont::kOkId).click();

    EXPECT_FALSE (box.isVisible());
    // On closing, the box is hidden and moved off the page to (-100, -100, 50, 50).
    EXPECT_EQ (box.getBounds(), juce::Rectangle<int> (-100, -100, 50, 50));
    EXPECT_EQ (r.processor.getCurrentProgram(), 4);
    EXPECT_EQ (r.processor.getProgramName (4), "Set Here");
    EXPECT_EQ (r.slot (4)[17], 77);
    EXPECT_EQ (r.hub.getEditBuffer(), r.slot (4));
    EXPECT_EQ (r.page.getList().getSelectedRow(), 4);
    EXPECT_GE (host.getProgramChanges(), 1);
}

TEST (PresetBankPage, RenameNamesThePresetAndTheEditBufferFollows)
{
    BankRig r;
    auto& list = r.page.getList();
    list.selectRow (2);
    r.hub.setEditBufferByte (17, 55);   // an edit in progress stays
    // Drained so that only codes from the rename are compared.
    r.hub.getMessageCodeQueue().drain();

    r.page.getButtons().get (Plugin_Bank::kRename).click();
    EXPECT_EQ (r.box().getPrompt(), "Rename " + r.processor.getProgramName (2) + ":");
    r.box().getNameField().setText ("Choir");
    // The category is stored at byte 93 of the record.
    r.box().setCategory (11);
    HostEventRecorder host (r.processor);
    r.answer (TextInputCont::kOkId);

    EXPECT_EQ (r.processor.getProgramName (2), "Choir");
    EXPECT_EQ (r.slot (2)[93], 11);
    const auto edit = r.hub.getEditBuffer();
    // The name is at byte 65, padded with spaces to 16 characters: "Choir" plus 11 spaces.
    EXPECT_EQ (ProgramName::readRaw (edit.data() + 65), "Choir           ");
    EXPECT_EQ (edit[93], 11);
    EXPECT_EQ (edit[17], 55);
    EXPECT_EQ (r.hub.getMessageCodeQueue().drain(), std::vector<MessageCode::Word> { 0x40000000 });
    EXPECT_GE (host.getProgramChanges(), 1);

    // An empty name keeps the name and still sets the category; another
    // preset's rename leaves the edit buffer alone.
    list.selectRow (7);
    // Preset 2 stays current while 7 is renamed, so the edit buffer keeps category 11.
    r.processor.setCurrentProgram (2);
    const auto name7 = r.processor.getProgramName (7);
    r.page.getButtons().get (Plugin_Bank::kRename).click();
    r.box().getNameField().setText ({});
    r.box().setCategory (4);
    r.answer (TextInputCont::kOkId);
    EXPECT_EQ (r.processor.getProgramName (7), name7);
    EXPECT_EQ (r.slot (7)[93], 4);
    EXPECT_EQ (r.hub.getEditBuffer()[93], 11);
}

TEST (PresetBankPage, ADoubleClickIsDone)
{
    BankRig r;
    LibButLog done;
    // The last button reports the double click as id 1201, once.
    r.page.getButtons().last().addListener (&done);
    auto& list = r.page.getList();
    // y = 3 * 34 + 5 = 107 selects row 3, which becomes the current program.
    list.mouseDown (mouseAt (list, 100, 3 * 34 + 5));
    list.mouseDoubleClick (mouseAt (list, 100, 3 * 34 + 5));
    EXPECT_EQ (done.ids, std::vector<int> { 1201 });
    EXPECT_EQ (r.processor.getCurrentProgram(), 3);
}
