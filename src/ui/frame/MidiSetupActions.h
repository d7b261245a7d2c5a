#pragma once

class MidiCntrState;
class MIDI_Setup;

// The frame's side of the MIDI setup page: what it shows when the page
// opens, and what the page's codes do to the hub.
namespace MidiSetupActions
{
// The system's devices as the page's lists, the chosen ports with their
// lamps, and the program-change option.
void showPortsOnPage (MidiCntrState& hub, MIDI_Setup& page);

// A code of the page: a port chosen (opened by its name, so a list that
// changed meanwhile cannot open another device; a device that is gone
// changes nothing), the program-change option, or OK. Then the globals are
// requested and the settings saved. Returns true for OK: the frame then
// closes the page.
bool apply (MidiCntrState& hub, MIDI_Setup& page, int code, int value);

// The page is closing: the chosen ports and the SysEx size are written to
// the ports file.
void pageClosing (MidiCntrState& hub);
}
