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

// The wheel a received MIDI event moves and the value it shows: controller 1
// moves the modulation wheel to its value, a pitch bend moves the pitch wheel
// to its upper seven bits. The channel is the event's, 1-16; received is its
// value whole: the 14-bit bend, or the controller's value.
enum class Wheel { none, modulation, pitch };
struct WheelValue
{
    Wheel wheel = Wheel::none;
    int value = 0;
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
