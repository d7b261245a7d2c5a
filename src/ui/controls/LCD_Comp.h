#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// The program display in the style of the synthesizer's LCD: location,
// name and category of a program, scaled with the editor's zoom.
// A click either posts "program search requested" to the hub (postsCode)
// or reports the zone it hit: 1 location, 2 name, 3 category.
class LCD_Comp : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    // hub may be null when postsCode is false.
    LCD_Comp (MidiCntrState* hub, bool postsCode);

    void setScaledBounds (int y, float scale);
    void setLocation (int group, int program);
    void setName (const juce::String& name);
    void setCategory (int categoryIndex, const juce::String& text);
    void setProgramInfo (int group, int program, int categoryIndex, const juce::String& name, const juce::String& categoryText);

    int getClickedZone() const { return clickedZone; }
    int getGroup() const { return group; }
    int getProgram() const { return program; }
    int getCategoryIndex() const { return categoryIndex; }
    const juce::String& getLocationText() const { return locationText; }
    const juce::String& getName() const { return name; }
    const juce::String& getCategoryText() const { return categoryText; }

    // "U: 1  1  1" for user groups 0-4, "F:5  5  8" for factory groups 5-9.
    static juce::String locationTextFor (int group, int program);
    // 1, 2 or 3 for a press at (x, y) at this scale, 0 for none.
    static int zoneAt (float x, float y, float scale);

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

private:
    MidiCntrState* hub;
    const bool postsCode;
    float scale = 1.0f;
    int group = 0;
    int program = 0;
    int categoryIndex = 0;
    juce::String locationText, name, categoryText;
    int clickedZone = 0;
    juce::Image picture;
};
