/*
 * Sorts a message code into one of three kinds by its numeric range and unpacks its fields with
 * shifts and masks, with no state kept between calls.
 */
#include "ui/frame/MessageCodeWords.h"

#include "synth/LocationText.h"

namespace MessageCodeWords
{
Word read (MessageCode::Word code)
{
    if (code < 0x0FF00000u)
        return { Kind::midiEvent, 0, 0 };
    if (code >= 0x10000000u && code <= 0x100FFFFFu)
        return { Kind::parameter, (int) ((code >> 10) & 0x7FF), (int) (code & 0xFF) };
    if (code >= 0x40000000u)
        return { Kind::status, 0, 0 };
    return {};
}

WheelValue wheelShown (MessageCode::Word midiEvent)
{
    const auto kind = (midiEvent >> 20) & 0xF0u;
    const int channel = (int) ((midiEvent >> 20) & 0x0Fu) + 1;
    if (kind == 0xB0u && ((midiEvent >> 7) & 0x7F) == 1)
        return { Wheel::modulation, channel, (int) (midiEvent & 0x7F) };
    if (kind == 0xE0u)
        return { Wheel::pitch, channel, (int) (midiEvent & 0x3FFF) };
    return {};
}

Progress progressOf (MessageCode::Word code)
{
    Progress p;
    p.group = (int) ((code >> 8) & 0xFF);
    p.slot = (int) (code & 0xFF);
    // A slot above 40 fills the bar: slot 12 gives width 108, and slot 55 gives value 40 and width
    // 360.
    p.value = juce::jlimit (0, 40, p.slot);
    p.filledWidth = 9 * p.value;
    p.text = programLocationText (p.group, p.slot);
    return p;
}
} // namespace MessageCodeWords
