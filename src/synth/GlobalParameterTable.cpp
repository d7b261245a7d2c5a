/*
 * Holds the fixed table of the 18 global parameter rows and the value-text lists keyed by text id.
 * Every row accessor goes through rowAt, which yields null outside 0-17, so each accessor then
 * returns its empty value. globalValueText turns a value into display text: by a formula for text
 * ids 1, 2, 3, 50 and 51, otherwise from the lists, and in decimal when neither applies.
 */
#include "synth/GlobalParameterTable.h"

namespace
{
struct GlobalRow
{
    const char* label;
    int nrpn;
    int maximum;
    int kind;
    int x, y, width, height;
    int textId;
};

using namespace GlobalParameters;

// Array position is the row number, and the size is fixed by kNumRows. Both switches use text id
// 8, which has no value list, so they show their value in decimal.
const GlobalRow kRows[kNumRows] = {
    { "COARSE",              1025,  24, kKnob,     44,  44,  64, 62,  1 },
    { "FINE",                1024, 100, kKnob,    114,  44,  64, 62,  2 },
    { "MIDI CHANNEL:",       1026,  16, kListBox, 340,  50, 100, 30,  3 },
    { "MIDI CLOCK MODE",     1027,   3, kListBox, 160, 148, 100, 30,  4 },
    { "MIDI CLOCK PORT",     1028,   1, kListBox, 160, 182, 100, 30,  5 },
    { "MIDI PARAM SEND",     1029,   2, kListBox, 160, 216, 100, 30,  6 },
    { "MIDI PARAM RECV",     1030,   2, kListBox, 160, 250, 100, 30,  7 },
    { "MIDI CONTROLLER ENA", 1031,   1, kSwitch,  500, 148,  40, 30,  8 },
    { "MIDI SYSEX PORT",     1032,   1, kListBox, 160, 284, 100, 30,  9 },
    { "MIDI OUT SELECT",     1033,   3, kListBox, 160, 318, 100, 30, 10 },
    { "LOCAL CONTROL",       1035,   1, kSwitch,  378,  78, 100, 30,  8 },
    { "SEQ JACK",            1039,   3, kListBox, 464, 182, 100, 30, 12 },
    { "POT MODE",            1037,   2, kListBox, 464, 318, 100, 30, 11 },
    { "SUSTAIN POLARITY",    1040,   3, kListBox, 464, 216, 100, 30, 13 },
    { "VELOCITY CURVE",      1041,   3, kListBox, 464, 250, 100, 30, 50 },
    { "PRESSURE CURVE",      1042,   3, kListBox, 464, 284, 100, 30, 51 },
    { "MONO/STEREO",         1043,   1, kListBox, 340, 106, 100, 30, 16 },
    { "ALT TUNINGS",         1044,  16, kListBox, 572, 106, 140, 30, 17 },
};

// The longest list, text id 17, has 17 texts, which covers values 0-16 of the row whose maximum is
// 16.
constexpr int kMostValueTexts = 17;

struct ValueTexts
{
    int textId;
    // Texts not given in an initializer are zero-initialized, so each list ends in null pointers.
    const char* texts[kMostValueTexts];   // text of value 0, 1, ...; the rest null
};

const ValueTexts kValueTexts[] = {
    { 4,  { "OFF", "Out Master", "Slave", "Slave Thru" } },
    { 5,  { "MIDI port", "USB" } },
    { 6,  { "OFF", "CC", "NRPN" } },
    { 7,  { "OFF", "CC", "NRPN" } },
    { 9,  { "MIDI", "USB" } },
    { 10, { "MIDI", "USB", "MIDI/USB", "Trigger+Gate" } },
    { 11, { "Relative", "PassThru", "Jump" } },
    { 12, { "Normal", "Trigger", "Gate", "Trigger+Gate" } },
    { 13, { "Norm Open", "Norm Closed", "Sus O/Seq C", "Sus C/Seq O" } },
    { 16, { "Stereo", "Mono" } },
    { 17, { "Equal Temperam.", "HrmA1-60", "HrmA-12T", "Meantone", "1/4 Tone Equal Temp.",
            "19 Tone Equal Temp.", "31 Tone Equal Temp.", "Pythagorean C", "JI A7/5D", "3-5 Latt A",
            "3-7 Latt A", "7 Lim Blk C", "Pel Slen B", "JI Maj Yam", "JI Min Yam", "Partch 11", "Arabian C" } },
};

const GlobalRow* rowAt (int row)
{
    // Accepts 0 <= row < kNumRows only; -1 and 18 both give null.
    return juce::isPositiveAndBelow (row, kNumRows) ? &kRows[row] : nullptr;
}

// "Curve 1" .. "Curve 4"; the velocity curve keeps the formula up to 7.
juce::String curveText (int textId, int value)
{
    // Text id 50 gets the formula for values 0-7 and text id 51 for 0-3. With id 51, value 2 gives
    // "Curve 3" and value 5 gives "5"; with id 50, value 5 gives "Curve 6".
    const int lastCurve = textId == 50 ? 7 : 3;
    return juce::isPositiveAndNotGreaterThan (value, lastCurve) ? "Curve " + juce::String (value + 1)
                                                                  : juce::String (value);
}
} // namespace

int GlobalParameters::rowOfNrpn (int nrpn)
{
    // Linear search that returns the first match; the table's NRPN numbers are all distinct.
    // rowOfNrpn (1039) gives 11, and 1034 gives -1.
    for (int row = 0; row < kNumRows; ++row)
        if (kRows[row].nrpn == nrpn)
            return row;
    return -1;
}

juce::String globalLabel (int row)
{
    const auto* r = rowAt (row);
    return r != nullptr ? juce::String (r->label) : juce::String();
}

int globalNrpn (int row)
{
    const auto* r = rowAt (row);
    return r != nullptr ? r->nrpn : -1;
}

int globalMaximum (int row)
{
    const auto* r = rowAt (row);
    return r != nullptr ? r->maximum : 0;
}

int globalKind (int row)
{
    const auto* r = rowAt (row);
    return r != nullptr ? r->kind : 0;
}

juce::Rectangle<int> globalBounds (int row)
{
    const auto* r = rowAt (row);
    return r != nullptr ? juce::Rectangle<int> (r->x, r->y, r->width, r->height) : juce::Rectangle<int>();
}

int globalTextId (int row)
{
    const auto* r = rowAt (row);
    return r != nullptr ? r->textId : 0;
}

juce::String globalValueText (int textId, int value)
{
    switch (textId)
    {
        // Coarse is stored 0-24 and shown as -12..12, so 12 gives "0". Fine is stored 0-100 and
        // shown as -50..50.
        case 1:  return juce::String (value - 12);
        case 2:  return juce::String (value - 50);
        // Unlike the other ids, a channel value outside 0-16 gives an empty string rather than
        // decimal.
        case 3:
            if (value == 0)
                return "All Channels";
            return value >= 1 && value <= 16 ? "Channel " + juce::String (value) : juce::String();
        case 50:
        case 51: return curveText (textId, value);
        default: break;
    }

    // The index is checked against the list length and against null. For id 5, value 1 gives "USB"
    // and value 2 falls through to "2".
    for (const auto& list : kValueTexts)
        if (list.textId == textId && juce::isPositiveAndBelow (value, kMostValueTexts) && list.texts[value] != nullptr)
            return list.texts[value];

    return juce::String (value);
}
