#pragma once

#include <juce_graphics/juce_graphics.h>

// The tool bar's and the program bar's background: the bar texture
// stretched over the whole bar, darkened, with a two-line edge at y
// `firstEdgeY` (0xff010101 or 0xff050505 first, as each bar has it).
inline void paintBarBackground (juce::Graphics& g, const juce::Image& texture, int w, int h,
                                float firstEdgeY, juce::Colour firstEdge, float secondEdgeY, juce::Colour secondEdge)
{
    g.setColour (juce::Colour (0xff000000));
    g.drawImage (texture, 0, 0, w, h, 0, 0, texture.getWidth(), texture.getHeight());
    g.fillAll (juce::Colour (0x66010101));
    g.setColour (firstEdge);
    g.drawLine (0.0f, firstEdgeY, (float) w, firstEdgeY);
    g.setColour (secondEdge);
    g.drawLine (0.0f, secondEdgeY, (float) w, secondEdgeY);
}
