#include "LibraryPageRig.h"

#include "support/DescriptorLimit.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// Several instances of the plug-in share the default library: two or three in
// one process, through their LIBRARY pages, each of which read the file at its
// own moment.
namespace
{
ProgramRecordBlock without (ProgramRecordBlock records, int row)
{
    recordBlockRemove (records, row);
    return records;
}

ProgramRecordBlock with (ProgramRecordBlock records, std::initializer_list<ProgramRecord> more)
{
    for (const auto& r : more)
        records.append (r.data(), r.size());
    return records;
}

ProgramRecord lastRecordOf (const LibraryRig& r)
{
    return recordBlockGetRecord (r.model().getRecords(), r.model().size() - 1);
}

// The files in the settings folder kept aside as unreadable.
juce::Array<juce::File> keptAside()
{
    return defaultLibraryFilePath().getParentDirectory().findChildFiles (juce::File::findFiles, false, "*.bad");
}
} // namespace

TEST (SharedLibrary, ClearAndReplaceRemoveOnlyWhatThePageShowed)
{
    struct Case
    {
        const char* what;
        std::function<void (LibraryRig&)> act;
        bool savedFirst;
        int importedGroup;   // -1: none
    };
    const auto backup = [] { return ScratchFolder::current().getFolder().getChildFile ("Backup.p5_l"); };
    const Case cases[] = {
        { "CLEAR ALL", [] (LibraryRig& b) { b.press (LibClass::kClearAll); b.answer (kNo); }, false, -1 },
        { "CLEAR ALL saved first",
          [&] (LibraryRig& b) {
              b.answers.next.push_back (backup());
              b.press (LibClass::kClearAll);
              b.answer (kOk);
          },
          true, -1 },
        { "a replacing import",
          [] (LibraryRig& b) {
              b.loadGroup (2);
              b.answer (kNo);
              b.answer (kNo);
          },
          false, 2 },
    };
    for (const auto& c : cases)
    {
        const ScratchFolder run;
        writeDefaultLibrary (tenPrograms());
        LibraryRig a;
        LibraryRig b;   // read the file before A's addition
        a.addCurrent ("From A", 3);
        const auto fromA = lastRecordOf (a);

        c.act (b);
        EXPECT_FALSE (b.asking()) << c.what;

        // A's program stays, first; B's import follows it.
        auto expected = recordsOf ({ fromA });
        if (c.importedGroup >= 0)
        {
            const auto slots = concatenatedSlots (*b.hub.getGroup (c.importedGroup), kSlotsPerGroup);
            const auto group = recordBlockDistinct (slots.getData(), slots.getSize());
            expected.append (group.getData(), group.getSize());
        }
        EXPECT_EQ (bytesOf (onDisk()), bytesOf (expected)) << c.what;
        EXPECT_EQ (bytesOf (b.model().getRecords()), bytesOf (onDisk())) << c.what;   // B shows it
        if (c.savedFirst)
        {
            EXPECT_EQ (bytesOf (LibraryFile::read (backup()).records), bytesOf (tenPrograms())) << c.what;
        }
    }
}

// Each showing of the LIBRARY tab shows the file as it is then; an edit made
// there undoes nothing another instance did meanwhile.
TEST (SharedLibrary, ThePageShowsWhatTheDiskHoldsEachTimeItShows)
{
    writeDefaultLibrary (tenPrograms());
    PageRig aRig;
    auto manager = presetManagerOnLibraryTab (aRig.processor);
    auto& a = *manager;
    auto& aList = a.getLibraryPage()->getList();
    ASSERT_EQ (aList.getModel().size(), 10);

    LibraryRig b;
    b.removeRow (0);
    b.addCurrent ("From B", 3);
    const auto now = onDisk();
    ASSERT_EQ (bytesOf (now), bytesOf (with (without (tenPrograms(), 0), { lastRecordOf (b) })));

    a.getTab (0).click();   // PRESET BANK
    a.getTab (1).click();   // LIBRARY again
    EXPECT_EQ (bytesOf (aList.getModel().getRecords()), bytesOf (now));
    EXPECT_FALSE (a.getLibraryPage()->isAsking());

    // A removes what it shows now at row 0.
    aList.selectRow (0);
    a.getLibraryPage()->getButtons().get (LibClass::kDelete).click();
    a.getLibraryPage()->getDialog().getBox()->getButton (kOk).click();
    EXPECT_EQ (bytesOf (onDisk()), bytesOf (without (now, 0)));
    EXPECT_EQ (bytesOf (aList.getModel().getRecords()), bytesOf (onDisk()));
}

// The same program at rows 2 and 6; two instances each remove one row.
TEST (SharedLibrary, OneRemovalRemovesOneRecord)
{
    for (const int row : { 6, 2 })
    {
        const ScratchFolder run;
        const auto ten = tenPrograms ({ 2, 6 });
        writeDefaultLibrary (ten);
        LibraryRig a;
        LibraryRig b;
        a.removeRow (row);
        b.removeRow (row);
        EXPECT_FALSE (b.asking()) << "row " << row;
        EXPECT_EQ (bytesOf (onDisk()), bytesOf (without (ten, row))) << "row " << row;
        EXPECT_EQ (bytesOf (b.model().getRecords()), bytesOf (onDisk())) << "row " << row;
    }
}

// B had not read the file again when A changed a program; B then changes the
// same program. A's change, written first, stands: B says so and shows the file.
TEST (SharedLibrary, AChangeToAProgramAnotherInstanceChangedFirstIsNotMade)
{
    const auto ten = tenPrograms(), twins = tenPrograms ({ 2, 6 });
    const auto nameOf = [] (const ProgramRecordBlock& records, int row) { return recordBlockGetName (records, row).trimEnd(); };
    const auto renamed = [] (ProgramRecordBlock records, int row, const juce::String& name) {
        recordBlockSetName (records, row, name);
        return records;
    };
    using Step = std::function<void (LibraryRig&)>;
    const auto renameTo = [] (int row, const char* name) -> Step { return [=] (LibraryRig& r) { r.renameRow (row, name); }; };
    const auto remove = [] (int row) -> Step { return [=] (LibraryRig& r) { r.removeRow (row); }; };
    const Step clearAll = [] (LibraryRig& r) {
        r.press (LibClass::kClearAll);
        r.answer (kNo);   // not saved first
    };
    struct Case
    {
        const char* what;
        ProgramRecordBlock start;
        std::vector<Step> byA;
        Step byB;
        juce::String told;
        ProgramRecordBlock result;
    };
    const Case cases[] = {
        { "A renames, B renames", ten, { renameTo (3, "From A") }, renameTo (3, "From B"),
          "Not renamed: another instance renamed " + nameOf (ten, 3) + " first.", renamed (ten, 3, "From A") },
        { "A renames, B deletes", ten, { renameTo (3, "From A") }, remove (3),
          "Not deleted: another instance renamed " + nameOf (ten, 3) + " first.", renamed (ten, 3, "From A") },
        { "A deletes, B renames", ten, { remove (3) }, renameTo (3, "From B"),
          "Not renamed: another instance deleted " + nameOf (ten, 3) + " first.", without (ten, 3) },
        { "A deletes, B deletes", ten, { remove (3) }, remove (3), "", without (ten, 3) },
        { "A renames one, B deletes another", ten, { renameTo (3, "From A") }, remove (5), "",
          without (renamed (ten, 3, "From A"), 5) },
        { "A renames two, B clears all", ten, { renameTo (3, "From A"), renameTo (5, "Also A") }, clearAll,
          "Not changed: 2 programs another instance renamed or deleted first.",
          recordsOf ({ recordBlockGetRecord (renamed (ten, 3, "From A"), 3), recordBlockGetRecord (renamed (ten, 5, "Also A"), 5) }) },
        { "twins: B renames the twin A renamed", twins, { renameTo (6, "From A") }, renameTo (6, "From B"),
          "Not renamed: another instance renamed " + nameOf (twins, 6) + " first.", renamed (twins, 6, "From A") },
        { "twins: B renames the other twin", twins, { renameTo (6, "From A") }, renameTo (2, "From B"), "",
          renamed (renamed (twins, 6, "From A"), 2, "From B") },
    };
    for (const auto& c : cases)
    {
        const ScratchFolder run;
        writeDefaultLibrary (c.start);
        LibraryRig a;
        LibraryRig b;
        for (const auto& step : c.byA)
            step (a);
        ASSERT_FALSE (a.asking()) << c.what;
        c.byB (b);

        EXPECT_EQ (b.question(), c.told) << c.what;
        EXPECT_EQ (bytesOf (onDisk()), bytesOf (c.result)) << c.what;
        EXPECT_EQ (bytesOf (b.model().getRecords()), bytesOf (onDisk())) << c.what;
    }
}

// B's change that A overtook travels in one write with other changes of B:
// those are made, also when that write fails and a later one makes them.
TEST (SharedLibrary, AnOvertakenChangeLeavesTheOtherChangesOfItsWrite)
{
    for (const bool writeFails : { false, true })
    {
        const ScratchFolder run;
        writeDefaultLibrary (tenPrograms());
        const auto fromA = [] {
            auto records = tenPrograms();
            recordBlockSetName (records, 3, "From A");
            return records;
        }();
        const auto told = "Not deleted: another instance renamed " + recordBlockGetName (tenPrograms(), 3).trimEnd()
                          + " first.";
        LibraryRig a;
        LibraryRig b;
        {
            const FileSizeLimit fullDisk (1024);
            b.addCurrent ("From B", 3);
            b.answer (kNo);   // "Could not save"
        }
        const auto fromB = lastRecordOf (b);
        a.renameRow (3, "From A");
        {
            std::optional<FileSizeLimit> fullDisk;
            if (writeFails)
                fullDisk.emplace (1024);
            b.removeRow (3);
        }
        EXPECT_EQ (b.question(), writeFails ? told + " Could not save default_Lib..p5_l: its folder cannot be written (File too large). The change is kept." : told) << writeFails;
        EXPECT_EQ (bytesOf (b.model().getRecords()), bytesOf (with (fromA, { fromB }))) << writeFails;
        EXPECT_EQ (bytesOf (onDisk()), bytesOf (writeFails ? fromA : with (fromA, { fromB }))) << writeFails;
        b.answer (kNo);

        b.page->showDiskNow();
        EXPECT_FALSE (b.asking()) << writeFails;
        EXPECT_EQ (bytesOf (onDisk()), bytesOf (with (fromA, { fromB }))) << writeFails;
    }
}

// B renamed a program and wrote it; A, which read that, renamed it again; B,
// which has not read the file since, renames its own renamed program.
TEST (SharedLibrary, AnOvertakenRenameOfARecordRenamedHereBefore)
{
    writeDefaultLibrary (tenPrograms());
    LibraryRig b;
    b.renameRow (4, "From B");
    LibraryRig a;
    a.renameRow (4, "From A");
    const auto now = onDisk();
    ASSERT_EQ (recordBlockGetName (now, 4).trimEnd(), "From A");

    b.renameRow (4, "Again B");
    EXPECT_EQ (b.question(), juce::String ("Not renamed: another instance renamed From B first."));
    EXPECT_EQ (bytesOf (onDisk()), bytesOf (now));
    EXPECT_EQ (bytesOf (b.model().getRecords()), bytesOf (now));
}

// A's addition could not be written; B adds the same program under the same
// name; A renames its own: B's stays as it is.
TEST (SharedLibrary, AnInstancesEditsTouchOnlyItsOwnRecords)
{
    writeDefaultLibrary (tenPrograms());
    LibraryRig a;
    {
        const FileSizeLimit fullDisk (1024);
        a.addCurrent ("X", 7);
        EXPECT_EQ (a.question(), "Could not save default_Lib..p5_l: its folder cannot be written (File too large). The change is kept.");
        a.answer (kNo);
    }
    LibraryRig b;
    b.addCurrent ("X", 7);
    const auto fromB = lastRecordOf (b);
    ASSERT_EQ (fromB, lastRecordOf (a));   // the same program, the same name

    a.renameRow (10, "Y");
    EXPECT_FALSE (a.asking());
    const auto y = lastRecordOf (a);
    EXPECT_EQ (recordBlockGetName (recordsOf ({ y }), 0).trimEnd(), "Y");
    EXPECT_EQ (bytesOf (onDisk()), bytesOf (with (tenPrograms(), { fromB, y })));
    EXPECT_EQ (bytesOf (a.model().getRecords()), bytesOf (onDisk()));
}

// A change that could not be written when its page went is written by the
// next page of the process that opens or writes the library. (The plug-in
// runs on in another instance meanwhile; its kept-change writer's rounds wait
// for the message loop, which nothing here runs.)
TEST (SharedLibrary, ChangesThatCouldNotBeWrittenOutliveThePage)
{
    for (const bool openMeanwhile : { false, true })
    {
        const ScratchFolder run;
        const PageRig runningOn;
        writeDefaultLibrary (tenPrograms());
        std::optional<LibraryRig> meanwhile;
        if (openMeanwhile)
            meanwhile.emplace();

        ProgramRecord kept;
        {
            LibraryRig a;
            const FileSizeLimit fullDisk (1024);
            a.addCurrent ("Kept", 3);
            a.answer (kNo);   // "Could not save"
            kept = lastRecordOf (a);
            a.page.reset();   // its one more try fails as well
        }
        ASSERT_EQ (bytesOf (onDisk()), bytesOf (tenPrograms())) << openMeanwhile;

        if (openMeanwhile)
        {
            meanwhile->addCurrent ("Other", 4);
            EXPECT_EQ (bytesOf (onDisk()), bytesOf (with (tenPrograms(), { kept, lastRecordOf (*meanwhile) })));
            EXPECT_EQ (bytesOf (meanwhile->model().getRecords()), bytesOf (onDisk()));
        }
        else
        {
            LibraryRig later;
            EXPECT_FALSE (later.asking());
            EXPECT_EQ (bytesOf (onDisk()), bytesOf (with (tenPrograms(), { kept })));
            EXPECT_EQ (bytesOf (later.model().getRecords()), bytesOf (onDisk()));
        }
    }
}

// The reader takes no library file over its size limit: the plug-in never
// makes one. Two imports of half the limit each: the second is refused.
TEST (SharedLibrary, AnImportPastTheSizeLimitIsRefusedBeforeAnythingChanges)
{
    const int half = LibraryFile::kMostRecords / 2 + 1;
    writeDefaultLibrary (distinctRecords (0, half));
    const auto importFile = ScratchFolder::current().getFolder().getChildFile ("Half.p5_l");
    ASSERT_TRUE (LibraryFile::write (importFile, distinctRecords (half, half)).wasOk());
    const auto before = defaultLibraryBytes();

    LibraryRig r;
    ASSERT_EQ (r.model().size(), half);
    r.answers.next.push_back (importFile);
    r.page->loadMenuChosen (LibClass::kFromLibraryFile);
    ASSERT_EQ (r.question(), "Append Programs?");
    r.answer (kOk);

    ASSERT_TRUE (r.asking());
    EXPECT_EQ (r.question(), "Not imported: the library would hold more than " + juce::String (LibraryFile::kMostRecords) + " programs.");
    EXPECT_EQ (r.model().size(), half);
    EXPECT_TRUE (defaultLibraryBytes() == before);
}

// A good library that cannot be opened for a moment (the process has no
// descriptor left) is neither kept aside nor written over.
TEST (SharedLibrary, AFileThatCannotBeOpenedIsToldOfAndLeftAsItIs)
{
    writeDefaultLibrary (tenPrograms());
    const auto before = defaultLibraryBytes();
    LibraryRig r (false);
    {
        const DescriptorLimit noneLeft;
        r.page->openDefaultLibrary();
        ASSERT_TRUE (r.asking());
        EXPECT_EQ (r.question(), "default_Lib..p5_l could not be opened (Too many open files): it is left as it is.");
        r.answer (kNo);
        EXPECT_EQ (r.model().size(), 0);

        r.addCurrent ("Added", 3);
        EXPECT_EQ (r.question(), "Could not save default_Lib..p5_l: its lock cannot be made (.default_Lib..p5_l.lock: Too many open files). "
                                 "The change is kept.");
        r.answer (kNo);
    }
    EXPECT_EQ (defaultLibraryBytes(), before);
    EXPECT_TRUE (keptAside().isEmpty());

    // Shown again once it can be read: the file's programs, and the one added here.
    r.page->showDiskNow();
    EXPECT_FALSE (r.asking());
    EXPECT_EQ (bytesOf (onDisk()), bytesOf (with (tenPrograms(), { lastRecordOf (r) })));
    EXPECT_EQ (bytesOf (r.model().getRecords()), bytesOf (onDisk()));
}

// The file was replaced by hand while the page was open.
TEST (SharedLibrary, ADamagedFileFoundWhileSavingIsToldOfAndThePageSaved)
{
    writeDefaultLibrary (tenPrograms());
    LibraryRig r;
    const Bytes junk { 'j', 'u', 'n', 'k' };
    writeFile (defaultLibraryFilePath(), junk);

    r.addCurrent ("Added", 3);
    ASSERT_TRUE (r.asking());
    EXPECT_EQ (r.question(), "default_Lib..p5_l could not be read: kept as default_Lib..p5_l.bad, and saved anew from this page.");
    ASSERT_EQ (keptAside().size(), 1);
    EXPECT_EQ (bytesOf (keptAside()[0]), junk);
    EXPECT_EQ (r.model().size(), 11);
    EXPECT_EQ (bytesOf (onDisk()), bytesOf (r.model().getRecords()));
}

// The default library is a link to a file elsewhere: written through it under
// the lock beside that file, and a damaged file it leads to is kept aside
// beside itself. The link stays.
TEST (SharedLibrary, ALinkedDefaultLibraryIsWrittenThroughTheLink)
{
    for (const bool damaged : { false, true })
    {
        const ScratchFolder run;
        const auto target = run.getFolder().getChildFile ("Elsewhere/mine.p5_l");
        auto contents = bytesOf (LibraryFile::buildImage (tenPrograms()));
        if (damaged)
            contents[0] = 'Q';
        writeFile (target, contents);
        const auto link = defaultLibraryFilePath();
        link.getParentDirectory().createDirectory();
        ASSERT_EQ (::symlink ("../Elsewhere/mine.p5_l", link.getFullPathName().toRawUTF8()), 0);

        LibraryRig r;
        EXPECT_EQ (r.question(), damaged ? "default_Lib..p5_l could not be read: kept as mine.p5_l.bad. The library starts empty." : "") << damaged;
        if (damaged)
            r.answer (kNo);
        EXPECT_EQ (r.model().size(), damaged ? 0 : 10) << damaged;
        r.addCurrent ("Added", 3);
        EXPECT_FALSE (r.asking()) << damaged;

        EXPECT_TRUE (link.isSymbolicLink()) << damaged;
        EXPECT_EQ (bytesOf (LibraryFile::read (target).records), bytesOf (r.model().getRecords())) << damaged;
        EXPECT_EQ (r.model().size(), damaged ? 1 : 11) << damaged;
        juce::StringArray besideTarget;
        for (const auto& file : target.getParentDirectory().findChildFiles (juce::File::findFiles, false, "*"))
            besideTarget.add (file.getFileName());
        besideTarget.sort (false);
        // The lock lies beside the file written, where every road to it meets.
        EXPECT_EQ (besideTarget, damaged ? juce::StringArray ({ ".mine.p5_l.lock", "mine.p5_l", "mine.p5_l.bad" })
                                         : juce::StringArray ({ ".mine.p5_l.lock", "mine.p5_l" }))
            << damaged;
        EXPECT_FALSE (link.getSiblingFile (".default_Lib..p5_l.lock").exists()) << damaged;
    }
}

// Hosts that run each plug-in in a process of its own share the settings
// folder too, or share one library on purpose: each settings folder's default
// library a link to it (one relative, one absolute). Two such processes add
// programs one at a time, at once.
TEST (SharedLibrary, TwoProcessesAddingAtOnceKeepEveryProgram)
{
    for (const bool linked : { false, true })
    {
        constexpr int each = 100;
        const ScratchFolder run;
        const auto folder = run.getFolder();
        const auto library = linked ? folder.getChildFile ("Shared/one.p5_l") : defaultLibraryFilePath();
        writeFile (library, bytesOf (LibraryFile::buildImage (tenPrograms())));
        const auto go = folder.getChildFile ("go");

        struct Writer
        {
            juce::String prefix;
            juce::File settings, ready;
            juce::ChildProcess process;
        };
        Writer writers[] = { { "First", run.settingsFolder(), folder.getChildFile ("ready First"), {} },
                             { "Second", run.settingsFolder(), folder.getChildFile ("ready Second"), {} } };
        if (linked)
        {
            writers[0].settings = folder.getChildFile ("First/PlugSettings");
            writers[1].settings = folder.getChildFile ("Second/PlugSettings");
            for (const auto& [w, leadsTo] : { std::pair { &writers[0], juce::String ("../../Shared/one.p5_l") },
                                              std::pair { &writers[1], library.getFullPathName() } })
            {
                ASSERT_TRUE (w->settings.createDirectory());
                ASSERT_EQ (::symlink (leadsTo.toRawUTF8(), w->settings.getChildFile ("default_Lib..p5_l").getFullPathName().toRawUTF8()), 0);
            }
        }
        for (auto& w : writers)
            ASSERT_TRUE (w.process.start (juce::StringArray { KORVEX_LIBRARY_WRITER, w.settings.getFullPathName(),
                                                              juce::String (each), w.prefix, w.ready.getFullPathName(),
                                                              go.getFullPathName() }));

        // Both have read the library before either adds anything.
        for (auto& w : writers)
            while (! w.ready.exists())
            {
                ASSERT_TRUE (w.process.isRunning()) << w.process.readAllProcessOutput();
                juce::Thread::sleep (5);
            }
        go.create();
        for (auto& w : writers)
        {
            ASSERT_TRUE (w.process.waitForProcessToFinish (120000));
            EXPECT_EQ (w.process.getExitCode(), 0u) << w.process.readAllProcessOutput() << " linked " << linked;
        }

        const auto records = LibraryFile::read (library).records;
        EXPECT_EQ (recordBlockCount (records), 10 + 2 * each) << "linked " << linked;
        juce::StringArray names, missing;
        for (int n = 10; n < recordBlockCount (records); ++n)
            names.add (recordBlockGetName (records, n).trimEnd());
        for (auto& w : writers)
            for (int n = 0; n < each; ++n)
                if (! names.contains (w.prefix + " " + juce::String (n)))
                    missing.add (w.prefix + " " + juce::String (n));
        EXPECT_EQ (missing.joinIntoString (", "), "") << "linked " << linked;
    }
}
