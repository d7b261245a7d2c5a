#include "ui/frame/ComputerKeyLabels.h"

namespace
{
// The twelve note keys, one octave upward from the base note.
const char kNoteKeys[] = "zsxdcvgbhnjm";
const char* const kNoteNames[] = { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };

struct FunctionKey
{
    char key;
    const char* action;
};
// u and o lower the velocity and the octave, i and p raise them.
const FunctionKey kFunctionKeys[] = { { 'u', "Vel-" }, { 'i', "Vel+" }, { 'o', "Oct-" }, { 'p', "Oct+" } };
} // namespace

juce::String computerKeyAction (juce::juce_wchar key)
{
    const auto lower = juce::CharacterFunctions::toLowerCase (key);
    for (int offset = 0; offset < 12; ++offset)
        if (kNoteKeys[offset] == lower)
            return kNoteNames[offset];
    for (const auto& f : kFunctionKeys)
        if (f.key == lower)
            return f.action;
    return {};
}
