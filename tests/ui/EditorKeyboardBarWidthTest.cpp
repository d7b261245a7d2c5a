// The keyboard bar at every width the editor may take: it spans the editor,
// its keyboard is drawn to its right edge, its scale follows the editor's
// width alone (the same size gives the same bar, whatever came before), and
// at a small scale the key strip stays off the keys.

#include "EditorFrameFixture.h"
#include "SheetOutput.h"
#include "WidgetTestSupport.h"

#include "ui/keyboard/PianoGeometry.h"

#include <functional>

namespace
{
class EditorKeyboardBarWidth : public EditorFrameTest
{
protected:
    void SetUp() override
    {
        skipAboutPage();
        silenceSynth();
    }

    KeyBrd& bar() { return frame().getKeyboardBar(); }

    void resizeTo (int w) { editor->setSize (w, 644); }

    // Everything of the bar that its layout decides.
    struct BarPlace
    {
        juce::Rectangle<int> bounds, pad, strip;
        float scale;
        bool operator== (const BarPlace& o) const
        {
            return bounds == o.bounds && pad == o.pad && strip == o.strip && scale == o.scale;
        }
    };
    BarPlace barPlace() { return { bar().getBounds(), bar().getPad().getBounds(), bar().getKeyStrip().getBounds(), bar().getScale() }; }

    // The brightest pixel of the bar's right-most 40 pixels, across the white
    // keys' lower part (below the black keys), 0 to 1.
    float brightnessAtRightEdge (const juce::Image& snapshot)
    {
        const float s = bar().getScale();
        const int y = (int) (20.0f * s) + (int) (130.0f * s);
        float brightest = 0.0f;
        for (int x = snapshot.getWidth() - 40; x < snapshot.getWidth(); ++x)
            brightest = juce::jmax (brightest, snapshot.getPixelAt (x, y).getBrightness());
        return brightest;
    }
};
} // namespace

// From a stored width of 800 (and of 1000) to each width the editor may take:
// the bar is as wide as the editor, full size from 1000 up, and the keyboard
// reaches its right edge (keys past the five octaves are drawn dimmed).
TEST_F (EditorKeyboardBarWidth, TheBarSpansTheEditorWithKeysToItsRightEdge)
{
    struct Case { int width, height; float scale; };
    const Case cases[] = { { 454, 78, 0.454f }, { 800, 137, 0.8f }, { 1000, 172, 1.0f },
                           { 1200, 172, 1.0f }, { 1400, 172, 1.0f }, { 2426, 172, 1.0f } };
    for (const int storedWidth : { 800, 1000 })
        for (const auto& c : cases)
        {
            SCOPED_TRACE (juce::String (storedWidth) + " to " + juce::String (c.width));
            openEditor (storedWidth, 644, 1000);
            resizeTo (c.width);
            settleLayout();
            EXPECT_EQ (bar().getBounds(), juce::Rectangle<int> (0, 468, c.width, c.height));
            EXPECT_FLOAT_EQ (bar().getScale(), c.scale);
            EXPECT_GE (bar().getPad().getRight(), c.width);

            const auto snapshot = bar().createComponentSnapshot (bar().getLocalBounds(), true, 1.0f);
            EXPECT_GT (brightnessAtRightEdge (snapshot), 0.3f) << "keys, not the black of an empty bar";

            if (storedWidth == 1000)
            {
                EXPECT_TRUE (writePng (editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f),
                                       sheetsFolder().getChildFile ("keyboard_bar_" + juce::String (c.width) + ".png")));
            }

            // Under the bank view too.
            frame().toggleBanksPanel();
            EXPECT_EQ (bar().getWidth(), c.width);
            frame().closeBanksPanel();
            editor.reset();
        }
}

// Whatever sizes and windows came before, a size gives the bar that an
// editor opened at that size has.
TEST_F (EditorKeyboardBarWidth, TheSameSizeGivesTheSameBar)
{
    struct Case
    {
        const char* what;
        int finalWidth;
        std::function<void()> steps;
    };
    const Case cases[] = {
        { "1000 to 700, about page opened and closed", 700,
          [this] { resizeTo (700); frame().toggleAbout (0); frame().closeAbout(); } },
        { "700, bank view opened and closed", 700,
          [this] { resizeTo (700); frame().toggleBanksPanel(); frame().closeBanksPanel(); } },
        { "800, 1200, 1400, 1200", 1200, [this] { for (int w : { 800, 1200, 1400, 1200 }) resizeTo (w); } },
        { "2426, 454, 1000", 1000, [this] { for (int w : { 2426, 454, 1000 }) resizeTo (w); } },
        { "454, 600, 500", 500, [this] { for (int w : { 454, 600, 500 }) resizeTo (w); } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        openEditor (c.finalWidth, 644, 1000);
        settleLayout();
        const auto fresh = barPlace();
        editor.reset();

        openEditor (1000, 644, 1000);
        c.steps();
        settleLayout();
        EXPECT_EQ (barPlace(), fresh);
        EXPECT_EQ (bar().getWidth(), c.finalWidth);
        editor.reset();
    }
}

// At half scale the key strip shrinks with the bar and stays above the keys,
// so a press on the keys' top edge plays (here on MIDI channel 5) instead of
// dragging the bar.
TEST_F (EditorKeyboardBarWidth, AtHalfScaleThePressOnTheKeysTopEdgePlays)
{
    hub().setMidiChannel (5);
    hub().setSettingsByte (SettingsBlock::kBaseNote, 48);
    hub().setSettingsByte (SettingsBlock::kVelocity, 100);
    openEditor (500, 644, 1000);
    settleLayout();
    ASSERT_FLOAT_EQ (bar().getScale(), 0.5f);
    sentNotes();

    auto& pad = bar().getPad();
    auto& strip = bar().getKeyStrip();
    EXPECT_LE (strip.getBottom(), pad.getY());

    // Where the strip lay at full size, over the keys' top edge.
    const juce::Point<int> point (450, pad.getY() + 2);
    auto* under = bar().getComponentAt (point);
    ASSERT_EQ (under, &pad.getOverlay());
    const auto inOverlay = under->getLocalPoint (&bar(), point);
    under->mouseDown (mouseAt (*under, inOverlay.x, inOverlay.y));
    under->mouseUp (mouseAt (*under, inOverlay.x, inOverlay.y));

    const int key = PianoGeometry::keyIndexAt (pad.getLayout(), inOverlay.x, inOverlay.y);
    ASSERT_GE (key, 0);
    const auto note = (juce::uint8) (48 + key);
    EXPECT_EQ (sentNotes(), std::vector<Bytes> ({ { 0x94, note, 100 }, { 0x84, note, 0 } }));
    EXPECT_EQ (bar().getY(), 24 + 344 + 100) << "the bar did not move";

    // The strip itself still drags the bar.
    const auto y = bar().getY();
    strip.mouseDown (mouseAt (strip, 5, 3));
    strip.mouseDrag (mouseAt (strip, 5, 3 - 200));
    EXPECT_EQ (bar().getY(), y - 200);
    strip.mouseUp (mouseAt (strip, 5, 3 - 200));
}
