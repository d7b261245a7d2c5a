#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Every text of the program is drawn as juce::Font ("Arial", ...) or
// juce::Font ("Arial Black", ...). Those typefaces are not on every machine and
// the framework matches family names exactly, so both names are served from
// the embedded Liberation Sans faces (metrically equal to Arial):
//   "Arial"            Regular, or Bold for a bold font
//   "Arial Black"      Bold, narrowed to arialBlackWidth (any style)
//   default sans-serif like "Arial"
// so that text looks the same everywhere and bold stays bold.
//
// The framework asks the default look for the typeface of each font name;
// EmbeddedFonts puts a look that answers with the faces above in place.
class EmbeddedFonts
{
public:
    // Horizontal scale of "Arial Black": wide enough to read as the heavy face,
    // narrow enough that the panel's tightest legends are not shortened.
    static constexpr float arialBlackWidth = 0.88f;

    // The first owner installs the mapping, the last one removes it. The
    // processor owns one for its life; tests that measure text own one too.
    EmbeddedFonts();
    ~EmbeddedFonts();

    // The embedded face serving a font, or null when its family is not one of
    // ours. The one mapping: a look that replaces the default look should
    // answer getTypefaceForFont with this first.
    static juce::Typeface::Ptr typefaceFor (const juce::Font& font);

    class Look;

private:
    juce::SharedResourcePointer<Look> look;

    JUCE_DECLARE_NON_COPYABLE (EmbeddedFonts)
};

// The default look while fonts are installed: the framework's own look with
// the embedded faces.
class EmbeddedFonts::Look : public juce::LookAndFeel_V4
{
public:
    Look();
    ~Look() override;

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;
};
