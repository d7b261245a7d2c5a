#include "resources/Fonts.h"

#include <KorvexFonts.h>

namespace
{
// A typeface drawn from another one, narrowed horizontally: glyph outlines,
// advances and string widths all scale, so measuring and drawing agree.
class NarrowedTypeface : public juce::Typeface
{
public:
    NarrowedTypeface (const juce::String& family, juce::Typeface::Ptr source, float widthFactor)
        : juce::Typeface (family, source->getStyle()), base (std::move (source)), factor (widthFactor)
    {
    }

    float getAscent() const override { return base->getAscent(); }
    float getDescent() const override { return base->getDescent(); }
    float getHeightToPointsFactor() const override { return base->getHeightToPointsFactor(); }

    float getStringWidth (const juce::String& text) override { return base->getStringWidth (text) * factor; }

    void getGlyphPositions (const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& xOffsets) override
    {
        base->getGlyphPositions (text, glyphs, xOffsets);
        for (auto& x : xOffsets)
            x *= factor;
    }

    bool getOutlineForGlyph (int glyphNumber, juce::Path& path) override
    {
        if (! base->getOutlineForGlyph (glyphNumber, path))
            return false;
        path.applyTransform (juce::AffineTransform::scale (factor, 1.0f));
        return true;
    }

private:
    juce::Typeface::Ptr base;
    float factor;
};

// Decoded once and kept until the framework shuts down (not a static: the
// framework's own leak checks run before statics are destroyed). Typefaces are
// immutable and reference counted, so any thread may measure or draw with them.
class EmbeddedFaces : private juce::DeletedAtShutdown
{
public:
    EmbeddedFaces()
        : regular (juce::Typeface::createSystemTypefaceFor (KorvexFonts::LiberationSansRegular_ttf,
                                                            (size_t) KorvexFonts::LiberationSansRegular_ttfSize)),
          bold (juce::Typeface::createSystemTypefaceFor (KorvexFonts::LiberationSansBold_ttf,
                                                         (size_t) KorvexFonts::LiberationSansBold_ttfSize)),
          black (new NarrowedTypeface ("Arial Black", bold, EmbeddedFonts::arialBlackWidth))
    {
    }

    ~EmbeddedFaces() override { clearSingletonInstance(); }

    const juce::Typeface::Ptr regular, bold, black;

    JUCE_DECLARE_SINGLETON (EmbeddedFaces, false)
};

JUCE_IMPLEMENT_SINGLETON (EmbeddedFaces)

const EmbeddedFaces& embeddedFaces()
{
    return *EmbeddedFaces::getInstance();
}
} // namespace

juce::Typeface::Ptr EmbeddedFonts::typefaceFor (const juce::Font& font)
{
    const auto& family = font.getTypefaceName();
    const auto& faces = embeddedFaces();

    if (family == "Arial Black")
        return faces.black;
    if (family == "Arial" || family == juce::Font::getDefaultSansSerifFontName())
        return font.isBold() ? faces.bold : faces.regular;
    return nullptr;
}

EmbeddedFonts::EmbeddedFonts() = default;
EmbeddedFonts::~EmbeddedFonts() = default;

// Typefaces already resolved for a family name are cached by the framework, so
// the cache is emptied whenever the answer changes.
EmbeddedFonts::Look::Look()
{
    juce::LookAndFeel::setDefaultLookAndFeel (this);
    juce::Typeface::clearTypefaceCache();
}

EmbeddedFonts::Look::~Look()
{
    if (&juce::LookAndFeel::getDefaultLookAndFeel() == this)
        juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
    juce::Typeface::clearTypefaceCache();
}

juce::Typeface::Ptr EmbeddedFonts::Look::getTypefaceForFont (const juce::Font& font)
{
    if (auto face = EmbeddedFonts::typefaceFor (font))
        return face;
    return juce::LookAndFeel_V4::getTypefaceForFont (font);
}
