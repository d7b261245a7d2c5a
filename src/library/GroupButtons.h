#pragma once

#include "ui/controls/QelBut.h"

// The ten group buttons of the bank view and the write window, "GROUP U 1"
// to "GROUP F 5", one under another.
namespace GroupButtons
{
// Flat buttons of width x 18, heard by the listener and shown in the owner.
void add (juce::Component& owner, juce::OwnedArray<QelBut>& buttons, int width, qelbutListener& listener);
// A column from (x, y), 36 pixels apart.
void place (juce::OwnedArray<QelBut>& buttons, int x, int y);
}
