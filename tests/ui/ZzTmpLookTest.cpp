/*
 * Renders the MIDI setup page and the program search container off-screen and writes PNG snapshots
 * of them to the sheets folder; nothing is asserted. The page is captured once with the globals
 * toggled and again after toggling them back, and the search is captured after a few typed keys.
 */
#include "support/SynthRig.h"
#include "ui/frame/MIDI_Setup.h"
#include "ui/frame/MidiSetupActions.h"
#include "ui/frame/ProgramSearch.h"
#include "SheetOutput.h"
#include <gtest/gtest.h>

TEST (ZzTmpLook, Pages)
{
    ProcessorRig rig;
    rig.processor.getPictures().loadKnobImages();
    // The page sits inside a 1000x644 backing component, and each snapshot is taken of that
    // parent.
    juce::Component back;
    back.setSize (1000, 644);
    MIDI_Setup page (rig.hub, rig.processor.getPictures());
    back.addAndMakeVisible (page);
    page.setBounds (0, 0, 1000, 644);
    MidiSetupActions::showPortsOnPage (rig.hub, page);
    page.setStatusText ("SEQUENTIAL:  PROPHET~5/10 ON-LINE");
    page.toggleGlobals();
    writePng (back.createComponentSnapshot (back.getLocalBounds(), true, 1.0f), sheetsFolder().getChildFile ("tmp_midi.png"));
    page.toggleGlobals();
    writePng (back.createComponentSnapshot (back.getLocalBounds(), true, 1.0f), sheetsFolder().getChildFile ("tmp_midi2.png"));

    ContainerClass search (rig.processor);
    search.setBounds (0, 0, 1000, 644);
    search.open();
    // The keys sent are Alt+B, then Alt+A, then the down arrow.
    for (auto c : { 'b', 'a' })
        search.keyPressed (juce::KeyPress (c, juce::ModifierKeys::altModifier, 0));
    search.keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    writePng (search.createComponentSnapshot (search.getLocalBounds(), true, 1.0f), sheetsFolder().getChildFile ("tmp_search.png"));
}
