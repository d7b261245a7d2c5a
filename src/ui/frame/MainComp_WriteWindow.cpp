#include "ui/frame/MainComp.h"

#include "library/WriteSnd.h"
#include "plugin/KorvexAudioProcessor.h"
#include "ui/controls/MsgCont.h"
#include "ui/controls/NoOutputText.h"

// The write window: opened on the edit buffer's location, name and category;
// WRITE stores the program there on the synthesizer and in the mirror.

MainComp::WindowRow MainComp::writeWindowRow()
{
    WindowRow row;
    row.kind = FrameWindow::writeWindow;
    row.takesKeyId = WindowId::writeWindow;
    row.answersKeyIds = { WindowId::writeWindow };
    row.closesFirst = { FrameWindow::about, FrameWindow::midiSetup, FrameWindow::bankView };

    row.create = [] (MainComp& frame) -> std::unique_ptr<juce::Component> {
        auto& hub = frame.hub;
        juce::String name;
        {
            const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
            name = hub.getProgramGroup().getCurrentName();
        }
        return std::make_unique<WriteSnd> (frame.owner, hub.getCurrentGroup(), hub.getCurrentSlot(), name,
                                           hub.getEditBufferByte (kCategoryByte));
    };

    row.opened = [] (MainComp& frame, juce::Component& window) {
        auto& writer = static_cast<WriteSnd&> (window);
        // Over the keyboard bar, which is always on top of the frame.
        writer.setAlwaysOnTop (true);
        frame.addAndMakeVisible (writer);
        writer.getWriteButton().addListener (&frame);
        writer.getCancelButton().addListener (&frame);
        writer.toFront (false);
    };

    row.layout = [] (MainComp& frame, juce::Component& window, int w, int h) {
        static_cast<WriteSnd&> (window).layoutForSize (w, h - kToolBarHeight);
        // The keyboard bar comes to the front with each layout: the window
        // goes over it again, a message box stays over both.
        window.toFront (false);
        if (auto* box = frame.getMessageBox())
            box->toFront (false);
    };

    row.step = [] (MainComp&, juce::Component& window, int, int delta) {
        static_cast<WriteSnd&> (window).getGrid().selectCellFromSelection (delta);
    };

    row.closing = [] (MainComp&, juce::Component& window) { window.setVisible (false); };
    return row;
}

bool MainComp::writeWindowButtonClicked (QelBut* button)
{
    auto* writer = isOpen (FrameWindow::writeWindow) ? windowAs<WriteSnd> (FrameWindow::writeWindow) : nullptr;
    if (writer == nullptr)
        return false;

    if (button == &writer->getWriteButton())
    {
        if (writer->writeToSynth())
            closeWriteWindow();
        else
            showMessage (noOutputText (NoOutputRefusal::programNotWritten));
        return true;
    }
    if (button == &writer->getCancelButton())
    {
        closeWriteWindow();
        return true;
    }
    return false;
}
