#pragma once

#include "synth/DSI_Program.h"

class MidiCntrState;

// The one-program clipboard of an editor: filled by Copy, read by Paste.
// Empty until the first copy; it lives as long as the editor.
class ProgramClipboard
{
public:
    bool isFilled() const { return filled; }
    // Its program's 16 name characters; empty while nothing was copied.
    juce::String getName();

    // The edit buffer's 128 bytes become the clipboard's program.
    void copyFrom (const MidiCntrState& hub);

    // Into the slot of the group (toGroup) or into the edit buffer; every
    // view then refreshes. Nothing while the clipboard is empty.
    void pasteInto (MidiCntrState& hub, bool toGroup, int group, int slot) const;

private:
    DSI_Program program;
    bool filled = false;
};

// Sends the edit buffer to the synthesizer as an edit-buffer dump
// (F0 01 32 03, 152 packed bytes, F7), then announces the edit buffer, so
// every view refreshes. Returns false
// when no output is open and nothing could be sent.
bool sendCurrentPreset (MidiCntrState& hub);
