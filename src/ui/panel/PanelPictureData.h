#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// What the front panel's picture holds, as data: boxes are x, y, width,
// height in panel pixels at scale 1.0 (the panel is 1764 x 330). Texts are
// one line in a box 16 high.
namespace PanelPictureData
{
enum class Align { centred, left, right };

struct Text
{
    const char* text;
    float x, y, width;
    Align align = Align::centred;
};

struct TextGroup
{
    juce::uint32 colour;
    float fontHeight;
    bool bold;
    std::vector<Text> texts;
};

struct Box
{
    float x, y, width, height;
};

struct Polyline
{
    std::vector<juce::Point<float>> points;
};

enum class ButtonLook { body, red, grey };

// A button printed on the panel (no control of its own): its picture fills a
// box 26 wide at (x, pictureY); its bezel sits at (x, fixedButtonBezelY).
struct FixedButton
{
    float x, pictureY, height;
    ButtonLook look;
};
constexpr float fixedButtonBezelY = 246.0f;

constexpr float textHeight = 16.0f;

extern const juce::uint32 panelColour;
extern const juce::uint32 outlineColour;
extern const std::vector<Box> sectionOutlines;       // rounded, corner 10, line 2
extern const std::vector<Box> captionGaps;           // filled with the panel colour
extern const std::vector<TextGroup> lettering;       // captions, legends, numbers, global functions
extern const juce::uint32 guideLineColour;
extern const std::vector<Box> guideLines;            // outlines of thickness 1
extern const juce::uint32 waveformColour;
extern const std::vector<Polyline> waveforms;        // stroked 1.8 pixels at every scale
extern const std::vector<Text> knobScale;            // "0" to "10" around a knob, boxes 11 wide
extern const std::vector<juce::Point<float>> knobScaleOrigins;
extern const std::vector<Text> vintagePositions;     // bold 10, boxes 11 wide
extern const std::vector<FixedButton> fixedButtons;
extern const std::vector<int> bezelParameters;       // switch controls with a bezel behind
} // namespace PanelPictureData
