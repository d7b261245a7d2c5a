/*
 * Exercises FileMan, the file dialog front end. It covers the table of load and save kinds with
 * their titles and patterns, and the rule that adds a kind's extension to a chosen name. It also
 * covers the name offered to the save dialog, saves that must fail cleanly under a size limit, the
 * question before replacing an existing file, and browsing without a display. The dialog and the
 * replace question are replaced by lambdas through dialogStandIn and askToReplace, so answers can
 * be given at once, later or never.
 */
#include "StorageFixture.h"

#include "storage/ProgramFiles.h"
#include "support/FileSizeLimit.h"
#include "synth/Bank_Program.h"
#include "ui/controls/DesktopDisplay.h"
#include "ui/frame/FileMan.h"

#include <optional>

using FileManTest = StorageTest;

TEST_F (FileManTest, KindsGiveTitlesAndPatterns)
{
    struct Case
    {
        int kind;
        const char* title;
        const char* filter;
    };
    // Each save kind is its load kind plus 100, but library saves (104) offer only *.p5_l while
    // library loads also take groups. Kind 8 has no entry.
    const Case cases[] = {
        { 1, "Load Single Prophet~5/10 Program", "*.p5_p;*.syx" },
        { 3, "Load Prophet~5/10 Program Group", "*.p5_b;*.syx" },
        { 4, "Load Prophet~5/10 Program Library", "*.p5_l;*.p5_b" },
        { 10, "Load FX Preset Bank", "*.fxb" },
        { 11, "Load FX Preset", "*.fxp" },
        { 101, "Save Prophet~5/10 Program", "*.p5_p;*.syx" },
        { 103, "Save Prophet~5/10 Program Group", "*.p5_b;*.syx" },
        { 104, "Save Prophet~5/10 Program Library", "*.p5_l" },
        { 110, "Save FX Preset Bank", "*.fxb" },
        { 111, "Save FX Preset", "*.fxp" },
    };

    for (const auto& c : cases)
    {
        const auto* kind = FileMan::findKind (c.kind);
        ASSERT_NE (kind, nullptr) << c.kind;
        EXPECT_STREQ (kind->title, c.title);
        juce::StringArray patterns;
        // The pattern list can contain null entries, which are skipped before joining.
        for (const auto* pattern : kind->patterns)
            if (pattern != nullptr)
                patterns.add (pattern);
        EXPECT_EQ (patterns.joinIntoString (";"), c.filter);
    }

    EXPECT_EQ (FileMan::findKind (8), nullptr);
    EXPECT_EQ (FileMan().getFilter(), "*");
}

TEST_F (FileManTest, ExtensionRule)
{
    const auto folder = scratch.getFolder().getChildFile ("with.dot").getFullPathName() + "/";
    struct Case
    {
        const char* name;
        int kind;
        const char* expected;
    };
    // An existing extension counts only if at least two characters follow the last dot, so Pads.
    // and Pads.a still gain .p5_p while Pads.ab is kept. Kind 8 adds nothing, and the folder named
    // with.dot checks that a dot in the path is not taken for the name's.
    const Case cases[] = {
        { "Pads", 101, "Pads.p5_p" },
        { "Pads.", 101, "Pads..p5_p" },
        { "Pads.a", 101, "Pads.a.p5_p" },
        { "Pads.ab", 101, "Pads.ab" },
        { "Pads.syx", 101, "Pads.syx" },
        { "Basic", 104, "Basic.p5_l" },
        { "Group", 103, "Group.p5_b" },
        { "Pads", 8, "Pads" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (FileMan::applyExtensionRule (folder + c.name, c.kind), folder + c.expected) << c.name;
}

// The save dialog offers the name with its extension, so that a file kept
// under it is listed by the open dialog of the same files.
TEST_F (FileManTest, TheOfferedNameEndsWithTheKindsExtension)
{
    struct Case
    {
        const char* name;
        int kind;
        const char* offered;
    };
    // The offered name is left alone only when it already ends with one of the kind's extensions,
    // compared case-sensitively, so Mr.Bass.FXP gains .fxp while Pads.syx stays for kind 101. An
    // empty name stays empty.
    const Case cases[] = {
        { "Mr.Bass", 111, "Mr.Bass.fxp" },
        { "Mr.Bass.fxp", 111, "Mr.Bass.fxp" },
        { "Mr.Bass.FXP", 111, "Mr.Bass.FXP.fxp" },
        { "Prophet 5 Preset Bank", 110, "Prophet 5 Preset Bank.fxb" },
        { "Pads", 101, "Pads.p5_p" },
        { "Pads.syx", 101, "Pads.syx" },
        { "v1.2", 103, "v1.2.p5_b" },
        { "Untitled", 104, "Untitled.p5_l" },
        { "", 101, "" },
        { "Pads", 8, "Pads" },
    };

    for (const auto& c : cases)
    {
        EXPECT_EQ (FileMan::defaultNameWithExtension (c.name, c.kind), c.offered) << c.name;

        FileMan files;
        juce::String offered = "not asked";
        files.dialogStandIn = [&] (int, int, const juce::String& name, auto answer) { offered = name; answer ({}); };
        files.browseForFile (FileMan::kSave, c.kind, c.name, {});
        EXPECT_EQ (offered, c.offered) << c.name;
    }

    // Opening offers no name of its own.
    FileMan files;
    juce::String offered = "not asked";
    files.dialogStandIn = [&] (int, int, const juce::String& name, auto answer) { offered = name; answer ({}); };
    // Opening passes the given name to the dialog unchanged.
    files.browseForFile (FileMan::kOpen, 11, "Mr.Bass", {});
    EXPECT_EQ (offered, "Mr.Bass");
}

// Program and group saves go through the atomic writer: on a full disk the
// file they were to replace stays byte for byte as it was, and nothing is
// left beside it; with room, the new file replaces it.
TEST_F (FileManTest, AFailedSaveKeepsTheFileItWasToReplace)
{
    Bank_Program group ("Group");
    for (int slot = 0; slot < kSlotsPerGroup; ++slot)
        group.writeSlot (slot, basicProgram());
    auto record = basicProgram();
    // Byte 17 differs from basicProgram, so the saved program file can be told apart from default
    // content.
    record[17] = 99;

    struct Case
    {
        const char* file;
        std::function<void (FileMan&, std::function<void (juce::Result)>)> save;
        juce::MemoryBlock written;
    };
    const Case cases[] = {
        { "Old.p5_p", [&] (FileMan& f, auto saved) { f.chooseAndSaveProgramFile (record, "Old", saved); },
          ProgramFiles::programFileBytes (record) },
        { "Old.p5_b", [&] (FileMan& f, auto saved) { f.chooseAndSaveProgramGroupFile (4, group, "Old", saved); },
          ProgramFiles::groupFileBytes (4, group) },
    };

    const auto folder = scratch.documentsFolder();
    const Bytes old { 'o', 'l', 'd', ' ', 'f', 'i', 'l', 'e' };
    for (const auto& c : cases)
    {
        folder.deleteRecursively();
        writeBytes (folder.getChildFile (c.file), old);

        FileMan files;
        files.dialogStandIn = [&] (int, int, const juce::String& name, auto answer) { answer (folder.getChildFile (name)); };
        int asked = 0;
        files.askToReplace = [&] (const juce::File&, auto answer) { ++asked; answer (true); };

        std::optional<juce::Result> result;
        {
            // While the 64-byte file size limit holds, the save fails with a message naming the
            // file; the old bytes must survive and no other file may be left in the folder.
            const FileSizeLimit full (64);
            c.save (files, [&] (juce::Result r) { result = r; });
        }
        ASSERT_TRUE (result.has_value()) << c.file;
        EXPECT_EQ (result->getErrorMessage(), juce::String ("Could not save ") + c.file + ".");
        EXPECT_EQ (readBytes (folder.getChildFile (c.file)), old) << c.file;
        EXPECT_EQ (fileNamesIn (folder), juce::StringArray ({ c.file }));

        result.reset();
        // With the limit lifted, the same save replaces the old file with exactly the bytes
        // ProgramFiles builds.
        c.save (files, [&] (juce::Result r) { result = r; });
        ASSERT_TRUE (result.has_value()) << c.file;
        EXPECT_TRUE (result->wasOk()) << c.file << " " << result->getErrorMessage();
        EXPECT_EQ (readBytes (folder.getChildFile (c.file)), bytesOf (c.written)) << c.file;
        EXPECT_EQ (fileNamesIn (folder), juce::StringArray ({ c.file }));
        EXPECT_EQ (asked, 2) << c.file;
    }
}

TEST_F (FileManTest, SavingNeverReplacesAFileWithoutAsking)
{
    const auto folder = scratch.getFolder();
    folder.getChildFile ("Pads.p5_p").replaceWithText ("old");

    FileMan files;
    std::optional<juce::File> asked;
    std::function<void (bool)> answer;
    files.askToReplace = [&] (const juce::File& existing, std::function<void (bool)> a)
    {
        asked = existing;
        answer = std::move (a);
    };

    std::optional<bool> done;
    auto record = [&done] (bool chosen) { done = chosen; };

    // A new name: chosen with its extension, nobody asked.
    files.finishBrowse (FileMan::kSave, 101, folder.getChildFile ("Strings"), record);
    EXPECT_EQ (done, true);
    EXPECT_FALSE (asked.has_value());
    EXPECT_EQ (files.getChosenPath(), folder.getChildFile ("Strings.p5_p").getFullPathName());

    // "Pads" becomes the existing "Pads.p5_p": asked about that file.
    done.reset();
    // The answer is only stored here, so done stays empty until it is called.
    files.finishBrowse (FileMan::kSave, 101, folder.getChildFile ("Pads"), record);
    ASSERT_TRUE (asked.has_value());
    EXPECT_EQ (*asked, folder.getChildFile ("Pads.p5_p"));
    EXPECT_FALSE (done.has_value());

    // Declining reports false and leaves the path chosen earlier.
    answer (false);
    EXPECT_EQ (done, false);
    EXPECT_EQ (files.getChosenPath(), folder.getChildFile ("Strings.p5_p").getFullPathName());

    files.finishBrowse (FileMan::kSave, 101, folder.getChildFile ("Pads"), record);
    answer (true);
    EXPECT_EQ (done, true);
    EXPECT_EQ (files.getChosenPath(), folder.getChildFile ("Pads.p5_p").getFullPathName());

    // Cancelled: the chosen path stays. Opening takes the name as it is.
    files.finishBrowse (FileMan::kSave, 101, juce::File(), record);
    EXPECT_EQ (done, false);
    EXPECT_EQ (files.getChosenPath(), folder.getChildFile ("Pads.p5_p").getFullPathName());
    files.finishBrowse (FileMan::kOpen, 1, folder.getChildFile ("Pads"), record);
    EXPECT_EQ (files.getChosenPath(), folder.getChildFile ("Pads").getFullPathName());
}

TEST_F (FileManTest, AnAnswerArrivingAfterTheOwnerIsGoneDoesNothing)
{
    const auto folder = scratch.getFolder();
    folder.getChildFile ("Pads.p5_p").replaceWithText ("old");

    std::function<void (bool)> answer;
    bool called = false;
    {
        // files is destroyed while its question is still open; calling the stored answer
        // afterwards must not reach the callback.
        FileMan files;
        files.askToReplace = [&] (const juce::File&, std::function<void (bool)> a) { answer = std::move (a); };
        files.finishBrowse (FileMan::kSave, 101, folder.getChildFile ("Pads"), [&] (bool) { called = true; });
    }

    ASSERT_TRUE (answer != nullptr);
    answer (true);
    EXPECT_FALSE (called);
}

TEST_F (FileManTest, NoDialogForAnUnknownModeOrWithoutADisplay)
{
    FileMan files;
    std::optional<bool> done;
    // 97 is no known mode, so the callback receives false at once.
    files.browseForFile (97, 1, {}, [&] (bool chosen) { done = chosen; });
    EXPECT_EQ (done, false);

    // No display (on any machine, a desktop's included) and no desktop dialog program.
    const DesktopDisplay::ScopedAbsence noDisplay;
    if (! juce::FileChooser::isPlatformDialogAvailable())
    {
        done.reset();
        files.browseForFile (FileMan::kOpen, 1, {}, [&] (bool chosen) { done = chosen; });
        EXPECT_EQ (done, false);
    }
}
