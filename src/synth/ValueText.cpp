#include "synth/ParameterTable.h"

namespace
{
const char* const kNoteNames[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

const char* const kCategoryNames[] = {
    "- Not Assigned -", "Keys", "Synth", "Pads", "Organs", "Strings", "Lead", "Sync",
    "Bass", "Bright Bass", "Sub Bass", "Vox", "Brass", "Harmonics", "Percussion",
    "Sound FX", "User 1", "User 2", "User 3", "User 4",
};

const juce::String kUnknown ("*/*");
} // namespace

juce::String oscFrequencyText (int value)
{
    // Half-semitone steps from C0; everything above 96 shows as C4.
    const int w = juce::jlimit (0, 96, value);
    // Values step by half semitones, 24 to an octave. 25 gives step 1, note C, octave 1 and a
    // plus, so C1+; 96 gives C4, and negative values show as C0.
    const int step = w % 24;
    juce::String text = kNoteNames[step / 2];
    text << juce::String (w / 24);
    if (step % 2 == 1)
        text << "+";
    return text;
}

juce::String categoryName (int category)
{
    return juce::isPositiveAndBelow (category, (int) juce::numElementsInArray (kCategoryNames))
               ? juce::String (kCategoryNames[category])
               : kUnknown;
}

juce::String ParameterTable::valueToText (int type, int v)
{
    switch (type)
    {
        case 0:  return juce::String (v);
        // Any nonzero value reads ON.
        case 12: return v == 0 ? "OFF" : "ON";
        case 13: return oscFrequencyText (v);
        case 20:
            if (v == 0) return "1 Voice";
            // A value of 1 gives 2 Voices, up to 5, which gives 6 Voices.
            if (v >= 1 && v <= 5) return juce::String (v + 1) + " Voices";
            if (v == 6) return "Chord";
            return kUnknown;
        case 21: return juce::String (v - 60);
        case 70:
            if (v == 0) return "OFF";
            if (v == 1) return "HALF";
            if (v == 2) return "FULL";
            // Values past the three words are shown offset by 60, as type 21 does, so 64 shows as
            // 4.
            return juce::String (v - 60);
        default: return kUnknown;
    }
}
