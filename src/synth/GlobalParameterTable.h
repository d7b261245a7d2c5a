#pragma once

#include <juce_graphics/juce_graphics.h>

// The synthesizer's global parameters: row r is byte r of the hub's globals,
// filled by the global dump and sent as an NRPN under the row's number.
namespace GlobalParameters
{
constexpr int kNumRows = 18;
constexpr int kMidiChannelRow = 2;

// Control kinds on the global-settings page.
constexpr int kListBox = 0;
constexpr int kSwitch = 1;
constexpr int kKnob = 3;

// The row whose NRPN number this is; -1 for none.
int rowOfNrpn (int nrpn);
}

// Lookups by row; a row outside 0-17 gives an empty label, NRPN -1, maximum 0,
// kind 0, an empty place and text id 0.
juce::String globalLabel (int row);
int globalNrpn (int row);
int globalMaximum (int row);
int globalKind (int row);
juce::Rectangle<int> globalBounds (int row);
int globalTextId (int row);

// The text of value v under a text id. Above a row's maximum: the same
// formula where there is one, otherwise v in decimal.
juce::String globalValueText (int textId, int value);
