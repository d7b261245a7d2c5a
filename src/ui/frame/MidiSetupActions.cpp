/*
 * Keeps the MIDI setup page in step with the hub: opening the page and choosing a port both
 * refresh the device lists and show both chosen ports again from the hub, so the page shows what
 * the hub holds rather than what was clicked. A port is opened by the name listed at the clicked
 * index, looked up again in the hub.
 */
#include "ui/frame/MidiSetupActions.h"

#include "synth/MidiCntrState.h"
#include "ui/frame/MIDI_Setup.h"

namespace
{
constexpr int kStoredInputName = 0;
constexpr int kStoredOutputName = 1;

// The position in the page's list of the port the hub has chosen; 0 ("NONE")
// when that device is not listed.
int shownIndexOf (MidiCntrState& hub, const MIDI_Setup& page, bool isInput)
{
    const auto& chosen = hub.getStoredPortNames()[isInput ? kStoredInputName : kStoredOutputName];
    const int index = page.getPortNames (isInput).indexOf (chosen);
    // indexOf gives -1 for a name that is not listed; that, like index 0, shows NONE.
    return index > 0 ? index : 0;
}

void refreshLists (MidiCntrState& hub, MIDI_Setup& page)
{
    auto& ports = hub.getPorts();
    ports.refreshOutputNames();
    ports.refreshInputNames();
    page.setPortLists (ports.getInputNames(), ports.getOutputNames());
}

void showPort (MidiCntrState& hub, MIDI_Setup& page, bool isInput)
{
    auto& ports = hub.getPorts();
    page.setPortIndex (isInput, shownIndexOf (hub, page, isInput));
    page.setPortOpen (isInput, isInput ? ports.isInputOpen() : ports.isOutputOpen());
}

void choosePort (MidiCntrState& hub, MIDI_Setup& page, bool isInput, int index)
{
    const auto name = page.getPortNames (isInput)[index];
    // Index 0 is NONE and is chosen as port 0; any other index must be found again by its name,
    // and a lookup giving 0 or less chooses nothing.
    const int k = index == 0 ? 0 : (isInput ? hub.findInputByName (name) : hub.findOutputByName (name));
    if (index == 0 || k > 0)
    {
        if (isInput)
            hub.chooseInputPort (k);
        else
            hub.chooseOutputPort (k);
    }

    // Done even when nothing was chosen, so the lists and lamps match the hub again.
    refreshLists (hub, page);
    showPort (hub, page, true);
    showPort (hub, page, false);
}
} // namespace

namespace MidiSetupActions
{
void showPortsOnPage (MidiCntrState& hub, MIDI_Setup& page)
{
    refreshLists (hub, page);
    showPort (hub, page, true);
    showPort (hub, page, false);
    page.setProgramChangeTicked (hub.getProgramChangeOption());
}

bool apply (MidiCntrState& hub, MIDI_Setup& page, int code, int value)
{
    switch (code)
    {
        case MidiSetupCode::ok: break;
        case MidiSetupCode::programChange: hub.setProgramChangeOption (value == 1); break;
        case MidiSetupCode::inputChosen: choosePort (hub, page, true, value); break;
        case MidiSetupCode::outputChosen: choosePort (hub, page, false, value); break;
        // Unknown codes return here, before the globals request and the save.
        default: return false;
    }

    hub.requestGlobals();
    hub.loadSaveSettings (1);
    return code == MidiSetupCode::ok;
}

void pageClosing (MidiCntrState& hub)
{
    hub.loadSavePorts (1);
}
}
