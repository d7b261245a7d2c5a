/*
 * Paints the front panel's fixed background into one image per zoom and device scale. picture
 * sizes the image and applies the combined scale, then runs drawLettering, drawLines and
 * drawSwitchBezels in that order, each painting over the last. The steps draw PanelPictureData's
 * tables in panel units. Switch bezels are placed by adding a parameter's control layout row to
 * the frame of its section.
 */
#include "ui/panel/PanelPicture.h"

#include "resources/PanelPictures.h"
#include "resources/PictureCatalog.h"
#include "resources/PictureStyle.h"
#include "resources/ScaledPicture.h"
#include "synth/ParameterTable.h"
#include "ui/panel/PanelLayout.h"
#include "ui/panel/PanelPictureData.h"

namespace PanelPicture
{
namespace
{
using namespace PanelPictureData;

constexpr float waveformThickness = 1.8f;
constexpr float buttonWidth = 26.0f;
// The buttons' pictures are drawn at twice the size they are shown at.
constexpr float buttonPictureRatio = 0.5f;

juce::Justification justificationOf (Align align)
{
    switch (align)
    {
        case Align::left: return juce::Justification::centredLeft;
        case Align::right: return juce::Justification::centredRight;
        default: return juce::Justification::centred;
    }
}

void drawTexts (juce::Graphics& g, const std::vector<Text>& texts, juce::Point<float> origin = {})
{
    for (const auto& t : texts)
        g.drawText (t.text, juce::Rectangle<float> (t.x, t.y, t.width, textHeight) + origin, justificationOf (t.align), true);
}

juce::Rectangle<float> rectOf (const Box& b)
{
    return { b.x, b.y, b.width, b.height };
}

SwitchLook lookOf (ButtonLook look)
{
    return look == ButtonLook::red ? SwitchLook::red : look == ButtonLook::grey ? SwitchLook::grey : SwitchLook::body;
}

const ParameterTable& parameterTable()
{
    static const ParameterTable table;
    return table;
}
} // namespace

void drawLettering (juce::Graphics& g)
{
    g.fillAll (juce::Colour (panelColour));

    g.setColour (juce::Colour (outlineColour));
    for (const auto& box : sectionOutlines)
        g.drawRoundedRectangle (rectOf (box), 10.0f, 2.0f);

    // Gaps are filled after the outlines so each caption sits in a break in its frame line; the
    // text comes later, on top.
    g.setColour (juce::Colour (panelColour));
    for (const auto& gap : captionGaps)
        g.fillRect (rectOf (gap));

    for (const auto& group : lettering)
    {
        g.setColour (juce::Colour (group.colour));
        g.setFont (PictureStyle::font ("Arial Black", group.fontHeight, group.bold));
        drawTexts (g, group.texts);
    }

    g.setColour (juce::Colour (guideLineColour));
    for (const auto& line : guideLines)
        g.drawRect (rectOf (line), 1.0f);
}

void drawLines (juce::Graphics& g, float zoom)
{
    g.setColour (juce::Colour (waveformColour));
    // g already carries zoom, so dividing by it keeps the stroke 1.8 logical pixels: at zoom 2 it
    // is 0.9 panel units, scaled back to 1.8.
    const juce::PathStrokeType stroke (waveformThickness / zoom, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
    for (const auto& shape : waveforms)
    {
        juce::Path path;
        path.startNewSubPath (shape.points.front());
        for (size_t i = 1; i < shape.points.size(); ++i)
            path.lineTo (shape.points[i]);
        g.strokePath (path, stroke);
    }

    g.setColour (juce::Colours::white);
    g.setFont (PictureStyle::font ("Arial Black", 11.0f, true));
    for (const auto origin : knobScaleOrigins)
        drawTexts (g, knobScale, origin);

    g.setFont (PictureStyle::font ("Arial Black", 10.0f, true));
    drawTexts (g, vintagePositions);
}

void drawSwitchBezel (juce::Graphics& g, float x, float y)
{
    // An outline one unit outside the 26x35 switch, then bars along its bottom and right side, in
    // whatever colour g holds.
    g.drawRect (juce::Rectangle<float> (x - 1.0f, y - 1.0f, 28.0f, 37.0f), 1.4f);
    g.fillRoundedRectangle (x + 1.0f, y + 32.0f, 28.0f, 6.0f, 4.0f);
    g.fillRoundedRectangle (x + 23.0f, y + 1.0f, 6.0f, 37.0f, 4.0f);
}

juce::Point<float> switchPlace (int parameter)
{
    const auto row = controlLayoutTable().row (parameter);
    const auto frame = sectionFrameTable().frame (parameterTable().getSection (parameter));
    // Row x and y are offsets within the section frame: for a frame at (10, 26), a row at (116,
    // 29) lands at (126, 55). An unplaced parameter reads y 65504 and lands far below the panel.
    return { (float) (frame.getX() + row.x), (float) (frame.getY() + row.y) };
}

void drawSwitchBezels (juce::Graphics& g)
{
    // Half the device scale makes one picture pixel one device pixel; the 52x70 source is twice
    // the 26x35 button.
    const auto pictureScale = ScaledPicture::deviceScale (g) * buttonPictureRatio;
    for (const auto& button : fixedButtons)
    {
        const auto picture = switchPicture (lookOf (button.look), pictureScale);
        g.setColour (juce::Colours::black);
        ScaledPicture::drawRegionInto (g, picture, pictureScale, { 0.0f, 0.0f, 52.0f, 70.0f },
                                       { button.x, button.pictureY, buttonWidth, button.height });
        drawSwitchBezel (g, button.x, fixedButtonBezelY);
    }

    g.setColour (juce::Colours::black);
    for (const auto parameter : bezelParameters)
    {
        const auto place = switchPlace (parameter);
        drawSwitchBezel (g, place.x, place.y);
    }
}

juce::Image picture (float zoom, float deviceScale)
{
    const auto scale = zoom * deviceScale;
    // At least one pixel each way; zoom 0.3 at device scale 1 gives (int) 529.2 = 529 by 99.
    const auto width = juce::jmax (1, (int) ((float) PanelGeometry::width * scale));
    const auto height = juce::jmax (1, (int) ((float) PanelGeometry::height * scale));
    // Zoom is rounded to 1/10000 and device scale to 1/1000: zoom 0.75 at 2.0 gives
    // "frontPanel@7500x2000", and scales that round alike share one picture.
    const auto key = "frontPanel@" + juce::String (juce::roundToInt (zoom * 10000.0f)) + "x"
                   + juce::String (juce::roundToInt (deviceScale * 1000.0f));
    return cachedPicture (key, width, height,
                          [zoom, scale] (juce::Graphics& g, int, int)
                          {
                              // One transform covers all three steps, so each draws in unscaled
                              // panel units.
                              g.addTransform (juce::AffineTransform::scale (scale));
                              drawLettering (g);
                              drawLines (g, zoom);
                              drawSwitchBezels (g);
                          });
}
} // namespace PanelPicture
