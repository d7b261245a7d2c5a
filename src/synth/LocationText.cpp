/*
 * Formats a program location as text. Groups 0-4 are user groups and groups from 5 up are factory
 * groups, each numbered from 1, and a slot splits into a bank (slot / 8) and a program (slot % 8),
 * both counted from 1.
 */
#include "synth/LocationText.h"

#include "synth/ProgramRecord.h"

juce::String programNumberText (int n)
{
    // Out-of-range numbers are clamped to the first or last location rather than rejected.
    n = juce::jlimit (0, kNumLocations - 1, n);
    const int group = n / kSlotsPerGroup;
    const int slot = n % kSlotsPerGroup;
    const juce::String prefix = group < 5 ? "U: " + juce::String (group + 1) : "F:" + juce::String (group - 4);
    return prefix + "  " + juce::String (slot / 8 + 1) + "  " + juce::String (slot % 8 + 1);
}

juce::String programLocationText (int group, int slot)
{
    const juce::String prefix = group < 5 ? "User: Gr " + juce::String (group + 1)
                                          : "Factory: Gr " + juce::String (group - 4);
    // Slot 13 gives " Bn 2 Prg 6".
    return prefix + " Bn " + juce::String (slot / 8 + 1) + " Prg " + juce::String (slot % 8 + 1);
}
