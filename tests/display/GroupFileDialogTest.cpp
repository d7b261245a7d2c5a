/*
 * Drives a group save and load through the framework's own file chooser dialog, answered from the
 * test rather than by hand. openDialog waits for a modal component to appear, browserIn digs the
 * file browser out of it, and answerDialog points the browser at a folder, types a name and closes
 * the dialog. The test fills group 1 with seeded random programs, saves them, checks the file on
 * disk, then loads that file into group 7 and compares every slot.
 */
#include "NeedsDisplay.h"

#include "library/GroupFiles.h"
#include "support/MessagePump.h"
#include "support/SynthRig.h"
#include "ui/frame/FileMan.h"

#include <gtest/gtest.h>

#include <random>

// The FILE menu's save and load, through the file dialog as a musician meets
// it: the save suggests the group's name, writes forty dumps under the name
// typed, and a load into another group brings the same programs back.
namespace
{
juce::FileChooserDialogBox* openDialog()
{
    // If no modal component shows within 3000 ms this returns null, and the caller's ASSERT_NE
    // then fails the test.
    if (! pumpMessagesUntil ([] { return juce::ModalComponentManager::getInstance()->getNumModalComponents() > 0; }, 3000))
        return nullptr;
    // Only the first modal component is looked at; if it is not a file chooser box, the cast
    // yields null.
    return dynamic_cast<juce::FileChooserDialogBox*> (juce::ModalComponentManager::getInstance()->getModalComponent (0));
}

juce::FileBrowserComponent* browserIn (juce::Component& c)
{
    // Depth-first: the component itself is checked first, then each child's subtree in order, and
    // the first browser found wins.
    if (auto* browser = dynamic_cast<juce::FileBrowserComponent*> (&c))
        return browser;
    for (auto* child : c.getChildren())
        if (auto* browser = browserIn (*child))
            return browser;
    return nullptr;
}

// Types `name` into the shown dialog at `folder` and confirms it.
void answerDialog (const juce::File& folder, const juce::String& name, juce::String* suggested = nullptr)
{
    auto* dialog = openDialog();
    ASSERT_NE (dialog, nullptr) << "a file dialog is shown";
    auto* browser = browserIn (*dialog);
    ASSERT_NE (browser, nullptr);
    // Read before setRoot and setFileName replace the browser's selection with the test's own.
    if (suggested != nullptr)
        *suggested = browser->getSelectedFile (0).getFileName();
    browser->setRoot (folder);
    browser->setFileName (name);
    // Result 1 ends the modal loop as a confirm, so the chooser goes on with the typed name.
    dialog->exitModalState (1);
}
} // namespace

TEST (GroupFileDialog, SaveSuggestsTheGroupsNameAndLoadBringsTheProgramsBack)
{
    SKIP_WITHOUT_DISPLAY();
    if (juce::FileChooser::isPlatformDialogAvailable())
        GTEST_SKIP() << "the desktop's own dialog cannot be answered from here";

    SynthRig rig;
    FileMan files;
    // The fixed seed gives the same forty records on every run.
    std::mt19937 random (11);
    for (int s = 0; s < 40; ++s)
    {
        ProgramRecord record;
        for (auto& byte : record)
            byte = (juce::uint8) random();
        rig.hub.setGroupSlot (1, s, record);
    }
    const auto folder = ScratchFolder::current().documentsFolder();
    folder.createDirectory();

    // Sentinel value: a successful save reports an empty message, so an empty string cannot mean
    // "not called yet".
    juce::String saveMessage = "not called";
    GroupFiles::chooseAndSave (rig.hub, files, 1, [&] (const juce::String& m) { saveMessage = m; });
    juce::String suggested;
    answerDialog (folder, "My Group", &suggested);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return saveMessage != "not called"; }, 3000));
    EXPECT_EQ (suggested, "User 2.p5_b");
    EXPECT_EQ (saveMessage, "");
    const auto saved = folder.getChildFile ("My Group.p5_b");
    ASSERT_TRUE (saved.existsAsFile());
    // Forty dumps in 6360 bytes is 159 bytes per program.
    EXPECT_EQ (saved.getSize(), 6360);

    juce::String loadMessage;
    GroupFiles::chooseAndLoad (rig.hub, files, 7, [&] (const juce::String& m) { loadMessage = m; });
    answerDialog (folder, "My Group.p5_b");
    ASSERT_TRUE (pumpMessagesUntil ([&] { return loadMessage.isNotEmpty(); }, 3000));
    EXPECT_EQ (loadMessage, "Loaded 40 programs into Factory 3");
    // Each slot of group 7 must now equal the same slot of group 1.
    for (int s = 0; s < 40; ++s)
        EXPECT_EQ (rig.hub.getGroupSlot (7, s), rig.hub.getGroupSlot (1, s)) << s;
}
