#pragma once

#include "synth/MessageCode.h"

#include <juce_core/juce_core.h>

// How the frame reads a message code: which class it is and what it says.
// No drawing here, so every case is checked without a display.
namespace MessageCodeWords
{
enum class Kind
{
    midiEvent,   // below 0x0FF00000: a received MIDI event
    parameter,   // 0x10000000 - 0x100FFFFF: a program parameter's new value
    status,      // 0x40000000 and up
    ignored,     // every other range
};

struct Word
{
    Kind kind = Kind::ignored;
    int id = 0;      // parameter words: the parameter id
    int value = 0;   // parameter words: the value
};

Word read (MessageCode::Word code);

// The wheel a received MIDI event moves (controller 1 the modulation wheel,
// a pitch bend the pitch wheel), the event's channel, 1-16, and its value
// whole: the 14-bit bend, or the controller's value. What the wheel shows of
// it is the wheel's to say (WheelCnt::showReceived).
enum class Wheel { none, modulation, pitch };
struct WheelValue
{
    Wheel wheel = Wheel::none;
    int channel = 0;
    int received = 0;
};
WheelValue wheelShown (MessageCode::Word midiEvent);

// A group receive's progress word (0x440): the slot as the bar's value
// (0 to 40), the bar's filled width (9 pixels a program) and its text.
struct Progress
{
    int group = 0;
    int slot = 0;
    int value = 0;
    int filledWidth = 0;
    juce::String text;
};
Progress progressOf (MessageCode::Word code);
}
