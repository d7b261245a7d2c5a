#include "EditorFrameFixture.h"
#include "MenuTestSupport.h"
#include "SheetOutput.h"

#include "support/FileSizeLimit.h"
#include "ui/controls/MsgCont.h"
#include "ui/frame/FileMan.h"
#include "ui/frame/FrameMenus.h"

// The FILE menu's "Load Single Program" and "Save ...", and a grid cell's
// "Save ..." and "Load Program ", through the editor's own menu host, its
// program file commands and its FileMan: only the person at the dialog is
// stood in for.
namespace
{
using Codes = std::vector<MessageCode::Word>;
constexpr MessageCode::Word kEditBufferLoaded = 0x40000000;
constexpr MessageCode::Word kProgramStored = 0x46000000;

namespace FileItem { constexpr int load = 1, save = 2; }
namespace ProgramItem { constexpr int save = 3, load = 4; }

class ProgramFileMenus : public EditorFrameTest
{
protected:
    void SetUp() override
    {
        openQuietEditor();
        folder.createDirectory();

        auto& files = frame().getFileChooser();
        files.dialogStandIn = [this] (int mode, int kind, const juce::String& offered, std::function<void (const juce::File&)> answer) {
            asked.push_back ((mode == FileMan::kSave ? "save " : "open ") + std::to_string (kind) + " " + offered.toStdString());
            answer (person (offered));
        };
        files.askToReplace = [] (const juce::File&, std::function<void (bool)> answer) { answer (true); };
        hub().getMessageCodeQueue().drain();
    }

    // The person keeps the name the dialog offers, in the documents folder.
    void keepOfferedName()
    {
        person = [this] (const juce::String& offered) { return folder.getChildFile (offered); };
    }
    void choose (const juce::File& file)
    {
        person = [file] (const juce::String&) { return file; };
    }

    void fileMenu (int item) { FrameMenus::applyFileChoice (frame().menuContext(), item); }
    void programMenu (int group, int slot, int item) { FrameMenus::applyProgramChoice (frame().menuContext(), group, slot, item); }

    Codes codes() { return withoutMidiEvents (hub().getMessageCodeQueue().drain()); }
    Bytes bytesIn (const juce::String& name) const
    {
        juce::MemoryBlock block;
        folder.getChildFile (name).loadFileAsData (block);
        return bytesOf (block);
    }

    const juce::File folder = ScratchFolder::current().documentsFolder();
    std::function<juce::File (const juce::String&)> person = [] (const juce::String&) { return juce::File(); };
    std::vector<std::string> asked;
};
} // namespace

// A name with a dot keeps the extension it is offered with; the file holds
// the edit buffer as an edit-buffer dump and loads back into the edit buffer,
// sending nothing to the synthesizer.
TEST_F (ProgramFileMenus, FileMenuSavesAndLoadsTheEditBuffer)
{
    const auto mrBass = namedRecord ("Mr.Bass", 11);
    hub().setEditBuffer (mrBass);
    codes();
    keepOfferedName();
    fileMenu (FileItem::save);
    EXPECT_EQ (asked, std::vector<std::string> { "save 101 Mr.Bass.p5_p" });
    EXPECT_EQ (bytesIn ("Mr.Bass.p5_p"), editBufferDumpOf (mrBass));
    EXPECT_EQ (frame().getMessageBox(), nullptr);

    hub().setEditBuffer (namedRecord ("Other", 99));
    codes();
    choose (folder.getChildFile ("Mr.Bass.p5_p"));
    fileMenu (FileItem::load);
    EXPECT_EQ (asked.back(), "open 1 ");
    EXPECT_EQ (hub().getEditBuffer(), mrBass);
    EXPECT_EQ (codes(), Codes { kEditBufferLoaded });
    ASSERT_TRUE (rig.settle());
    EXPECT_TRUE (rig.synth.takeReceived().empty());
}

// The program menu's item acts on its slot: Save writes the slot although
// the edit buffer has changed since the click, Load Program fills the slot.
TEST_F (ProgramFileMenus, ProgramMenuSavesAndLoadsItsSlot)
{
    const auto brass = namedRecord ("Brass Stab", 22);
    hub().setGroupSlot (2, 7, brass);
    hub().setEditBuffer (namedRecord ("Warm Pad", 11));
    keepOfferedName();
    programMenu (2, 7, ProgramItem::save);
    EXPECT_EQ (asked, std::vector<std::string> { "save 101 Brass Stab.p5_p" });
    EXPECT_EQ (bytesIn ("Brass Stab.p5_p"), editBufferDumpOf (brass));

    codes();
    choose (folder.getChildFile ("Brass Stab.p5_p"));
    programMenu (4, 39, ProgramItem::load);
    EXPECT_EQ (hub().getGroupSlot (4, 39), brass);
    EXPECT_EQ (codes(), (Codes { kProgramStored, kEditBufferLoaded }));
    EXPECT_EQ (hub().getGroupSlot (2, 7), brass);
}

// A cancelled dialog, or a file without a program in it, changes neither
// the edit buffer nor the slot, posts nothing and says nothing; the program
// the FileMan read before stays where it was.
TEST_F (ProgramFileMenus, ACancelledOrUnreadableLoadChangesNothing)
{
    const auto fromFile = namedRecord ("From File", 55);
    hub().setEditBuffer (fromFile);
    keepOfferedName();
    fileMenu (FileItem::save);
    choose (folder.getChildFile ("From File.p5_p"));
    fileMenu (FileItem::load);   // the FileMan holds this program now

    auto write = [this] (const char* name, const Bytes& bytes) {
        const auto file = folder.getChildFile (name);
        EXPECT_TRUE (file.replaceWithData (bytes.data(), bytes.size()));
        return file;
    };
    auto wrongSize = editBufferDumpOf (fromFile);
    wrongSize.erase (wrongSize.begin() + 10);
    folder.getChildFile ("Folder.p5_p").createDirectory();

    struct Case
    {
        const char* what;
        juce::File answer;
    };
    const Case cases[] = {
        { "cancelled", juce::File() },
        { "missing", folder.getChildFile ("Missing.p5_p") },
        { "a folder", folder.getChildFile ("Folder.p5_p") },
        { "nine bytes", write ("Nine.p5_p", firstBytes (editBufferDumpOf (fromFile), 9)) },
        { "text", write ("Text.p5_p", bytesOfText ("not a program, just words in a file")) },
        { "a dump of the wrong size", write ("Short.p5_p", wrongSize) },
    };

    const auto kept = namedRecord ("Kept", 33);
    for (const auto& c : cases)
    {
        hub().setEditBuffer (kept);
        hub().setGroupSlot (2, 7, kept);
        codes();
        choose (c.answer);

        fileMenu (FileItem::load);
        programMenu (2, 7, ProgramItem::load);

        EXPECT_EQ (hub().getEditBuffer(), kept) << c.what;
        EXPECT_EQ (hub().getGroupSlot (2, 7), kept) << c.what;
        EXPECT_TRUE (codes().empty()) << c.what;
        EXPECT_EQ (frame().getMessageBox(), nullptr) << c.what;
    }
}

// A save that cannot be written (the disk is full) is reported in the
// editor's message box, and the file it was to replace stays as it was.
// Sheets: program_save_failed_WxH.png at the default and smallest sizes.
TEST_F (ProgramFileMenus, AFailedSaveIsReportedAndKeepsTheOldFile)
{
    hub().setEditBuffer (namedRecord ("Warm Pad", 11));
    const Bytes old = editBufferDumpOf (namedRecord ("Old Pad", 44));
    ASSERT_TRUE (folder.getChildFile ("Warm Pad.p5_p").replaceWithData (old.data(), old.size()));
    keepOfferedName();

    for (const auto size : { juce::Point<int> (1000, 644), juce::Point<int> (454, 298) })
    {
        editor->setSize (size.x, size.y);
        settleLayout();
        {
            const FileSizeLimit full (64);
            fileMenu (FileItem::save);
        }

        ASSERT_NE (frame().getMessageBox(), nullptr);
        EXPECT_EQ (frame().getMessageBox()->getText(), "Could not save Warm Pad.p5_p.");
        EXPECT_EQ (bytesIn ("Warm Pad.p5_p"), old);
        EXPECT_EQ (folder.findChildFiles (juce::File::findFilesAndDirectories, false, "*").size(), 1);

        const auto name = "program_save_failed_" + juce::String (size.x) + "x" + juce::String (size.y) + ".png";
        EXPECT_TRUE (writePng (editor->createComponentSnapshot (editor->getLocalBounds()), sheetsFolder().getChildFile (name)));
    }
}
