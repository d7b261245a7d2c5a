#include "resources/PanelPictures.h"
#include "resources/QelResor.h"

#include <gtest/gtest.h>

namespace
{
constexpr int controlWidth = 66;   // a panel knob control

juce::Image drawnKnob (const QelResor& pictures, int step, int capType, float scale = 1.0f)
{
    juce::Image image (juce::Image::ARGB, (int) (controlWidth * scale), (int) (70 * scale), true);
    juce::Graphics g (image);
    pictures.drawKnob (g, controlWidth, step, capType, scale);
    return image;
}

// True when every opaque pixel of the strip's frame at frameX appears where
// the knob is drawn (at (14, 10) in a 66-pixel control).
bool showsFrame (const juce::Image& drawn, const juce::Image& strip, int frameX)
{
    const juce::Image::BitmapData source (strip, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData target (drawn, juce::Image::BitmapData::readOnly);
    const auto e = (controlWidth - 38) / 2;
    int compared = 0;
    for (int y = 0; y < strip.getHeight(); ++y)
        for (int x = 0; x < PictureLayout::knobFrameSize; ++x)
        {
            const auto wanted = source.getPixelColour (frameX + x, y);
            if (wanted.getAlpha() != 255)
                continue;
            ++compared;
            if (target.getPixelColour (e + x, 10 + y) != wanted)
                return false;
        }
    return compared > 200;
}
} // namespace

// Which step gives which frame of the strip: 60 px a step, one less after
// each of steps 6, 18, 30, 42 and 54.
TEST (QelResor, KnobStepsSelectTheirFrames)
{
    const std::pair<int, int> stepToFrameX[] = {
        { 0, 0 }, { 6, 360 }, { 7, 419 }, { 18, 1079 }, { 19, 1138 }, { 30, 1798 },
        { 31, 1857 }, { 42, 2517 }, { 43, 2576 }, { 54, 3236 }, { 55, 3295 }, { 60, 3595 },
    };
    for (auto [step, x] : stepToFrameX)
        EXPECT_EQ (PictureLayout::knobFrameX (step), x) << "step " << step;
}

// drawKnob copies exactly that frame, opaque, to (e, 10), e = (width - 38) / 2.
TEST (QelResor, DrawKnobDrawsTheFrameOfItsStep)
{
    QelResor pictures;
    pictures.loadKnobImages();
    const auto& strip = pictures.getKnobStrip();

    for (auto step : { 0, 6, 7, 30, 60 })
    {
        SCOPED_TRACE (step);
        const auto drawn = drawnKnob (pictures, step, -1);
        EXPECT_TRUE (showsFrame (drawn, strip, PictureLayout::knobFrameX (step)));
    }
    // the frames differ, so the comparison above tells them apart
    EXPECT_FALSE (showsFrame (drawnKnob (pictures, 60, -1), strip, PictureLayout::knobFrameX (59)));
    EXPECT_FALSE (showsFrame (drawnKnob (pictures, 7, -1), strip, PictureLayout::knobFrameX (6)));
}

// The cap shows at 187/255 of its own opacity, where neither knob nor shadow lie.
TEST (QelResor, KnobCapIsDrawnAtReducedOpacity)
{
    QelResor pictures;
    pictures.loadKnobImages();
    const auto drawn = drawnKnob (pictures, 30, 0);

    // cap 0: source (16, 10, 50, 50) to (8, 0); this pixel lies on the collar's rim above the knob
    const juce::Point<int> at (32, 11);
    const auto cap = pictures.getKnobCap (0).getPixelAt (at.x - 8 + 16, at.y + 10);
    ASSERT_GT (cap.getAlpha(), 200);
    EXPECT_NEAR (drawn.getPixelAt (at.x, at.y).getAlpha(), cap.getAlpha() * 187 / 255, 2);

    // no cap: nothing there
    EXPECT_EQ (drawnKnob (pictures, 30, 5).getPixelAt (at.x, at.y).getAlpha(), 0);
}

// Two holders share one image of each picture; the keys are there from the
// start, the knob and grid pictures once loaded.
TEST (QelResor, HoldersShareOneImagePerPicture)
{
    QelResor a, b;
    for (auto black : { false, true })
        for (auto held : { false, true })
        {
            ASSERT_TRUE (a.getKey (black, held).isValid());
            EXPECT_EQ (a.getKey (black, held).getPixelData(), b.getKey (black, held).getPixelData());
        }
    EXPECT_NE (a.getKey (false, false).getPixelData(), a.getKey (false, true).getPixelData());
    EXPECT_EQ (a.getKey (false, false).getWidth(), 25);
    EXPECT_EQ (a.getKey (true, true).getHeight(), 100);

    EXPECT_FALSE (a.getKnobStrip().isValid());
    EXPECT_FALSE (a.getGridImage().isValid());
    a.loadKnobImages();
    a.loadGridImage();
    b.loadKnobImages();
    b.loadKnobImages();   // a second call reuses the same pictures
    b.loadGridImage();
    EXPECT_EQ (a.getKnobStrip().getPixelData(), b.getKnobStrip().getPixelData());
    EXPECT_EQ (a.getGridImage().getPixelData(), b.getGridImage().getPixelData());
    for (int cap = 0; cap < 3; ++cap)
        EXPECT_EQ (a.getKnobCap (cap).getPixelData(), b.getKnobCap (cap).getPixelData());
    EXPECT_FALSE (a.getKnobCap (3).isValid());
}

// Without pictures loaded a knob draws only its shadow.
TEST (QelResor, KnobWithoutPicturesDrawsOnlyItsShadow)
{
    QelResor pictures;
    const auto drawn = drawnKnob (pictures, 30, 0);
    EXPECT_EQ (drawn.getPixelAt (16, 12).getAlpha(), 0);                 // knob area, outside the shadow
    EXPECT_EQ (drawn.getPixelAt (36, 32).getAlpha(), 0x88);              // shadow centre
}
