// The boxes over the frame (the message box, the about page, the progress
// box of a group transfer) block their own editor and no other: two
// instances of the plug-in in one host, each with its editor.

#include "EditorSizes.h"
#include "SheetOutput.h"
#include "WidgetTestSupport.h"

#include "library/GroupTransferControl.h"
#include "support/HandClock.h"
#include "support/MessagePump.h"
#include "support/SynthRig.h"
#include "ui/controls/MsgCont.h"
#include "ui/frame/AboutPanel.h"
#include "ui/frame/AppBar.h"
#include "ui/frame/EditorPanel.h"
#include "ui/frame/FrameCommands.h"
#include "ui/frame/KorvexAudioProcessorEditor.h"
#include "ui/frame/MainComp.h"

#include <gtest/gtest.h>

namespace
{
enum class Box { message, aboutFromMenu, aboutOnFirstOpening, progress };

const char* nameOf (Box box)
{
    switch (box)
    {
        case Box::message: return "message-box";
        case Box::aboutFromMenu: return "about-page";
        case Box::aboutOnFirstOpening: return "about-page-first-opening";
        case Box::progress: return "progress-box";
    }
    return "";
}

std::unique_ptr<KorvexAudioProcessorEditor> openEditor (ProcessorRig& rig, bool firstOpening)
{
    rig.hub.getFrameState().firstOpeningDone = ! firstOpening;
    return std::unique_ptr<KorvexAudioProcessorEditor> (static_cast<KorvexAudioProcessorEditor*> (rig.processor.createEditor()));
}

// Shows the box in the frame (the first opening's page is already there).
juce::Component* showBox (MainComp& frame, Box box)
{
    switch (box)
    {
        case Box::message:
            frame.showMessage ("No MIDI Out Port is open: nothing was sent.");
            return frame.getMessageBox();
        case Box::aboutFromMenu:
            frame.runCommand (968);   // FILE menu "About"
            return frame.findWindow (FrameWindow::about);
        case Box::aboutOnFirstOpening:
            // It stays until closed, however slow this machine is.
            if (auto* page = frame.windowAs<AboutPanel> (FrameWindow::about))
                page->stopDisplayTime();
            return frame.findWindow (FrameWindow::about);
        case Box::progress:
            frame.startGroupTransfer (7, 0);   // a receive the synthesizer does not answer yet
            return frame.getGroupTransfer().getProgressBox();
    }
    return nullptr;
}

bool isShown (MainComp& frame, Box box)
{
    switch (box)
    {
        case Box::message: return frame.getMessageBox() != nullptr;
        case Box::progress: return frame.getGroupTransfer().getProgressBox() != nullptr;
        default: return frame.isOpen (FrameWindow::about);
    }
}
} // namespace

// While the first editor shows the box, every point of it lands on the box,
// at the smallest, default and widest sizes, and the framework is in no
// modal state; the second editor's BANKS is not blocked and opens its bank
// view, and the box stays. The first editor is drawn into
// sheets/boxes/<box>-<width>.png. A transfer's CANCEL frees the first editor.
TEST (EditorBoxes, ABoxBlocksOnlyItsOwnEditor)
{
    for (const auto box : { Box::message, Box::aboutFromMenu, Box::aboutOnFirstOpening, Box::progress })
        for (const auto& size : kEditorSizes)
        {
            SCOPED_TRACE (testing::Message() << nameOf (box) << " at " << size.width << " x " << size.height);
            ProcessorRig first, second;
            HandClock clock (first.hub);   // a held answer never runs out by itself
            if (box == Box::progress)
                first.synth.setAnswer (SimulatedSynth::Answer::whenPumped);
            auto a = openEditor (first, box == Box::aboutOnFirstOpening);
            auto b = openEditor (second, false);
            a->setSize (size.width, size.height);
            auto& frameA = a->getMainComp();
            auto& frameB = b->getMainComp();
            ASSERT_EQ (frameA.getBounds(), juce::Rectangle<int> (0, 0, size.width, size.height));
            // The front-panel host's deferred layout runs first, as in a host.
            pumpMessagesUntil ([&frameA] { return ! frameA.getPanelHost().isTimerRunning(); }, 10000);

            auto* shown = showBox (frameA, box);
            ASSERT_NE (shown, nullptr);
            EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);

            for (int x = 0; x < frameA.getWidth(); x += 17)
                for (int y = 0; y < frameA.getHeight(); y += 13)
                {
                    auto* hit = frameA.getComponentAt (x, y);
                    ASSERT_TRUE (hit == shown || shown->isParentOf (hit)) << x << ", " << y;
                }
            // the first opening's page is drawn as the one from the menu; the
            // progress box among the pages (EditorPagesFit)
            if (box == Box::message || box == Box::aboutFromMenu)
            {
                const auto folder = sheetsFolder().getChildFile ("boxes");
                folder.createDirectory();
                EXPECT_TRUE (writePng (a->createComponentSnapshot (a->getLocalBounds()),
                                       folder.getChildFile (juce::String (nameOf (box)) + "-" + juce::String (size.width) + ".png")));
            }

            auto* banksB = frameB.getToolBar().findButton (ToolbarCommand::banks);
            ASSERT_NE (banksB, nullptr);
            EXPECT_FALSE (banksB->isCurrentlyBlockedByAnotherModalComponent());
            clickAt (*banksB, 5, 5);
            pumpPendingMessages();
            EXPECT_TRUE (frameB.isOpen (FrameWindow::bankView));
            EXPECT_FALSE (frameA.isOpen (FrameWindow::bankView));
            EXPECT_TRUE (isShown (frameA, box));

            if (box == Box::progress)
            {
                clickAt (frameA.getGroupTransfer().getProgressBox()->getCancelButton(), 5, 5);
                EXPECT_FALSE (isShown (frameA, box));
            }

            b.reset();
            a.reset();
            EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
        }
}
