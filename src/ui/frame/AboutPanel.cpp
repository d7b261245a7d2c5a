/*
 * Shows the about page over the editor and turns a click, Escape or the end of the display time
 * into a change message, which the listening frame answers by closing the page. The constructor
 * picks one of two pictures by model and starts the timer only for a positive time, with
 * timerRunning tracking whether that timer is live. paint draws the picture at getPictureBounds
 * and writes the version line at a fixed offset from the picture's corner.
 */
#include "ui/frame/AboutPanel.h"

#include "resources/PanelPictures.h"

AboutPanel::AboutPanel (const juce::String& versionText, int displayMs, int model)
    : version (versionText), picture (aboutPicture (model == 0 ? 0 : 1))
{
    // Zero or a negative time starts no timer: the page stays until a click or Escape.
    if (displayMs > 0)
    {
        timerRunning = true;
        startTimer (displayMs);
    }
}

juce::Rectangle<int> AboutPanel::getPictureBounds() const
{
    // Centred by the width it is drawn with, not the panel's.
    return { (getWidth() - picture.getWidth()) / 2, (getHeight() - kPanelHeight) / 3, picture.getWidth(), picture.getHeight() };
}

void AboutPanel::stopDisplayTime()
{
    timerRunning = false;
    stopTimer();
}

juce::String AboutPanel::getVersionLine() const
{
    return "Version " + version + " - October 16, 2023";
}

void AboutPanel::mouseDown (const juce::MouseEvent&)
{
    sendChangeMessage();
}

bool AboutPanel::keyPressed (const juce::KeyPress& key)
{
    // The page keeps the keys: the key strip does not hear Escape meanwhile.
    if (key == juce::KeyPress::escapeKey)
    {
        sendChangeMessage();
        return true;
    }
    return false;
}

void AboutPanel::timerCallback()
{
    // The repeating timer is stopped first, so a page the frame is slow to close sends only this
    // one message.
    stopDisplayTime();
    sendChangeMessage();
}

void AboutPanel::paint (juce::Graphics& g)
{
    // Translucent black dims the editor behind the page; the opacity is then set back to full for
    // the picture.
    g.fillAll (juce::Colour (0xaa000000));
    g.setOpacity (1.0f);
    const auto at = getPictureBounds().getPosition();
    g.drawImageAt (picture, at.x, at.y);

    g.setColour (juce::Colours::white);
    g.setFont (juce::Font (juce::Font::getDefaultSansSerifFontName(), 15.0f, juce::Font::plain));
    // The text box is placed from the picture's corner, so it follows the picture. A picture at
    // (100, 50) puts the line in x 344..596, y 134..164.
    g.drawText (getVersionLine(), juce::Rectangle<int> (at.x + 244, at.y + 84, 252, 30),
                juce::Justification::centredLeft, true);
}
