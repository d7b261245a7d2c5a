/*
 * Holds and draws the note velocity. setVelocity limits the value, stores it in the settings block
 * through the hub and repaints only the bar and the number. mouseDown decides whether the press
 * lies on the bar, and only then does mouseDrag turn the pointer's height into a velocity.
 */
#include "ui/keyboard/VelIndClass.h"

#include "resources/PanelPictures.h"
#include "storage/SettingsBlock.h"
#include "synth/MidiCntrState.h"

VelIndClass::VelIndClass (MidiCntrState& h) : hub (h)
{
    valueBox = velocityBoxPicture();
    setSize (70, 120);
}

void VelIndClass::setVelocity (int v)
{
    v = juce::jlimit (0, 127, v);
    if (v == velocity)
        return;

    velocity = v;
    hub.setSettingsByte (SettingsBlock::kVelocity, v);
    const auto s = scale;
    // The region starts below the title row and covers the bar and the value box, so the label is
    // not redrawn on every step.
    repaint (0, (int) (16.0f * s), (int) (60.0f * s), (int) (102.0f * s));
}

void VelIndClass::mouseDown (const juce::MouseEvent& e)
{
    dragAllowed = (float) e.x < 40.0f * scale;   // on the bar, not on the value
}

void VelIndClass::mouseDrag (const juce::MouseEvent& e)
{
    if (dragAllowed)
        setVelocity (127 - e.y);
}

void VelIndClass::paint (juce::Graphics& g)
{
    const auto s = scale;
    g.drawImage (valueBox, (int) (26.0f * s), (int) (16.0f * s), (int) (27.0f * s), (int) (13.0f * s),
                 0, 0, valueBox.getWidth(), valueBox.getHeight());

    // velocity starts at -1, so until it is first set the bar and the number both show 0.
    const auto shown = juce::jmax (0, velocity);
    const auto bar = juce::Rectangle<float> (0.0f, 16.0f * s, 15.0f * s, 103.0f * s);
    // The dark part is drawn from the top down over the lighter bar: velocity 127 gives 0 height,
    // velocity 0 covers the full 103 s.
    const auto level = (float) (127 - shown) * (103.0f * s / 127.0f);
    const auto corner = 3.0f * s;
    g.setColour (juce::Colour (0x66374c53));
    g.fillRoundedRectangle (bar, corner);
    g.setColour (juce::Colour (0xff101010));
    g.fillRoundedRectangle (bar.withHeight (level), corner);
    g.setColour (juce::Colour (0xff4d5051));
    g.drawRoundedRectangle (bar, corner, 1.6f * s);

    g.setColour (juce::Colour (0xff76bdd2));
    g.setFont (juce::Font ("Arial", 11.0f * s, juce::Font::plain));
    g.drawText (juce::String (shown), juce::Rectangle<int> ((int) (26.0f * s), (int) (16.0f * s), (int) (25.0f * s), (int) (13.0f * s)),
                juce::Justification::centred, false);

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 10.0f * s, juce::Font::plain));
    g.drawText ("Note Velocity", juce::Rectangle<int> (0, 0, (int) (80.0f * s), (int) (13.0f * s)), juce::Justification::centredLeft, false);
}
