// The editor in a real window on the virtual display: pictures of it for a
// person to look at, keys typed on the display's keyboard, and a host
// closing it under an open menu.

#include "FakeKeyboard.h"
#include "NeedsDisplay.h"

#include "support/MessagePump.h"
#include "support/SynthRig.h"
#include "ui/SheetOutput.h"
#include "ui/WidgetTestSupport.h"
#include "ui/controls/MsgCont.h"
#include "ui/frame/AppBar.h"
#include "ui/frame/EditorPanel.h"
#include "ui/frame/KorvexAudioProcessorEditor.h"
#include "ui/frame/MainComp.h"
#include "ui/keyboard/KeyBrd.h"

#include <gtest/gtest.h>

namespace
{
struct EditorWindow : ::testing::Test
{
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
    }

    void TearDown() override { editor.reset(); }

    // The editor as a host shows it: its own window on the desktop.
    void open (int zoomTimes1000, bool firstOpening = false)
    {
        auto& hub = rig.hub;
        hub.getFrameState().firstOpeningDone = ! firstOpening;
        hub.setSettingsInt32 (SettingsBlock::kEditorWidth, 1000);
        hub.setSettingsInt32 (SettingsBlock::kEditorHeight, 644);
        hub.setSettingsInt32 (SettingsBlock::kZoom, zoomTimes1000);
        editor.reset (static_cast<KorvexAudioProcessorEditor*> (rig.processor.createEditor()));
        editor->setTopLeftPosition (60, 60);
        editor->addToDesktop (juce::ComponentPeer::windowHasDropShadow);
        editor->setVisible (true);
        editor->toFront (true);
        // On line once the simulated synthesizer's globals are in.
        rig.settle();
        pumpMessagesUntil ([this] {
            return editor->getMainComp().getKeyboardBar().getStatusText().endsWith ("ON-LINE")
                && ! editor->getMainComp().getPanelHost().isTimerRunning();
        }, 3000);
        pumpMessagesFor (200);
    }

    void writeSheet (const char* name)
    {
        const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        EXPECT_TRUE (writePng (image, sheetsFolder().getChildFile (name))) << name;
    }

    ProcessorRig rig;
    std::unique_ptr<KorvexAudioProcessorEditor> editor;
};
} // namespace

TEST_F (EditorWindow, SheetsAtFullAndHalfZoom)
{
    open (1000);
    EXPECT_EQ (editor->getBounds().getWidth(), 1000);
    EXPECT_EQ (editor->getBounds().getHeight(), 644);
    EXPECT_NE (editor->getPeer(), nullptr);
    writeSheet ("editor-zoom100.png");
    editor.reset();

    open (500);
    EXPECT_EQ (editor->getMainComp().getPanelHost().getHeight(), 179);
    writeSheet ("editor-zoom50.png");
    editor.reset();

    open (1000, true);
    EXPECT_TRUE (editor->getMainComp().isOpen (FrameWindow::about));
    writeSheet ("editor-about.png");
}

TEST_F (EditorWindow, SectionKeysTypedOnTheDisplaysKeyboard)
{
    FakeKeyboard keyboard;
    ASSERT_TRUE (keyboard.isOpen());
    open (1000);
    auto& strip = editor->getMainComp().getKeyboardBar().getKeyStrip();
    ASSERT_TRUE (pumpMessagesUntil ([&] {
        strip.grabKeyboardFocus();
        return strip.hasKeyboardFocus (false);
    }, 5000));

    auto& scroll = editor->getMainComp().getPanelHost().getScrollBar();
    keyboard.press ("F3");
    keyboard.release ("F3");
    EXPECT_TRUE (pumpMessagesUntil ([&] { return scroll.getPosition() == 711; }, 3000));
    keyboard.press ("F1");
    keyboard.release ("F1");
    EXPECT_TRUE (pumpMessagesUntil ([&] { return scroll.getPosition() == 0; }, 3000));
}

// The message box takes the keys when it shows: Return or Escape typed on
// the display's keyboard closes it, as OK does.
TEST_F (EditorWindow, TheMessageBoxClosesWithReturnAndEscape)
{
    FakeKeyboard keyboard;
    ASSERT_TRUE (keyboard.isOpen());
    open (1000);
    auto& frame = editor->getMainComp();
    for (const char* key : { "Return", "Escape" })
    {
        SCOPED_TRACE (key);
        frame.showMessage ("No MIDI Out Port is open");
        auto* box = frame.getMessageBox();
        ASSERT_NE (box, nullptr);
        ASSERT_TRUE (pumpMessagesUntil ([box] { return box->hasKeyboardFocus (true); }, 5000));
        keyboard.press (key);
        keyboard.release (key);
        EXPECT_TRUE (pumpMessagesUntil ([&frame] { return frame.getMessageBox() == nullptr; }, 5000));
        EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
    }
}

// A message box over the about page: the keys go to the box in front, then
// back to the page beneath it, then to the key strip, one Escape at a time.
TEST_F (EditorWindow, KeysGoToTheFrontBoxAndBackOneBoxAtATime)
{
    FakeKeyboard keyboard;
    ASSERT_TRUE (keyboard.isOpen());
    open (1000);
    auto& frame = editor->getMainComp();
    auto& strip = frame.getKeyboardBar().getKeyStrip();
    ASSERT_TRUE (pumpMessagesUntil ([&] { strip.grabKeyboardFocus(); return strip.hasKeyboardFocus (false); }, 5000));

    frame.runCommand (968);   // FILE menu "About"
    auto* about = frame.findWindow (FrameWindow::about);
    ASSERT_NE (about, nullptr);
    ASSERT_TRUE (pumpMessagesUntil ([about] { return about->hasKeyboardFocus (false); }, 5000));
    frame.showMessage ("No MIDI Out Port is open");
    ASSERT_TRUE (pumpMessagesUntil ([&frame] { return frame.getMessageBox()->hasKeyboardFocus (true); }, 5000));
    pumpMessagesFor (100);
    EXPECT_TRUE (frame.getMessageBox()->hasKeyboardFocus (true)) << "the page beneath leaves the keys to the box";

    keyboard.press ("Escape");
    keyboard.release ("Escape");
    ASSERT_TRUE (pumpMessagesUntil ([&frame] { return frame.getMessageBox() == nullptr; }, 5000));
    EXPECT_TRUE (frame.isOpen (FrameWindow::about));
    EXPECT_TRUE (pumpMessagesUntil ([about] { return about->hasKeyboardFocus (false); }, 5000));

    keyboard.press ("Escape");
    keyboard.release ("Escape");
    EXPECT_TRUE (pumpMessagesUntil ([&frame] { return ! frame.isOpen (FrameWindow::about); }, 5000));
    EXPECT_TRUE (pumpMessagesUntil ([&strip] { return strip.hasKeyboardFocus (false); }, 5000));
}

TEST_F (EditorWindow, HostClosesTheEditorUnderAnOpenMenu)
{
    open (1000);
    auto& label = editor->getMainComp().getToolBar().getChannelLabel();
    label.mouseDown (mouseAt (label, 10, 8));
    ASSERT_TRUE (pumpMessagesUntil ([] { return juce::ModalComponentManager::getInstance()->getNumModalComponents() > 0; }, 3000));

    editor.reset();
    pumpMessagesFor (300);
    EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
    EXPECT_EQ (rig.hub.getMidiChannel(), 1);
}
