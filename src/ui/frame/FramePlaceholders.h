#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Stand-ins that hold the places of the front panel and the keyboard bar in
// the frame until those screens are plugged in; they answer the calls the
// frame makes on the real ones.
class PanelPlaceholder : public juce::Component
{
public:
    static constexpr int kWidth = 1764;
    static constexpr int kHeight = 330;

    explicit PanelPlaceholder (float zoom) : scale (zoom) { setOpaque (true); }

    void setScale (float newScale) { scale = newScale; }
    float getScale() const { return scale; }
    void showParameterValue (int id, int value) { shownValues.set (id, value); }
    void refreshAllControls() { ++refreshes; }

    int getShownValue (int id) const { return shownValues[id]; }
    int getRefreshCount() const { return refreshes; }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colour (0xff232323));
        g.setColour (juce::Colour (0xff3a3a3a));
        g.drawRect (getLocalBounds(), 1);
    }

private:
    float scale;
    juce::HashMap<int, int> shownValues;
    int refreshes = 0;
};

class KeyboardPlaceholder : public juce::Component
{
public:
    static constexpr int kHeight = 172;

    KeyboardPlaceholder() { setOpaque (true); }

    // The bar is width x scale wide and 172 x scale high, at (0, y).
    void setScaleAndBounds (float newScale, int y, int width, int height)
    {
        scale = newScale;
        setBounds (0, y, (int) ((float) width * scale), (int) ((float) height * scale));
    }
    float getScale() const { return scale; }

    void setStatusText (const juce::String& text)
    {
        statusText = text;
        repaint();
    }
    const juce::String& getStatusText() const { return statusText; }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (juce::Colour (0xff0a0a0a));
        g.setColour (juce::Colours::white);
        g.setFont (juce::Font ("Arial", 10.0f, juce::Font::plain));
        g.drawText (statusText, 8, 0, 400, (int) (20.0f * scale), juce::Justification::centredLeft, true);
    }

private:
    float scale = 1.0f;
    juce::String statusText;
};

class EnvelopePanelPlaceholder : public juce::Component
{
public:
    void refreshFromProgram() { ++refreshes; }
    int getRefreshCount() const { return refreshes; }

private:
    int refreshes = 0;
};
