/*
 * Shows a program's location, name and category over an LCD picture, all drawn at the scale set by
 * setScaledBounds. The setters store their value and repaint, and setLocation also derives the
 * location text from group and program. A click either posts a search request to the hub or, when
 * postsCode is false, stores the zone it hit and sends a change message so the owner can read
 * getClickedZone().
 */
#include "ui/controls/LCD_Comp.h"

#include "synth/LocationText.h"
#include "synth/MidiCntrState.h"
#include "synth/ProgramRecord.h"
#include "ui/controls/WidgetPictures.h"

LCD_Comp::LCD_Comp (MidiCntrState* hubToTell, bool postsCodeOnClick)
    : hub (hubToTell), postsCode (postsCodeOnClick), picture (WidgetPictures::lcdWindow())
{
    setSize (200, 48);
}

void LCD_Comp::setScaledBounds (int y, float newScale)
{
    // The x stays at 202 and the 200 by 48 base size is scaled, so a scale of 1.5 gives 300 by 72.
    setBounds (202, y, (int) (200.0f * newScale), (int) (48.0f * newScale));
    scale = newScale;
    repaint();
}

juce::String LCD_Comp::locationTextFor (int g, int p)
{
    // The flat slot number is group times kSlotsPerGroup plus program, and programNumberText turns
    // it into text.
    return programNumberText (g * kSlotsPerGroup + p);
}

void LCD_Comp::setLocation (int newGroup, int newProgram)
{
    group = newGroup;
    program = newProgram;
    locationText = locationTextFor (group, program);
    repaint();
}

void LCD_Comp::setName (const juce::String& newName)
{
    name = newName;
    repaint();
}

void LCD_Comp::setCategory (int newIndex, const juce::String& text)
{
    categoryIndex = newIndex;
    categoryText = text;
    repaint();
}

void LCD_Comp::setProgramInfo (int newGroup, int newProgram, int newIndex, const juce::String& newName, const juce::String& newCategoryText)
{
    setLocation (newGroup, newProgram);
    setName (newName);
    setCategory (newIndex, newCategoryText);
}

int LCD_Comp::zoneAt (float x, float y, float s)
{
    // The lower limits follow the scale, the upper ones do not.
    if (y > 28.0f * s && y < 40.0f && x > 12.0f * s && x < 182.0f)
        return 2;
    if (y > 7.0f * s && y < 20.0f && x > 20.0f * s && x < 128.0f)
        return 3;
    if (y > 7.0f * s && y <= 20.0f && x > 12.0f * s && x < 116.0f)
        return 1;
    return 0;
}

void LCD_Comp::mouseDown (const juce::MouseEvent& e)
{
    if (postsCode)
    {
        if (hub != nullptr)
            hub->postMessageCode (MessageCode::programSearchRequested);
        return;
    }
    const int zone = zoneAt ((float) e.x, (float) e.y, scale);
    if (zone == 0)
        return;
    clickedZone = zone;
    sendChangeMessage();
}

void LCD_Comp::paint (juce::Graphics& g)
{
    const float s = scale;
    const auto box = [s] (float x, float y, float w, float h) {
        return juce::Rectangle<int> ((int) (x * s), (int) (y * s), (int) (w * s), (int) (h * s));
    };

    g.fillAll (juce::Colours::black);
    g.setOpacity (1.0f);
    // The 200 by 64 source picture is squeezed into 200 by 48 at scale 1.
    g.drawImage (picture, 0, 0, (int) (200.0f * s), (int) (48.0f * s), 0, 0, 200, 64);

    g.setColour (juce::Colour (0xffdddddd));
    g.setFont (juce::Font ("Arial", 14.0f * s, juce::Font::plain));
    g.drawText (locationText, box (12, 7, 104, 14), juce::Justification::centredLeft, true);
    g.setFont (juce::Font ("Arial", 16.0f * s, juce::Font::plain));
    g.drawText (name, box (12, 28, 170, 12), juce::Justification::centredLeft, true);
    g.setFont (juce::Font ("Arial", 12.0f * s, juce::Font::plain));
    g.drawText (categoryText, box (20, 7, 170, 13), juce::Justification::centredRight, true);
}
