/*
 * The base of the picture buttons. setGeometry chooses the silver face for the button's height and
 * resets the caption colours and font. The mouse handlers keep the pressed and hover flags that
 * paintPictureFace shades by. Subclasses call finishPress on release to learn whether the press
 * was a click.
 */
#include "ui/controls/PictureButton.h"

#include "ui/controls/WidgetPictures.h"

PictureButton::PictureButton (const juce::String& caption, int id)
    : text (caption), buttonId (id)
{
    // Width is still 0 here, so a new button is 0 x 18 until setGeometry sizes it.
    setSize (getWidth(), geometryHeight);
}

void PictureButton::setGeometry (int x, int y, int width, int height, bool apply)
{
    geometryHeight = height;
    // The face comes only from the height: an odd height uses the next even face, so 17 gets the
    // 18 face.
    face = WidgetPictures::faceForButtonHeight (height);
    normalTextColour = juce::Colour (0xff000000);
    pressedTextColour = juce::Colour (0xffffffff);
    fontHeight = 12.0f;
    // With apply false the geometry and look are stored but the button stays where it is.
    if (apply)
        setBounds (x, y, width, height);
}

void PictureButton::mouseDown (const juce::MouseEvent&)
{
    pressed = true;
    repaint();
}

void PictureButton::mouseEnter (const juce::MouseEvent&)
{
    hover = true;
    repaint();
}

void PictureButton::mouseExit (const juce::MouseEvent&)
{
    hover = false;
    repaint();
}

bool PictureButton::finishPress (const juce::MouseEvent& e)
{
    if (! pressed)
        return false;
    pressed = false;
    repaint();
    // The edges count: on a 60-wide button a release at x 60 is still a click.
    return e.x >= 0 && e.x <= getWidth() && e.y >= 0 && e.y <= getHeight();
}

void PictureButton::paintPictureFace (juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();

    if (face.isValid())
    {
        // Narrow buttons show the face's left columns and its right cap;
        // wide ones stretch the plain middle between both caps.
        const int y0 = (int) ((float) (h - geometryHeight) * 0.5f);
        const int fh = face.getHeight();
        g.setOpacity (1.0f);
        if (w < 100)
        {
            // The face is 100 columns wide, so a 60-wide button shows columns 0-59 before the
            // right cap covers its last two.
            g.drawImage (face, 0, y0, w, h, 0, 0, w, fh);
        }
        else
        {
            // The 10 plain columns 2-11 are stretched across the whole width, and the caps are
            // drawn over its ends.
            g.drawImage (face, 0, y0, w, h, 2, 0, 10, fh);
            g.drawImage (face, 0, y0, 2, h, 0, 0, 2, fh);
        }
        // Columns 98-99 are the face's right cap.
        g.drawImage (face, w - 2, y0, 2, h, 98, 0, 2, fh);
    }

    if (hover)
        g.fillAll (juce::Colour (0x11000000));
    // Pressed shading adds to hover shading, so a pressed button under the mouse gets both.
    if (pressed)
        g.fillAll (juce::Colour (0x22000000));

    g.setColour (pressed ? pressedTextColour : normalTextColour);
    g.setFont (juce::Font ("Arial", fontHeight, juce::Font::plain));
    g.drawText (text, getLocalBounds(), juce::Justification::centred, false);
}
