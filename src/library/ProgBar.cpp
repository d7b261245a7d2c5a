/*
 * Builds the progress box of a transfer out of plain parts: two text buttons that ignore clicks
 * form the bar's track and its fill, a label shows the location text, and a picture button gives
 * CANCEL. setProgress clamps the value and resizes the fill; resized centres the box in the veil
 * and places the fill again, so both paths keep the fill in step with the track.
 */
#include "library/ProgBar.h"

ProgBar::ProgBar (int width, int height)
{
    barBackground.setColour (juce::TextButton::buttonColourId, juce::Colour (0xFF767681));
    barBackground.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xFF9B9BA6));
    addAndMakeVisible (barBackground);

    barFill.setColour (juce::TextButton::buttonColourId, juce::Colour (0xFF37A6C8));
    barFill.setColour (juce::TextButton::buttonOnColourId, juce::Colour (0xFF113F48));
    // The fill's right edge is drawn square, so it reads as the end of the bar and not as a
    // separate button.
    barFill.setConnectedEdges (juce::Button::ConnectedOnRight);
    addAndMakeVisible (barFill);

    // The bars only show; clicks go to nothing beneath the box.
    barBackground.setInterceptsMouseClicks (false, false);
    barFill.setInterceptsMouseClicks (false, false);

    locationLabel.setFont (juce::Font ("Arial", 18.0f, juce::Font::bold));
    locationLabel.setJustificationType (juce::Justification::centred);
    locationLabel.setColour (juce::Label::textColourId, juce::Colour (0xFFFCF5F5));
    locationLabel.setEditable (false);
    addAndMakeVisible (locationLabel);

    // Only the size is set here; resized gives CANCEL its position.
    cancelButton.setGeometry (0, 0, 60, 24);
    addAndMakeVisible (cancelButton);

    // The size changes from zero here, so resized runs and lays out the box.
    setBounds (0, 0, width, height);
}

void ProgBar::resized()
{
    // With an 800 by 600 editor the box starts at x 200 and y 280.
    const int boxX = (getWidth() - kBoxWidth) / 2;
    const int boxY = (getHeight() - kBoxHeight) / 2;
    barBackground.setBounds (boxX, boxY, kBarWidth, kBarHeight);
    placeFill();
    // The label and CANCEL sit 40 pixels below the top of the box, beneath the 24-pixel bar.
    locationLabel.setBounds (boxX, boxY + 40, 220, 24);
    cancelButton.setTopLeftPosition (boxX + 319, boxY + 40);
}

void ProgBar::setProgress (int newValue, const juce::String& newText)
{
    // Out-of-range values are clamped, not rejected: 45 shows as 40 and -3 shows as 0.
    value = juce::jlimit (minimum, maximum, newValue);
    text = newText;
    locationLabel.setText (text, juce::dontSendNotification);
    placeFill();
}

void ProgBar::placeFill()
{
    // At 9 pixels per slot, 40 slots give 360 pixels, inside the 384-pixel track; a value of 10
    // gives 90.
    barFill.setBounds (barBackground.getBounds().withWidth (value * kPixelsPerSlot));
}

void ProgBar::paint (juce::Graphics& g)
{
    // Translucent black darkens the editor beneath the box.
    g.fillAll (juce::Colour (0xAA000000));

    const auto bar = barBackground.getBounds().toFloat();
    g.setColour (juce::Colour (0xFF050606));
    g.fillRoundedRectangle (bar, 10.0f);
    g.fillRoundedRectangle (locationLabel.getBounds().toFloat(), 5.0f);
    g.fillRoundedRectangle (bar, 10.0f);
    g.setColour (juce::Colours::black);
    g.fillRect (cancelButton.getBounds());
}
