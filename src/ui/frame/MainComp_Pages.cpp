#include "ui/frame/MainComp.h"

#include "plugin/KorvexAudioProcessor.h"
#include "ui/controls/PageFit.h"
#include "ui/frame/MIDI_Setup.h"
#include "ui/frame/MidiSetupActions.h"
#include "ui/frame/ProgramSearch.h"

// The pages over the whole frame: the MIDI setup page (tool bar MIDI or F7;
// Escape closes it) and the program search (Ctrl+F, the EDIT menu, a click
// on the program display; it closes itself by its change message).

namespace
{
// Over the whole frame, whole, and in front of the keyboard bar.
void coverFrame (juce::Component& page, juce::Point<int> designSize)
{
    PageFit::coverParent (page, designSize);
    page.setAlwaysOnTop (true);
    page.toFront (false);
}
} // namespace

MainComp::WindowRow MainComp::midiSetupWindowRow()
{
    WindowRow row;
    row.kind = FrameWindow::midiSetup;
    row.takesKeyId = WindowId::midiSetup;
    row.answersKeyIds = { WindowId::midiSetup };
    row.closesFirst = { FrameWindow::about, FrameWindow::bankView, FrameWindow::writeWindow };

    row.create = [] (MainComp& frame) -> std::unique_ptr<juce::Component> {
        return std::make_unique<MIDI_Setup> (frame.hub, frame.owner.getPictures());
    };

    row.opened = [] (MainComp& frame, juce::Component& window) {
        auto& page = static_cast<MIDI_Setup&> (window);
        page.addListener (&frame);
        MidiSetupActions::showPortsOnPage (frame.hub, page);
        frame.addAndMakeVisible (page);
        coverFrame (page, page.getDesignSize());
        frame.hub.requestGlobals();
    };

    row.layout = [] (MainComp&, juce::Component& window, int, int) {
        coverFrame (window, static_cast<MIDI_Setup&> (window).getDesignSize());
    };

    // The chosen ports and the SysEx size are kept for the next start, also
    // when the host closes the editor over the page.
    row.deleting = [] (MainComp& frame, juce::Component&) { MidiSetupActions::pageClosing (frame.hub); };
    return row;
}

void MainComp::midiSetupChanged (int code, int value)
{
    auto* page = windowAs<MIDI_Setup> (FrameWindow::midiSetup);
    if (page != nullptr && MidiSetupActions::apply (hub, *page, code, value))
        closeMidiSettings();
}

MainComp::WindowRow MainComp::programSearchWindowRow()
{
    WindowRow row;
    row.kind = FrameWindow::programSearch;
    row.closesFirst = { FrameWindow::about, FrameWindow::midiSetup, FrameWindow::writeWindow, FrameWindow::bankView };

    row.create = [] (MainComp& frame) -> std::unique_ptr<juce::Component> {
        return std::make_unique<ContainerClass> (frame.owner);
    };

    row.opened = [] (MainComp& frame, juce::Component& window) {
        auto& search = static_cast<ContainerClass&> (window);
        frame.addAndMakeVisible (search);
        coverFrame (search, ContainerClass::kDesignSize);
        search.addChangeListener (&frame);
        search.open();
    };

    row.layout = [] (MainComp&, juce::Component& window, int, int) { coverFrame (window, ContainerClass::kDesignSize); };

    // Escape, Return or a click outside its fields.
    row.changed = [] (MainComp& frame, juce::Component&) { frame.closeWindow (FrameWindow::programSearch); };
    return row;
}
