// The bank view, a group transfer and the write window in the editor's real
// window: F6 typed on the display's keyboard opens the view, keys cannot get
// past the progress box, and each stage is written out as a picture
// (sheets/library/editor-*.png) for a person to look at.

#include "FakeKeyboard.h"
#include "NeedsDisplay.h"

#include "support/HandClock.h"
#include "support/MessagePump.h"
#include "support/SynthRig.h"
#include "library/BankComp.h"
#include "library/GroupTransferControl.h"
#include "library/WriteSnd.h"
#include "ui/frame/KorvexAudioProcessorEditor.h"
#include "ui/frame/MainComp.h"
#include "ui/keyboard/KeyBrd.h"

#include <gtest/gtest.h>

namespace
{
juce::File sheetFile (const juce::String& name)
{
    auto folder = juce::File::getCurrentWorkingDirectory().getChildFile ("sheets").getChildFile ("library");
    folder.createDirectory();
    return folder.getChildFile (name);
}

void writeSheet (juce::Component& editor, const juce::String& name)
{
    for (const float scale : { 1.0f, 2.0f })
    {
        const auto image = editor.createComponentSnapshot (editor.getLocalBounds(), true, scale);
        const auto file = sheetFile (name + (scale > 1.0f ? "-x2.png" : ".png"));
        file.deleteFile();
        juce::FileOutputStream out (file);
        ASSERT_TRUE (out.openedOk());
        EXPECT_TRUE (juce::PNGImageFormat().writeImageToStream (image, out));
    }
}

void tap (FakeKeyboard& keyboard, const std::string& key)
{
    keyboard.press (key);
    keyboard.release (key);
}

// A user group as a musician's own would read.
void nameGroup (MidiCntrState& hub, int group)
{
    const char* names[] = { "Brass Section", "Warm Pad", "Sync Lead", "Deep Sub", "Glass Keys", "Choir Vox",
                            "Poly Sweep", "Bell Tower", "Night Drive", "Hollow Reed", "Sun Strings", "Pluck Bass" };
    const int categories[] = { 12, 3, 6, 10, 1, 11, 2, 15, 6, 4, 5, 8 };
    for (int s = 0; s < 12; ++s)
    {
        auto record = hub.getGroupSlot (group, s);
        record[kCategoryByte] = (juce::uint8) categories[s];
        hub.setGroupSlot (group, s, record);
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        hub.getGroup (group)->setProgramName (s, names[s]);
    }
}
} // namespace

TEST (BankViewWindow, OpenedByKeyTransferringAndWritingInARealWindow)
{
    SKIP_WITHOUT_DISPLAY();
    FakeKeyboard keyboard;
    ASSERT_TRUE (keyboard.isOpen());

    ProcessorRig rig;
    nameGroup (rig.hub, 2);
    rig.hub.getFrameState().firstOpeningDone = true;
    rig.hub.selectProgram (2 * 40 + 4, false, false);

    std::unique_ptr<KorvexAudioProcessorEditor> editor (static_cast<KorvexAudioProcessorEditor*> (rig.processor.createEditor()));
    editor->addToDesktop (0);
    editor->setVisible (true);
    editor->toFront (true);
    auto& frame = editor->getMainComp();
    auto& strip = frame.getKeyboardBar().getKeyStrip();
    ASSERT_TRUE (pumpMessagesUntil ([&] { strip.grabKeyboardFocus(); return strip.hasKeyboardFocus (false); }, 5000));

    // F6 on the keyboard opens the bank view on the current group.
    tap (keyboard, "F6");
    ASSERT_TRUE (pumpMessagesUntil ([&] { return frame.getBankView()->isVisible(); }, 5000));
    auto& view = *frame.getBankView();
    EXPECT_EQ (view.getGrid().getCellGroup (0), 2);
    EXPECT_EQ (view.getGrid().getSelectedIndex(), 4);
    pumpMessagesFor (100);
    writeSheet (*editor, "editor-bank-view");

    // A receive of the user groups, stopped in group 3 by a silent synthesizer.
    HandClock clock (rig.hub);   // the held answer never runs out of time
    rig.synth.setAnswer (SimulatedSynth::Answer::whenPumped);
    for (int location = 0; location < 200; ++location)
        rig.synth.setProgram (location, rig.hub.getGroupSlot (4 - location / 40, location % 40));
    frame.startGroupTransfer (7, 0);
    for (int i = 0; i < 2 * 40 + 27; ++i)
    {
        ASSERT_TRUE (rig.settle());
        ASSERT_EQ (rig.synth.pumpAnswers (1), 1);
    }
    auto* box = frame.getGroupTransfer().getProgressBox();
    ASSERT_NE (box, nullptr);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return box->getText() == "User: Gr 3 Bn 4 Prg 3"; }, 5000)) << box->getText();
    EXPECT_TRUE (box->hasKeyboardFocus (true)) << "the box keeps the keys";
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);

    // Escape and F6 cannot close anything under the box.
    tap (keyboard, "Escape");
    tap (keyboard, "F6");
    pumpMessagesFor (200);
    EXPECT_TRUE (view.isVisible());
    EXPECT_NE (frame.getGroupTransfer().getProgressBox(), nullptr);
    writeSheet (*editor, "editor-transfer-in-progress");

    frame.endGroupTransfer();
    EXPECT_EQ (frame.getGroupTransfer().getProgressBox(), nullptr);
    EXPECT_TRUE (pumpMessagesUntil ([&] { return strip.hasKeyboardFocus (false); }, 2000)) << "the key strip has the keys again";

    // The write window over the frame, with the rename box open.
    frame.toggleWriteWindow();
    auto* writer = frame.windowAs<WriteSnd> (FrameWindow::writeWindow);
    ASSERT_NE (writer, nullptr);
    writer->getGrid().selectCell (9);
    writer->openRenameBox();
    auto& write = writer->getWriteButton();
    EXPECT_EQ (frame.getComponentAt (frame.getLocalPoint (&write, juce::Point<int> (10, 9))), &write)
        << "WRITE is not under the keyboard bar";
    pumpMessagesFor (100);
    writeSheet (*editor, "editor-write-window");

    editor.reset();
    EXPECT_FALSE (rig.hub.getGroupTransfer().active.load());
}
