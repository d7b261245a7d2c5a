#include "StorageFixture.h"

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
    files.finishBrowse (FileMan::kSave, 101, folder.getChildFile ("Pads"), record);
    ASSERT_TRUE (asked.has_value());
    EXPECT_EQ (*asked, folder.getChildFile ("Pads.p5_p"));
    EXPECT_FALSE (done.has_value());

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
    files.browseForFile (97, 1, {}, [&] (bool chosen) { done = chosen; });
    EXPECT_EQ (done, false);

    if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr
        && ! juce::FileChooser::isPlatformDialogAvailable())
    {
        done.reset();
        files.browseForFile (FileMan::kOpen, 1, {}, [&] (bool chosen) { done = chosen; });
        EXPECT_EQ (done, false);
    }
}
