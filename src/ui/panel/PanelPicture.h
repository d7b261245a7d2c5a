#pragma once

#include <juce_graphics/juce_graphics.h>

// The front panel's background: section outlines and captions, legends,
// guide lines, waveform symbols, knob scales, the programmer's printed
// buttons and the bezels behind the switches. The controls and the program
// number are drawn over it by their own components.
namespace PanelPicture
{
// The picture for a panel zoom on a display of `deviceScale` device pixels
// per logical pixel: (int) (1764 x zoom x deviceScale) by (int) (330 x zoom x
// deviceScale). Drawn once per (zoom, deviceScale), then shared.
juce::Image picture (float zoom, float deviceScale = 1.0f);

// The three drawing steps, in unscaled panel units into g (which carries the
// scale). `zoom` keeps the waveform symbols 1.8 logical pixels thick.
void drawLettering (juce::Graphics& g);
void drawLines (juce::Graphics& g, float zoom);
void drawSwitchBezels (juce::Graphics& g);

// One bezel whose switch sits at (x, y).
void drawSwitchBezel (juce::Graphics& g, float x, float y);
// Where the switch of a parameter sits at scale 1.0.
juce::Point<float> switchPlace (int parameter);
} // namespace PanelPicture
