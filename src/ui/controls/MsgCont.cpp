/*
 * A message box drawn over the whole editor. The constructor styles a centred label, an OK button
 * and a hidden Cancel button, then sizes itself to the area it is given, which lays the children
 * out around the centred box. A released button or the Return or Escape key goes through answer(),
 * which passes the box's request code and the button id to every listener.
 */
#include "ui/controls/MsgCont.h"

MsgCont::MsgCont (const juce::String& text, int width, int height)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (juce::Font ("Arial", 18.0f, juce::Font::plain));
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false);
    label.setColour (juce::Label::textColourId, juce::Colour (0xfffcf5f5));
    label.setColour (juce::Label::textWhenEditingColourId, juce::Colour (0xff000000));
    label.setColour (juce::Label::backgroundWhenEditingColourId, juce::Colours::transparentBlack);
    addAndMakeVisible (label);

    // Only the size matters here; resized() moves both buttons into the box.
    okButton.setGeometry (0, 0, 60, 24);
    addAndMakeVisible (okButton);
    okButton.addListener (this);

    cancelButton.setGeometry (0, 0, 60, 24);
    // Added hidden, so only OK shows unless an owner makes Cancel visible through
    // getCancelButton().
    addChildComponent (cancelButton);
    cancelButton.addListener (this);

    // Growing from zero size to width x height runs resized(), so the children are placed before
    // the box is first shown.
    setBounds (0, 0, width, height);
    setVisible (true);
}

void MsgCont::resized()
{
    const auto box = getBoxBounds().getPosition();
    label.setBounds (box.x, box.y + 10, kBoxWidth, 24);
    // In the 460-wide box OK spans x 368-428 and Cancel x 280-340, both at y 64-88 of the 100-high
    // box.
    okButton.setTopLeftPosition (box + juce::Point<int> (368, 64));
    cancelButton.setTopLeftPosition (box + juce::Point<int> (280, 64));
}

void MsgCont::axButtonEvent (int event, int buttonId)
{
    // A press alone answers nothing; only the release event does.
    if (event == AxBut::kReleased)
        answer (buttonId);
}

bool MsgCont::keyPressed (const juce::KeyPress& key)
{
    if (! key.isKeyCode (juce::KeyPress::returnKey) && ! key.isKeyCode (juce::KeyPress::escapeKey))
        return false;
    answer (kOkId);   // the only answer the box offers
    return true;
}

void MsgCont::answer (int buttonId)
{
    // requestCode is a constant 0, so every listener gets 0 as the code along with 1201 or 1202.
    listeners.call ([code = requestCode, buttonId] (msgListener& l) { l.msgBoxButtonClicked (code, buttonId); });
}

void MsgCont::paint (juce::Graphics& g)
{
    // The translucent fill over the whole area is the veil; the box, its shadow 10 pixels down and
    // right, and its outline follow.
    g.fillAll (juce::Colour (0x55000000));

    const auto box = getBoxBounds().toFloat();
    g.setColour (juce::Colour (0x56000000));
    g.fillRoundedRectangle (box.translated (10.0f, 10.0f), 10.0f);
    g.setColour (juce::Colour (0xff000000));
    g.fillRoundedRectangle (box, 10.0f);
    g.setColour (juce::Colour (0xff777777));
    g.drawRoundedRectangle (box, 10.0f, 2.0f);
}
