#include "resources/Fonts.h"
#include "resources/PictureStyle.h"
#include "ui/panel/PanelPicture.h"
#include "ui/panel/PanelPictureData.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
const juce::Colour panelColour { 0xff202124 };

bool near (juce::Colour a, juce::Colour b, int tolerance = 6)
{
    return std::abs ((int) a.getRed() - (int) b.getRed()) <= tolerance && std::abs ((int) a.getGreen() - (int) b.getGreen()) <= tolerance
        && std::abs ((int) a.getBlue() - (int) b.getBlue()) <= tolerance;
}

// How many pixels' worth of a light line on the panel colour a run of
// pixels holds: a stroke's thickness, measured across it.
float coverage (const juce::Image& image, juce::Point<int> from, juce::Point<int> step, int count)
{
    float sum = 0.0f;
    for (int i = 0; i < count; ++i)
    {
        const auto p = from + step * i;
        sum += (image.getPixelAt (p.x, p.y).getFloatRed() - panelColour.getFloatRed()) / (0xe0 / 255.0f - panelColour.getFloatRed());
    }
    return sum;
}

// Every switch place of the programmer's printed buttons and of the switch
// controls (one for each pair of half switches), at scale 1.
const juce::Point<int> bezelPlaces[] = {
    { 556, 246 }, { 628, 246 }, { 700, 246 }, { 746, 246 }, { 792, 246 }, { 937, 246 },  { 983, 246 },
    { 1029, 246 }, { 1075, 246 }, { 1121, 246 }, { 1167, 246 }, { 1213, 246 }, { 1259, 246 }, { 1329, 246 },
    { 467, 55 },  { 515, 55 },  { 550, 151 }, { 598, 151 }, { 646, 151 }, { 659, 55 },   { 791, 151 },
    { 839, 151 }, { 1331, 55 }, { 1019, 55 }, { 203, 151 }, { 251, 151 }, { 299, 151 }, { 107, 247 },
    { 155, 247 }, { 203, 247 }, { 251, 247 }, { 299, 247 }, { 203, 55 },  { 251, 55 },   { 299, 55 },
    { 1427, 247 }, { 474, 247 }, { 1679, 55 }, { 1597, 55 },
};
} // namespace

TEST (PanelPicture, SizeAtEachScale)
{
    const struct { float zoom, device; int width, height; } cases[] = {
        { 1.0f, 1.0f, 1764, 330 }, { 0.5f, 1.0f, 882, 165 }, { 0.75f, 1.0f, 1323, 247 }, { 1.0f, 2.0f, 3528, 660 },
    };
    for (const auto& c : cases)
    {
        const auto image = PanelPicture::picture (c.zoom, c.device);
        EXPECT_EQ (image.getWidth(), c.width);
        EXPECT_EQ (image.getHeight(), c.height);
    }
    // drawn once per scale
    EXPECT_EQ (PanelPicture::picture (0.5f).getPixelData(), PanelPicture::picture (0.5f).getPixelData());
}

// The section outlines, light on the panel, scale with the panel.
TEST (PanelPicture, OutlinesScaleWithThePanel)
{
    const juce::Colour outline { 0xffbbbbbb };
    const auto one = PanelPicture::picture (1.0f);
    EXPECT_TRUE (near (one.getPixelAt (100, 30), outline, 30)) << one.getPixelAt (100, 30).toString();   // poly mod, top edge at 31 +- 1
    EXPECT_TRUE (near (one.getPixelAt (100, 31), outline, 30));
    EXPECT_TRUE (near (one.getPixelAt (100, 34), panelColour));
    EXPECT_TRUE (near (one.getPixelAt (19, 70), outline, 30));   // left edge at 20
    EXPECT_TRUE (near (one.getPixelAt (100, 50), panelColour));

    // at 0.5: the rounded rectangle 10, 15.5, 158, 44, line 1
    const auto half = PanelPicture::picture (0.5f);
    EXPECT_TRUE (near (half.getPixelAt (50, 15), outline, 30)) << half.getPixelAt (50, 15).toString();
    EXPECT_TRUE (near (half.getPixelAt (50, 17), panelColour));
    EXPECT_TRUE (near (half.getPixelAt (50, 13), panelColour));
}

// 39 bezels: black beside and below every switch place, at scales 1 and 0.5.
TEST (PanelPicture, ThirtyNineBezels)
{
    EXPECT_EQ (std::size (bezelPlaces), 39u);
    EXPECT_EQ (PanelPictureData::fixedButtons.size() + PanelPictureData::bezelParameters.size(), 39u);
    for (const auto zoom : { 1.0f, 0.5f })
    {
        const auto image = PanelPicture::picture (zoom);
        for (const auto place : bezelPlaces)
        {
            SCOPED_TRACE (testing::Message() << place.toString() << " at " << zoom);
            const auto right = ((place + juce::Point<int> (27, 20)).toFloat() * zoom).toInt();
            const auto below = ((place + juce::Point<int> (12, 36)).toFloat() * zoom).toInt();
            EXPECT_LT (image.getPixelAt (right.x, right.y).getBrightness(), 0.06f);
            EXPECT_LT (image.getPixelAt (below.x, below.y).getBrightness(), 0.06f);
        }
        // no bezel beside a knob
        const auto besideKnob = (juce::Point<float> (376 + 27, 55 + 20) * zoom).toInt();
        EXPECT_TRUE (near (image.getPixelAt (besideKnob.x, besideKnob.y), panelColour, 10));
    }
}

// The waveform symbols stay 1.8 pixels thick at every scale.
TEST (PanelPicture, WaveformStrokesStayThin)
{
    for (const auto zoom : { 1.0f, 0.5f })
    {
        SCOPED_TRACE (zoom);
        const auto image = PanelPicture::picture (zoom);
        // across the vertical edge of the LFO square at x 308, y 135 to 144
        const auto at = (juce::Point<float> (302.0f, 140.0f) * zoom).toInt();
        EXPECT_NEAR (coverage (image, at, { 1, 0 }, (int) (10 * zoom)), 1.8f, 0.25f);
        // across the top of the oscillator B pulse at y 135, x 656 to 665
        const auto top = (juce::Point<float> (660.0f, 130.0f) * zoom).toInt();
        EXPECT_NEAR (coverage (image, top, { 0, 1 }, 10), 1.8f, 0.25f);
    }
}

// The legends read as written, odd spellings included, and none is
// shortened with the embedded faces.
TEST (PanelPicture, LegendsAsWrittenAndWhole)
{
    EmbeddedFonts fonts;
    std::multiset<std::string> texts;
    for (const auto& group : PanelPictureData::lettering)
    {
        const auto font = PictureStyle::font ("Arial Black", group.fontHeight, group.bold);
        for (const auto& t : group.texts)
        {
            texts.insert (t.text);
            EXPECT_LE (font.getStringWidthFloat (t.text), t.width) << t.text;
        }
    }
    for (const auto* odd : { "ATTACH", "AT Responce", "Vel Responce", "POLY MODE", "GROUP|BANK|PRGM", "Dec/ -", "Inc/ +" })
        EXPECT_EQ (texts.count (odd), std::string (odd) == "ATTACH" ? 2u : 1u) << odd;
    EXPECT_EQ (texts.count ("ATTACK"), 0u);
    EXPECT_EQ (texts.size(), 9u + 69u + 8u + 17u);   // captions, legends, program numbers, global functions

    // every text of the panel, as printed on it
    const std::multiset<std::string> printed {
        "POLY MODE", "L F O", "WHEEL MOD", "OSCILLATOR A", "OSCILLATOR B", "MIXER", "PROGRAMMER", "FILTER", "AMPLIFIER",
        "FREQ A", "PW A", "FILTER", "FLT", "LFO", "FLT", "LFO", "FILT ENV", "OSC A", "SOURCE AMOUNT", "FREQUENCY",
        "FREQUENCY", "SHAPE", "PULSE WIDTH", "SYNC", "OSC A", "OSC B", "NOISE", "REV", "HALF", "FULL", "1/2", "3",
        "KEYBOARD", "FREQUENCY", "INITIAL AMOUNT", "SHAPE", "FINE", "SHAPE", "PULSE WIDTH", "LO FREQ", "KEYBOARD",
        "VINTAGE", "CUTOFF", "ATTACH", "DECAY", "RESONANCE", "SUSTAIN", "RELEASE", "ENVELOPE AMOUNT", "ATTACH", "DECAY",
        "SUSTAIN", "RELEASE", "VELOCITY", "AFTERTOUCH", "SOURCE MIX", "LFO", "NOISE", "DESTINATION", "FREQ A", "FREQ B",
        "PW B", "FILTER", "PW A", "GLIDE RATE", "UNISON", "PRESET", "RECORD", "FACTORY", "GROUP", "BANK", "SELECT",
        "SELECT", "GROUP|BANK|PRGM", "PROGRAM SELECT", "GLOBALS", "RELEASE", "VOLUME",
        "1", "2", "3", "4", "5", "6", "7", "8",
        "MIDI Out", "Local Cntr", "MIDI SysEx", "MIDI Control", "Param Rec", "Param Xmit", "MIDI Channel", "Transpose",
        "Prg Dump", "AT Responce", "Vel Responce", "Alt Tuning", "Pedal Mode", "Sustain/Release", "Pot Mode", "Dec/ -",
        "Inc/ +",
    };
    EXPECT_EQ (texts, printed);

    const auto scaleFont = PictureStyle::font ("Arial Black", 11.0f, true);
    for (const auto& t : PanelPictureData::knobScale)
        EXPECT_LE (scaleFont.getStringWidthFloat (t.text), t.width) << t.text;
}
