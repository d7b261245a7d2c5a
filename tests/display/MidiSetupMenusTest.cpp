// The MIDI setup page in a real window: a port box opens its menu only when
// there is a device to choose besides "NONE".

#include "NeedsDisplay.h"

#include "support/MessagePump.h"
#include "support/SynthRig.h"
#include "ui/frame/MIDI_Setup.h"
#include "ui/frame/MidiSetupActions.h"
#include "ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// The page alone in its own 1000 by 644 desktop window, filling it, so page coordinates are the
// ones clicked.
struct PageWindow : juce::Component
{
    explicit PageWindow (KorvexAudioProcessor& processor) : page (processor.getHub(), processor.getPictures())
    {
        setBounds (0, 0, 1000, 644);
        addAndMakeVisible (page);
        page.setBounds (getLocalBounds());
        addToDesktop (0);
        setVisible (true);
    }

    MIDI_Setup page;
};

// An open popup menu counts as one modal component.
int openMenus()
{
    return juce::ModalComponentManager::getInstance()->getNumModalComponents();
}

} // namespace

TEST (MidiSetupMenus, APortMenuOpensOnlyWithADeviceToChoose)
{
    SKIP_WITHOUT_DISPLAY();
    ProcessorRig rig;
    rig.synth.setDevices (true, {});   // no input device at all
    PageWindow window (rig.processor);
    // Ports must be shown on the page before its boxes are clicked.
    MidiSetupActions::showPortsOnPage (rig.hub, window.page);
    pumpMessagesFor (50);

    // Each port box is clicked at its centre, in page coordinates.
    const auto input = MIDI_Setup::portBox (true).getCentre();
    const auto output = MIDI_Setup::portBox (false).getCentre();
    window.page.mouseDown (mouseAt (window.page, input.x, input.y));
    pumpMessagesFor (100);
    // With no input device, the input box opens no menu even after 100 ms.
    EXPECT_EQ (openMenus(), 0);

    window.page.mouseDown (mouseAt (window.page, output.x, output.y));
    EXPECT_TRUE (pumpMessagesUntil ([] { return openMenus() == 1; }, 2000));
    juce::PopupMenu::dismissAllActiveMenus();
    EXPECT_TRUE (pumpMessagesUntil ([] { return openMenus() == 0; }, 2000));
    // Dismissing the output menu leaves the output port open as it was.
    EXPECT_TRUE (window.page.isPortOpen (false)) << "a dismissed menu changes nothing";
}
