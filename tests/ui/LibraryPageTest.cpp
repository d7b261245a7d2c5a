/*
 * Drives the LIBRARY page through LibraryRig as a user would: menu choices and button presses open
 * dialogs, the rig answers them, and each test then checks the model, the dialog text, the buttons
 * shown, the edit buffer, host parameters or the bytes of files on disk. File choosers take their
 * answer from r.answers.next, so a path must be queued before the action that asks for it; with
 * none queued the chooser counts as cancelled. The DefaultLibrary tests cover the default library
 * file: read when a page is made, written after each change, set aside when unreadable, and merged
 * when several instances share one settings folder.
 */
#include "LibraryPageRig.h"

#include "storage/ProgramFiles.h"
#include "synth/ParameterTable.h"
#include "support/FileSizeLimit.h"
#include "support/HostEventRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <unistd.h>

TEST (LibraryPage, LoadMenuItems)
{
    LibraryRig r;
    using Lines = std::vector<std::string>;
    // Each entry is its item id and text, with "--" for a separator; loadGroup picks an entry by
    // 100 + group, so group 1 is item 101.
    EXPECT_EQ (menuLines (r.page->buildLoadMenu().buildMenu()),
               (Lines { "200 From Library File", "300 From Program Group File", "--",
                        "100 Load From User Bank 0", "101 Load From User Bank 1", "102 Load From User Bank 2",
                        "103 Load From User Bank 3", "104 Load From User Bank 4", "--",
                        "105 Load From Factory Bank 5", "106 Load From Factory Bank 6", "107 Load From Factory Bank 7",
                        "108 Load From Factory Bank 8", "109 Load From Factory Bank 9", "--",
                        "777 Import from FX Preset Bank" }));
}

TEST (LibraryPage, LoadIntoAnEmptyLibraryAsksNothing)
{
    LibraryRig r;
    // The library starts empty here, so the 40 programs of group 1 go in at once with no Append
    // question.
    r.loadGroup (1);
    EXPECT_FALSE (r.asking());
    EXPECT_EQ (r.model().size(), 40);
    // Row 7 is group 1's slot 7: the records keep the group's order.
    EXPECT_EQ (recordBlockGetRecord (r.model().getRecords(), 7), factorySlot (1, 7));
    // Label 27 of the category panel carries the total size.
    EXPECT_EQ (r.page->getCategoryPanel().getLabel (27).getText(), "Size: 40");
}

TEST (LibraryPage, AppendOrReplaceAnswers)
{
    // Each case is the sequence of dialog answers from "Append Programs?" on, with the library
    // size it should leave and whether the save file should then exist.
    struct Case
    {
        const char* what;
        std::vector<int> answers;
        int size;
        bool savedFirst;
    };
    // Group 0 gives 40 records first; appending group 2 makes 40 + 40 = 80, while every other
    // answer leaves 40, either the old records or group 2 in their place.
    const Case cases[] = {
        { "YES appends", { kOk }, 80, false },
        { "CANCEL keeps the library", { kCancel }, 40, false },
        { "NO, NO replaces", { kNo, kNo }, 40, false },
        { "NO, CANCEL keeps the library", { kNo, kCancel }, 40, false },
        { "NO, YES saves, then replaces", { kNo, kOk }, 40, true },
    };

    for (const auto& c : cases)
    {
        const ScratchFolder firstRun;   // each case with a default library of its own
        LibraryRig r;
        r.loadGroup (0);
        // The records as they were, to compare with what a YES to saving writes.
        const auto before = bytesOf (r.model().getRecords());
        const auto saved = r.file ("Saved.p5_l");
        // Queued before the load so that the save chooser, if the answers reach it, takes this
        // path.
        r.answers.next.push_back (saved);

        r.loadGroup (2);
        ASSERT_TRUE (r.asking()) << c.what;
        EXPECT_EQ (r.question(), "Append Programs?");
        for (const int a : c.answers)
        {
            // A NO to the first question leads to the second one, which is checked there before
            // the remaining answers go to it.
            if (a == kNo && r.question() == "Append Programs?")
            {
                r.answer (a);
                EXPECT_EQ (r.question(), "Save the Current Library?") << c.what;
                continue;
            }
            r.answer (a);
        }
        EXPECT_FALSE (r.asking()) << c.what;
        EXPECT_EQ (r.model().size(), c.size) << c.what;
        EXPECT_EQ (saved.existsAsFile(), c.savedFirst) << c.what;
        if (c.savedFirst)
        {
            // The saved file holds a 13-byte lead tag, then 40 records of 128 bytes, 5120 in all,
            // equal to the library before it was replaced.
            EXPECT_EQ (slice (bytesOf (saved), 13, 13 + 5120), before);
        }
        // Only the two answers that replace, NO then NO and NO then YES, put group 2's first
        // program in row 0.
        if (c.size == 40 && c.answers.size() == 2 && c.answers[1] != kCancel)
        {
            EXPECT_EQ (recordBlockGetRecord (r.model().getRecords(), 0), factorySlot (2, 0)) << c.what;
        }
    }
}

TEST (LibraryPage, ACancelledOrFailedSaveNeverReplacesOrClears)
{
    // One run whose save chooser is cancelled, as nothing is queued, and one whose chosen file
    // cannot be written.
    for (const bool fails : { false, true })
    {
        const ScratchFolder firstRun;
        LibraryRig r;
        r.loadGroup (0);
        // A failing save: the chosen file's folder is a file.
        writeFile (r.file ("blocker"), { 1 });
        if (fails)
            r.answers.next.push_back (r.file ("blocker").getChildFile ("Lib.p5_l"));

        // CLEAR ALL on a full library first asks to save it; a YES whose save writes nothing must
        // not clear.
        r.press (LibClass::kClearAll);
        EXPECT_EQ (r.question(), "Save Current Library?");
        r.answer (kOk);
        EXPECT_EQ (r.model().size(), 40) << fails;
        if (fails)
        {
            // The failed save is reported and the library is left as it was.
            EXPECT_EQ (r.question(), "Could not save Lib.p5_l.");
        }

        // A replacing load, NO then YES, runs into the same kind of save; row 0 still holding
        // group 0's first program shows nothing was replaced.
        r.loadGroup (3);
        r.answer (kNo);
        r.answer (kOk);   // "Save the Current Library?" YES, and the save goes nowhere
        EXPECT_EQ (recordBlockGetRecord (r.model().getRecords(), 0), factorySlot (0, 0)) << fails;
    }
}

TEST (LibraryPage, ClearAll)
{
    LibraryRig r;
    r.loadGroup (0);
    r.press (LibClass::kClearAll);
    // NO to "Save Current Library?" clears without saving.
    r.answer (kNo);
    EXPECT_EQ (r.model().size(), 0);
    EXPECT_EQ (r.page->getCategoryPanel().getLabel (27).getText(), "Size: 0");
    // An empty library hides SAVE.
    EXPECT_FALSE (r.page->getButtons().get (LibClass::kSave).isVisible());

    r.press (LibClass::kClearAll);   // hidden, and on an empty library no question
    EXPECT_FALSE (r.asking());
}

TEST (LibraryPage, AddCurrent)
{
    LibraryRig r;
    // A program the library does not hold yet, so the name dialog opens with its name.
    r.hub.setEditBuffer (basicProgram());
    r.press (LibClass::kAddCurrent);
    EXPECT_EQ (r.question(), "Program name:");
    EXPECT_EQ (r.box().getNameText(), "Basic Program");
    // The category offered is the program's byte 93.
    EXPECT_EQ (r.box().getCategory(), basicProgram()[93]);
    r.answer (kOk);
    EXPECT_EQ (r.names(), juce::StringArray ("Basic Program"));
    EXPECT_EQ (r.model().getSelectedRow(), 0);   // selected, and so applied

    // The same program again: the library has it.
    r.press (LibClass::kAddCurrent);
    // The duplicate message offers only a NO button, which closes it and adds nothing.
    EXPECT_EQ (r.question(), "Basic Program Program already exists in the library.");
    EXPECT_TRUE (r.box().getButton (kNo).isVisible());
    EXPECT_FALSE (r.box().getButton (kOk).isVisible());
    r.answer (kNo);
    EXPECT_FALSE (r.asking());
    EXPECT_EQ (r.model().size(), 1);

    // An empty name stores "Untitled" and eight blanks, in the chosen category.
    r.hub.setEditBufferByte (17, 3);
    // Byte 17 was just changed, so this program differs from the stored one and the name dialog
    // opens again.
    r.press (LibClass::kAddCurrent);
    r.box().getNameField().setText ({});
    r.box().setCategory (6);
    r.answer (kOk);
    ASSERT_EQ (r.model().size(), 2);
    EXPECT_EQ (recordBlockGetName (r.model().getRecords(), 1), "Untitled        ");
    EXPECT_EQ (recordBlockGetCategory (r.model().getRecords(), 1), 6);
    // The new record became the edit buffer: name and category included.
    EXPECT_EQ (r.hub.getEditBuffer(), recordBlockGetRecord (r.model().getRecords(), 1));
}

TEST (LibraryPage, ASelectedRowBecomesTheCurrentSlotAndTheEditBuffer)
{
    LibraryRig r;
    // Slot 6 is current, so the row chosen below is written into slot 6 and the current program
    // stays 6.
    r.processor.setCurrentProgram (6);
    r.loadGroup (3);
    // Messages from loading are drained so that only those the row choice sends are compared.
    r.hub.getMessageCodeQueue().drain();
    // Records what the processor tells the host from here on.
    HostEventRecorder host (r.processor);

    auto& list = r.page->getList();
    // With rows 34 pixels high, y = 34 * 2 + 10 = 78 falls in the third row, index 2, which holds
    // group 3's slot 2.
    list.mouseDown (mouseAt (list, 100, 34 * 2 + 10));   // row 3
    const auto chosen = factorySlot (3, 2);
    EXPECT_EQ (r.hub.getEditBuffer(), chosen);
    EXPECT_EQ (r.slot (6), chosen);
    EXPECT_EQ (r.processor.getCurrentProgram(), 6);
    // Choosing the row queues exactly one message code, this word.
    EXPECT_EQ (r.hub.getMessageCodeQueue().drain(), std::vector<MessageCode::Word> { 0x40000000 });

    // The host reads the new values at once: "FILTER CUTOFF" is host parameter 19, of 0-120.
    EXPECT_FLOAT_EQ (r.processor.getParameters()[19]->getValue(), (float) chosen[17] / 120.0f);
    // A cutoff byte of 60 would read as 60 / 120 = 0.5. The host is told of parameter 19 only when
    // the cutoff differs from the one slot 6 held before, group 0's slot 6.
    bool told = false;
    for (const auto& e : host.getEvents())
        told |= e.kind == 'v' && e.index == 19;
    EXPECT_EQ (told, chosen[17] != factorySlot (0, 6)[17]);

    // Up on the first row applies nothing.
    list.selectRowAndReveal (0);
    r.hub.getMessageCodeQueue().drain();
    // Row -1 is what moving up from the first row asks for; it must queue no message.
    list.selectRowAndReveal (-1);
    EXPECT_TRUE (r.hub.getMessageCodeQueue().drain().empty());
}

// A row chosen while the host automates: a change the host made before it
// (FILTER CUTOFF to 0.75 from its own thread, queued behind a busy worker)
// never lands after it, as after a host preset.
TEST (LibraryPage, AChosenRowWinsOverHostChangesQueuedBeforeIt)
{
    LibraryRig r;
    r.hub.setMidiChannel (5);
    r.loadGroup (3);
    r.processor.prepareToPlay (48000.0, 256);
    const auto chosen = factorySlot (3, 2);
    // The host sets 0.75, which is 0.75 * 120 = 90 on the 0-120 scale; a chosen cutoff of 90 could
    // not tell the two orders apart.
    ASSERT_NE (chosen[17], 90);

    auto& list = r.page->getList();
    {
        // While this lock is held the host's change cannot be applied, so it stays queued while
        // the row is chosen.
        const juce::ScopedLock holdingTheWorker (r.processor.getHostChangeLock());
        std::thread host ([&r] { r.processor.getParameters()[19]->setValue (0.75f); });
        // The host thread finishes while the lock is still held, so setValue only queues the
        // change and does not wait for the lock.
        host.join();
        list.mouseDown (mouseAt (list, 100, 34 * 2 + 10));   // row 3
    }

    // Once the lock is released the queued change is applied; the row chosen after it must still
    // decide the edit buffer and parameter 19.
    ASSERT_TRUE (r.processor.waitUntilHostChangesApplied (10000));
    EXPECT_EQ (r.hub.getEditBuffer(), chosen);
    EXPECT_FLOAT_EQ (r.processor.getParameters()[19]->getValue(), (float) chosen[17] / 120.0f);
    r.processor.releaseResources();
}

TEST (LibraryPage, RenameDeleteAndTheirButtons)
{
    LibraryRig r;
    r.loadGroup (0);
    auto& buttons = r.page->getButtons();
    // With no row selected RENAME is hidden, while SAVE shows because the library has records.
    EXPECT_FALSE (buttons.get (LibClass::kRename).isVisible());
    EXPECT_TRUE (buttons.get (LibClass::kSave).isVisible());

    r.page->getList().selectRow (4);
    EXPECT_TRUE (buttons.get (LibClass::kRename).isVisible());
    EXPECT_TRUE (buttons.get (LibClass::kDelete).isVisible());
    const auto oldName = recordBlockGetName (r.model().getRecords(), 4).trimEnd();

    // The rename dialog offers the old name, trimmed, and the category can be changed along with
    // it.
    r.press (LibClass::kRename);
    EXPECT_EQ (r.question(), "Rename " + oldName + ":");
    EXPECT_EQ (r.box().getNameText(), oldName);
    r.box().getNameField().setText ("Renamed");
    r.box().setCategory (2);
    r.answer (kOk);
    // The name field is 16 characters wide: "Renamed" is 7, padded with 9 blanks.
    EXPECT_EQ (recordBlockGetName (r.model().getRecords(), 4), "Renamed         ");
    EXPECT_EQ (recordBlockGetCategory (r.model().getRecords(), 4), 2);
    // The view shows the last chosen category now: category 0, none chosen yet.
    EXPECT_EQ (r.model().getFilterMode(), LibraryModel::kShowCategory);
    EXPECT_EQ (r.model().getFilterCategory(), 0);

    // Back to all categories, so row 4 is the renamed record again for the delete.
    r.page->categoryChosen (CatContainer::kAll);
    r.page->getList().selectRow (4);
    r.press (LibClass::kDelete);
    EXPECT_EQ (r.question(), "Delete Renamed ?");
    // CANCEL keeps all 40 records.
    r.answer (kCancel);
    EXPECT_EQ (r.model().size(), 40);
    r.press (LibClass::kDelete);
    r.answer (kOk);
    EXPECT_EQ (r.model().size(), 39);
    EXPECT_FALSE (r.names().contains ("Renamed"));
    // After the delete no row is selected, so DELETE is hidden.
    EXPECT_FALSE (buttons.get (LibClass::kDelete).isVisible());
}

TEST (LibraryPage, CategoriesFilterAndCount)
{
    LibraryRig r;
    r.loadGroup (0);
    const auto& counts = r.model().getCategoryCounts();
    auto& panel = r.page->getCategoryPanel();
    // Labels 0 to 19 show each category's count, and stay blank for a category with none.
    for (int c = 0; c < 20; ++c)
        EXPECT_EQ (panel.getLabel (c).getText(), counts[(size_t) c] > 0 ? juce::String (counts[(size_t) c]) : juce::String()) << c;

    // A category with no program hides SAVE and CLEAR ALL; the size still counts all.
    int empty = 0;
    // The first category that group 0 leaves empty.
    while (counts[(size_t) empty] > 0)
        ++empty;
    panel.choose (empty);
    EXPECT_EQ (r.page->getCategoryTitle().getText(), categoryName (empty));
    EXPECT_EQ (r.model().getVisibleCount(), 0);
    EXPECT_FALSE (r.page->getButtons().get (LibClass::kSave).isVisible());
    EXPECT_FALSE (r.page->getButtons().get (LibClass::kClearAll).isVisible());
    // The size label still counts all 40, not the 0 visible.
    EXPECT_EQ (panel.getLabel (27).getText(), "Size: 40");

    panel.choose (CatContainer::kAll);
    EXPECT_EQ (r.page->getCategoryTitle().getText(), "");
    EXPECT_EQ (r.model().getVisibleCount(), 40);
}

TEST (LibraryPage, LibraryFilesAreReadByWhatTheyStartWith)
{
    // pending is the library size after the load, and told the message expected, or null when
    // nothing should be asked.
    struct Case
    {
        const char* what;
        Bytes bytes;
        int pending;
        const char* told;
    };
    Bank_Program group ("g");
    group.loadFactoryBank (4);
    const auto groupFile = bytesOf (ProgramFiles::groupFileBytes (4, group));
    // The page tells a library file from a group file by their first bytes: zeroing the group
    // file's first byte, or a file that starts with 0xF0 but holds no dump, yields no programs and
    // a message.
    const Case cases[] = {
        { "a library file", libraryBytes ({ factorySlot (1, 0), factorySlot (1, 1) }), 2, nullptr },
        { "a group file", groupFile, 40, nullptr },
        { "a file with neither", withByte (groupFile, 0, 0x00), 0, "No programs found in In.p5_l." },
        { "F0 but no dump", { 0xF0, 0x01, 0xF7 }, 0, "No programs found in In.p5_l." },
    };
    for (const auto& c : cases)
    {
        const ScratchFolder firstRun;   // each case with a default library of its own
        LibraryRig r;
        writeFile (r.file ("In.p5_l"), c.bytes);
        r.answers.next.push_back (r.file ("In.p5_l"));
        // The library is empty in each case, so programs found go in without an Append question.
        r.page->loadMenuChosen (LibClass::kFromLibraryFile);
        EXPECT_EQ (r.answers.asked.back().kind, 4);
        EXPECT_EQ (r.model().size(), c.pending) << c.what;
        if (c.told != nullptr)
        {
            EXPECT_EQ (r.question(), c.told) << c.what;
        }
        else
        {
            EXPECT_FALSE (r.asking()) << c.what;
        }
    }

    // A cancelled dialog asks nothing, also with programs in the library.
    LibraryRig r;
    // Nothing is queued, so the chooser counts as cancelled even though 40 records would otherwise
    // bring the Append question.
    r.loadGroup (0);
    r.page->loadMenuChosen (LibClass::kFromLibraryFile);
    EXPECT_FALSE (r.asking());
}

TEST (LibraryPage, AFileWithNoWholeRecordStillAsksAndChangesNothing)
{
    LibraryRig r;
    r.loadGroup (0);
    // A library file of just its two tags, 26 bytes, with no record in it.
    writeFile (r.file ("Short.p5_l"), libraryBytes ({}));
    r.answers.next.push_back (r.file ("Short.p5_l"));
    r.page->loadMenuChosen (LibClass::kFromLibraryFile);
    // The question still comes, as the library holds records.
    EXPECT_EQ (r.question(), "Append Programs?");
    // NO to append, NO to saving: the replacing path, which still leaves the 40 records because
    // the file gave none.
    r.answer (kNo);
    r.answer (kNo);
    EXPECT_EQ (r.model().size(), 40);
}

TEST (LibraryPage, SaveWritesTheLibraryFile)
{
    LibraryRig r;
    r.loadGroup (0);
    // Queued without an extension; the page writes Mine.p5_l.
    r.answers.next.push_back (r.file ("Mine"));
    r.press (LibClass::kSave);
    EXPECT_EQ (r.answers.asked.back().kind, 104);
    EXPECT_EQ (r.answers.asked.back().defaultName, "Untitled.p5_l");
    const auto written = bytesOf (r.file ("Mine.p5_l"));
    // 40 records of 128 bytes plus two 13-byte tags: 5120 + 26 = 5146 bytes.
    EXPECT_EQ (written.size(), 40u * 128 + 26);
    // Bytes 13 up to 5133 are the records, equal to built-in group 0.
    EXPECT_EQ (slice (written, 13, 13 + 5120), factoryGroup (0));
}

TEST (LibraryPage, ImportFromThePresetBankAndGroupFiles)
{
    LibraryRig r;
    // The library is empty, so the preset bank's 40 slots go in without a question, in slot order.
    r.page->loadMenuChosen (LibClass::kFromPresetBank);
    EXPECT_EQ (r.model().size(), 40);
    EXPECT_EQ (recordBlockGetRecord (r.model().getRecords(), 5), r.slot (5));

    Bank_Program group ("g");
    group.loadFactoryBank (3);
    const auto path = r.file ("Group.syx");
    // A group file of group 3, read back through the group file entry.
    ASSERT_TRUE (ProgramFiles::writeProgramGroupFile (path, 3, group).wasOk());
    r.answers.next.push_back (path);
    r.page->loadMenuChosen (LibClass::kFromGroupFile);
    EXPECT_EQ (r.answers.asked.back().kind, 3);
    EXPECT_EQ (r.question(), "Append Programs?");
    r.answer (kOk);
    // YES appends: 40 + 40 = 80, with the file's last program at row 79.
    EXPECT_EQ (r.model().size(), 80);
    EXPECT_EQ (recordBlockGetRecord (r.model().getRecords(), 79), factorySlot (3, 39));
}

TEST (LibraryPage, DoubleClickIsDone)
{
    LibraryRig r;
    r.loadGroup (0);
    // Records the ids of the clicks the page's last button sends.
    LibButLog done;
    r.page->getButtons().last().addListener (&done);
    auto& list = r.page->getList();
    list.mouseDown (mouseAt (list, 100, 10));
    // A double click on row 0 keeps it selected and clicks the last button once.
    list.mouseDoubleClick (mouseAt (list, 100, 10));
    EXPECT_EQ (done.ids, std::vector<int> { 1201 });
    EXPECT_EQ (r.model().getSelectedRow(), 0);
}

TEST (LibraryPage, HintsShowInTheStatusLine)
{
    LibraryRig r;
    auto& add = r.page->getButtons().get (LibClass::kAddCurrent);
    // Entering ADD CURRENT shows its hint; leaving it clears the status line.
    add.mouseEnter (mouseAt (add, 5, 5));
    EXPECT_EQ (r.page->getStatusLine().getText(), "Add the current program to the Library");
    add.mouseExit (mouseAt (add, 500, 5));
    EXPECT_EQ (r.page->getStatusLine().getText(), "");
}

// ---- the default library ------------------------------------------------------------------

TEST (DefaultLibrary, ReadWhenThePageIsMadeAndWrittenOnlyWhenChanged)
{
    const auto file = defaultLibraryFilePath();
    EXPECT_EQ (file.getFileName(), "default_Lib..p5_l");
    const auto original = libraryBytes ({ factorySlot (0, 1), factorySlot (0, 2), factorySlot (0, 3) });
    // Written before any rig is made, so the page reads it when built.
    writeFile (file, original);

    {
        LibraryRig r;   // reads it
        EXPECT_EQ (r.model().size(), 3);
        // Selecting a row is no change, so closing writes nothing.
        r.page->getList().selectRow (1);
    }
    EXPECT_EQ (bytesOf (file), original);   // unchanged: not written

    // Another instance changes the file meanwhile; one that changed nothing keeps it.
    {
        // Both read the three records; only second changes them.
        LibraryRig first;
        LibraryRig second;
        second.removeRow (0);
        second.page.reset();
        // Closing second writes 2 records: 2 * 128 + 26 = 282 bytes.
        EXPECT_EQ (bytesOf (file).size(), 2u * 128 + 26);
    }
    // first changed nothing, so closing it leaves second's file in place.
    EXPECT_EQ (bytesOf (file).size(), 2u * 128 + 26);

    // Emptied: the two tags, so it stays empty next time.
    {
        LibraryRig r;
        r.press (LibClass::kClearAll);
        r.answer (kNo);
    }
    EXPECT_EQ (bytesOf (file), bytesOfText ("PX______Libr><PX______Libr"));
    // A new page reads that file and starts with no records.
    LibraryRig r;
    EXPECT_EQ (r.model().size(), 0);
}

TEST (DefaultLibrary, AFileThatCannotBeReadIsKeptAsideAndNeverWrittenOver)
{
    auto damaged = libraryBytes ({ factorySlot (0, 1), factorySlot (0, 2) });
    // A changed first byte breaks the lead tag.
    damaged[0] = 'Q';
    struct Case
    {
        const char* what;
        std::function<void (const juce::File&)> make;
        const char* keptAs;
    };
    const Case cases[] = {
        { "lead tag damaged", [&] (const juce::File& file) { writeFile (file, damaged); }, "default_Lib..p5_l.bad" },
        { "over the size limit",
          [] (const juce::File& file) {
              // One record written, then the file stretched to one byte past
              // ProgramFiles::kMaxBytes.
              writeFile (file, libraryBytes ({ factorySlot (0, 1) }));
              // Sparse: the size without the disk space.
              ASSERT_EQ (::truncate (file.getFullPathName().toRawUTF8(), (off_t) ProgramFiles::kMaxBytes + 1), 0);
          },
          "default_Lib..p5_l.bad" },
        { "a record cut short",
          [] (const juce::File& file) {
              // Dropping 13 + 50 bytes removes the 13-byte trail tag and 50 of the last record's
              // 128, leaving 78.
              auto bytes = libraryBytes ({ factorySlot (0, 1), factorySlot (0, 2) });
              bytes.resize (bytes.size() - 13 - 50);   // no trail tag, the last record short
              writeFile (file, bytes);
          },
          "default_Lib..p5_l.bad" },
        { "a second one after an earlier was kept",
          [&] (const juce::File& file) {
              // An earlier kept file already has the .bad name, so this one gets the (2) name.
              writeFile (file.getSiblingFile ("default_Lib..p5_l.bad"), { 1, 2, 3 });
              writeFile (file, damaged);
          },
          "default_Lib..p5_l(2).bad" },
    };
    for (const auto& c : cases)
    {
        const ScratchFolder run;
        const auto file = defaultLibraryFilePath();
        c.make (file);
        // Size and bytes are taken before the rig is built, to show the kept file is the file as
        // it was.
        const auto size = file.getSize();
        const auto before = defaultLibraryBytes();

        // Building the page reads the file, moves it aside and reports it.
        LibraryRig r;
        ASSERT_TRUE (r.asking()) << c.what;
        EXPECT_EQ (r.question(), juce::String ("default_Lib..p5_l could not be read: kept as ") + c.keptAs + ". The library starts empty.") << c.what;
        EXPECT_EQ (r.model().size(), 0) << c.what;
        const auto kept = file.getSiblingFile (c.keptAs);
        EXPECT_EQ (kept.getSize(), size) << c.what;
        // Bytes are compared only for the small files; the oversized one is checked by size alone.
        if (size < 1000)
        {
            EXPECT_EQ (bytesOf (kept), before) << c.what;
        }
        r.answer (kNo);   // the message's OK
        EXPECT_FALSE (r.asking());

        // One ADD CURRENT: a new default library of one record; the kept file is as it was.
        r.addCurrent ("Fresh");
        r.page.reset();
        // One record of 128 bytes plus 26 bytes of tags.
        EXPECT_EQ (defaultLibraryBytes().size(), 128u + 26) << c.what;
        EXPECT_EQ (kept.getSize(), size) << c.what;
    }
}

// Each change is on the disk as soon as it is made, while the page stays open.
TEST (DefaultLibrary, EveryChangeReachesTheDiskAtOnce)
{
    struct Case
    {
        const char* what;
        std::function<void (LibraryRig&)> change;
        int size;
    };
    // Each change runs on group 0's 40 records and must leave no dialog open: add gives 41, delete
    // 39, clear 0, append 80, replace 40.
    const Case cases[] = {
        { "add", [] (LibraryRig& r) { r.addCurrent ("Added"); }, 41 },
        { "rename", [] (LibraryRig& r) { r.renameRow (3, "Renamed"); }, 40 },
        { "delete", [] (LibraryRig& r) { r.removeRow (3); }, 39 },
        { "clear",
          [] (LibraryRig& r) {
              r.press (LibClass::kClearAll);
              r.answer (kNo);
          },
          0 },
        { "import appended",
          [] (LibraryRig& r) {
              r.loadGroup (2);
              r.answer (kOk);
          },
          80 },
        { "import replacing",
          [] (LibraryRig& r) {
              r.loadGroup (2);
              r.answer (kNo);
              r.answer (kNo);
          },
          40 },
    };
    for (const auto& c : cases)
    {
        const ScratchFolder run;
        LibraryRig r;
        r.loadGroup (0);   // an empty library takes it without a question
        // After the first load the file already matches the records.
        ASSERT_EQ (defaultLibraryBytes(), bytesOf (LibraryFile::buildImage (r.model().getRecords())));

        c.change (r);
        EXPECT_FALSE (r.asking()) << c.what;
        EXPECT_EQ (r.model().size(), c.size) << c.what;
        // Checked right after the change, with the page still open.
        EXPECT_EQ (defaultLibraryBytes(), bytesOf (LibraryFile::buildImage (r.model().getRecords()))) << c.what;
    }
}

TEST (DefaultLibrary, AFailedWriteIsReportedAndLosesNothing)
{
    LibraryRig r;
    r.loadGroup (0);
    const auto before = defaultLibraryBytes();
    // 40 * 128 + 26 = 5146 bytes on disk before the limit.
    ASSERT_EQ (before.size(), 40u * 128 + 26);

    {
        // While fullDisk lives, writing past 1024 bytes fails; 41 records need 41 * 128 + 26 =
        // 5274.
        const FileSizeLimit fullDisk (1024);
        r.addCurrent ("Added");
        EXPECT_EQ (r.question(), "Could not save default_Lib..p5_l: its folder cannot be written (File too large). The change is kept.");
        r.answer (kNo);
        // The file keeps its 40 records while the model holds 41.
        EXPECT_EQ (defaultLibraryBytes(), before);
        EXPECT_EQ (r.model().size(), 41);   // still in the library

        // Closing under a full disk leaves the file as it was, and says nothing.
        LibraryRig second;
        second.addCurrent ("Second", 5);
        second.page.reset();
        EXPECT_EQ (defaultLibraryBytes(), before);
    }
    // No temporary file from the failed writes is left beside the default library.
    EXPECT_TRUE (defaultLibraryFilePath().getParentDirectory().findChildFiles (juce::File::findFiles, false, "*.tmp-*").isEmpty());

    // The next change writes the earlier one too.
    r.renameRow (0, "Renamed");
    EXPECT_FALSE (r.asking());
    EXPECT_EQ (defaultLibraryBytes(), bytesOf (LibraryFile::buildImage (r.model().getRecords())));
    EXPECT_TRUE (r.names().contains ("Added"));
}

// Two instances on one settings folder: neither undoes what the other did.
TEST (DefaultLibrary, TwoInstancesKeepEachOthersChanges)
{
    writeDefaultLibrary (tenPrograms());

    auto a = std::make_unique<LibraryRig>();
    // b's copy of the records is read here, before a adds to the file.
    LibraryRig b;   // read the file before A changed it
    a->addCurrent ("From A");
    // Closing a leaves 10 + 1 = 11 records on disk.
    a->page.reset();
    EXPECT_EQ (LibraryFile::read (defaultLibraryFilePath()).records.getSize(), 11u * 128);

    // B deletes its fourth record: A's addition stays, and B now shows it.
    const auto fourth = factorySlot (1, 3);
    // b's row 3 is group 1's slot 3. The delete is applied to the file as it is now, keeping a's
    // record, which ends up last at index 9 of the 10.
    b.removeRow (3);
    EXPECT_FALSE (b.asking());
    ASSERT_EQ (recordBlockCount (onDisk()), 10);
    EXPECT_EQ (recordBlockGetName (onDisk(), 9).trimEnd(), "From A");
    EXPECT_FALSE (recordBlockContains (onDisk(), fourth));
    EXPECT_EQ (bytesOf (b.model().getRecords()), bytesOf (onDisk()));

    // An instance that read the file before B's next delete renames a
    // record that has moved up on the disk meanwhile.
    LibraryRig stale;
    // stale's row 5 holds what becomes row 4 once b deletes row 0.
    const auto sixth = recordBlockGetRecord (stale.model().getRecords(), 5);
    b.removeRow (0);
    // The rename follows the record, not the row number: on disk it lands at index 4 of the
    // remaining 9.
    stale.renameRow (5, "Stale rename");
    EXPECT_FALSE (stale.asking());

    const auto records = onDisk();
    ASSERT_EQ (recordBlockCount (records), 9);
    EXPECT_EQ (recordBlockGetName (records, 4).trimEnd(), "Stale rename");
    // The record as it was is no longer present: it was renamed in place, not copied.
    EXPECT_FALSE (recordBlockContains (records, sixth));
    // b's delete of row 0, group 1's slot 0, holds too.
    EXPECT_FALSE (recordBlockContains (records, factorySlot (1, 0)));
    EXPECT_EQ (bytesOf (stale.model().getRecords()), bytesOf (records));

    // Closing changes nothing more.
    stale.page.reset();
    b.page.reset();
    EXPECT_EQ (bytesOf (onDisk()), bytesOf (records));
}
