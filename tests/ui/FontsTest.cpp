/*
 * Checks that constructing EmbeddedFonts maps requests for Arial, bold Arial, Arial Black and the
 * default sans family onto embedded typefaces, while other families are left to the system. It
 * also checks that Arial Black measures and draws as bold Arial scaled by
 * EmbeddedFonts::arialBlackWidth, and that the panel's tightest legends fit their boxes. Each test
 * makes its own EmbeddedFonts first, because the last test shows the mapping on the default
 * LookAndFeel exists only while an owner is alive.
 */
#include "resources/Fonts.h"

#include <gtest/gtest.h>

namespace
{
// Measured width of the text as laid out, not its ink; Arial names resolve to the embedded faces
// only while an EmbeddedFonts object exists.
float widthOf (const juce::String& family, float height, int style, const juce::String& text)
{
    return juce::Font (family, height, style).getStringWidthFloat (text);
}

// Columns of an image holding any ink.
int inkWidth (const juce::Font& font, const juce::String& text)
{
    // The image starts cleared (the true argument), so any alpha above zero is ink from the text
    // drawn with its baseline at y 45, starting 2 pixels in.
    juce::Image image (juce::Image::ARGB, 400, 60, true);
    {
        // The Graphics lives in its own scope so it is closed before the pixels are read.
        juce::Graphics g (image);
        g.setColour (juce::Colours::black);
        g.setFont (font);
        g.drawSingleLineText (text, 2, 45);
    }
    // Columns are scanned left to right and each stops at its first inked pixel, because only
    // whether a column holds ink matters.
    int first = -1, last = -1;
    for (int x = 0; x < image.getWidth(); ++x)
        for (int y = 0; y < image.getHeight(); ++y)
            if (image.getPixelAt (x, y).getAlpha() > 0)
            {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    // Ink found in columns 3 to 62, for example, gives 62 - 3 + 1 = 60; an image with no ink gives
    // 0.
    return first < 0 ? 0 : last - first + 1;
}
} // namespace

TEST (Fonts, ArialIsServedByTheEmbeddedFaces)
{
    // The typeface pointers below are fetched while this owner is alive.
    EmbeddedFonts fonts;
    const auto regular = juce::Font ("Arial", 14.0f, juce::Font::plain).getTypefacePtr();
    const auto bold = juce::Font ("Arial", 14.0f, juce::Font::bold).getTypefacePtr();
    const auto black = juce::Font ("Arial Black", 14.0f, juce::Font::plain).getTypefacePtr();
    const auto sans = juce::Font (14.0f).getTypefacePtr();

    EXPECT_EQ (regular->getName(), "Liberation Sans");
    EXPECT_EQ (regular->getStyle(), "Regular");
    EXPECT_EQ (bold->getName(), "Liberation Sans");
    EXPECT_EQ (bold->getStyle(), "Bold");
    EXPECT_EQ (black->getName(), "Arial Black");
    // A font with no family given resolves to the very same typeface object as regular Arial, not
    // just an equal one.
    EXPECT_EQ (sans.get(), regular.get());

    // any other family is left to the system
    EXPECT_EQ (EmbeddedFonts::typefaceFor (juce::Font ("Courier New", 14.0f, juce::Font::plain)), nullptr);
}

TEST (Fonts, BoldIsWiderThanRegularAndArialBlackIsNarrowedBold)
{
    EmbeddedFonts fonts;
    const juce::String text ("OSCILLATOR A");
    const auto regular = widthOf ("Arial", 20.0f, juce::Font::plain, text);
    const auto bold = widthOf ("Arial", 20.0f, juce::Font::bold, text);
    const auto black = widthOf ("Arial Black", 20.0f, juce::Font::bold, text);
    const auto blackPlain = widthOf ("Arial Black", 20.0f, juce::Font::plain, text);

    // Bold must be at least 3 % wider than regular, so a bold request that fell back to the
    // regular face would fail here.
    EXPECT_GT (bold, regular * 1.03f);
    // Arial Black asked for in bold measures as bold Arial times arialBlackWidth, within a
    // hundredth of a pixel.
    EXPECT_NEAR (black, bold * EmbeddedFonts::arialBlackWidth, 0.01f);
    // Plain and bold Arial Black measure the same, so the bold flag on an Arial Black legend does
    // not change its width.
    EXPECT_FLOAT_EQ (blackPlain, black);   // the heavy face has one weight

    // what is drawn narrows with what is measured
    const auto boldInk = inkWidth (juce::Font ("Arial", 40.0f, juce::Font::bold), "WAVE");
    const auto blackInk = inkWidth (juce::Font ("Arial Black", 40.0f, juce::Font::bold), "WAVE");
    // Bold "WAVE" must cover more than 60 columns, so that the 0.03 tolerance below stays under
    // two columns (0.03 × 60 = 1.8).
    ASSERT_GT (boldInk, 60);
    EXPECT_NEAR ((float) blackInk / (float) boldInk, EmbeddedFonts::arialBlackWidth, 0.03f);
    EXPECT_GT (inkWidth (juce::Font ("Arial", 40.0f, juce::Font::bold), "WAVE"),
               inkWidth (juce::Font ("Arial", 40.0f, juce::Font::plain), "WAVE"));
}

// The panel's tightest legends fit their boxes whole, so none is shortened.
TEST (Fonts, TightPanelLegendsFitTheirBoxes)
{
    EmbeddedFonts fonts;
    struct Legend
    {
        const char* text;
        float height;
        bool bold;
        float boxWidth;
    };
    const Legend legends[] = {
        { "ENVELOPE AMOUNT", 9, true, 79 }, { "SOURCE AMOUNT", 9, true, 67 }, { "INITIAL AMOUNT", 9, true, 69 },
        { "GROUP|BANK|PRGM", 9, true, 95 }, { "AFTERTOUCH", 9, true, 63 },    { "PROGRAM SELECT", 9, true, 79 },
        { "PULSE WIDTH", 9, true, 59 },     { "RESONANCE", 9, true, 59 },     { "FREQUENCY", 9, true, 59 },
        { "DESTINATION", 9, true, 55 },     { "GLIDE RATE", 9, true, 57 },    { "KEYBOARD", 9, true, 41 },
        { "FILT ENV", 9, true, 41 },        { "VELOCITY", 9, true, 41 },      { "LO FREQ", 9, true, 41 },
        { "GLOBALS", 9, true, 43 },         { "RELEASE", 9, true, 43 },       { "FREQ A", 9, true, 34 },
        { "FILTER", 9, true, 34 },          { "OSCILLATOR A", 11, true, 326 },
        { "Sustain/Release", 8, false, 54 }, { "MIDI Channel", 8, false, 43 }, { "Vel Responce", 8, false, 43 },
        { "AT Responce", 8, false, 43 },    { "MIDI Control", 8, false, 43 },  { "Param Xmit", 8, false, 43 },
        { "MIDI SysEx", 8, false, 43 },     { "Pedal Mode", 8, false, 43 },    { "Alt Tuning", 8, false, 43 },
    };
    // Each legend is measured in Arial Black at its own height; a legend wider than its box fails
    // with its text in the message.
    for (const auto& l : legends)
    {
        const auto width = widthOf ("Arial Black", l.height, l.bold ? juce::Font::bold : juce::Font::plain, l.text);
        EXPECT_LE (width, l.boxWidth) << l.text;
    }
}

// The mapping lives as long as an owner does.
TEST (Fonts, TheLastOwnerRemovesTheMapping)
{
    {
        // Owners nest: after the inner one goes, the outer one still keeps the Look installed;
        // after the outer one goes, the default LookAndFeel is no longer a Look.
        EmbeddedFonts first;
        {
            EmbeddedFonts second;
        }
        EXPECT_NE (dynamic_cast<EmbeddedFonts::Look*> (&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
    }
    EXPECT_EQ (dynamic_cast<EmbeddedFonts::Look*> (&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
}
