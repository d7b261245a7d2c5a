#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// What QelBut and AxBut share: a caption on a silver picture face, the
// hover and pressed shading, and the rule that a click is a release inside
// the button, edges included.
class PictureButton : public juce::Component
{
public:
    PictureButton (const juce::String& text, int id);

    int getId() const { return buttonId; }
    const juce::String& getText() const { return text; }
    bool isPressed() const { return pressed; }
    bool isHovered() const { return hover; }

    // Stores the geometry, picks the face for the height and the caption look;
    // sets the bounds only when apply is true.
    void setGeometry (int x, int y, int width, int height, bool apply = true);

    float getFontHeight() const { return fontHeight; }
    // Owners may change it after setGeometry (the tool bar uses 11).
    void setFontHeight (float height) { fontHeight = height; }

    // Shows the button pressed.
    void mouseDown (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void resized() override {}

protected:
    // Ends a press: true when it was a click, that is a release at
    // 0 <= x <= width and 0 <= y <= height after a press on the button.
    bool finishPress (const juce::MouseEvent& e);

    void paintPictureFace (juce::Graphics& g);

    juce::String text;
    int buttonId;
    int geometryHeight = 18;
    juce::Image face;
    juce::Colour normalTextColour { 0xff000000 };
    juce::Colour pressedTextColour { 0xffffffff };
    float fontHeight = 12.0f;
    bool pressed = false;
    bool hover = false;
};
