#include "resources/PanelPictures.h"
#include "resources/QelResor.h"
#include "resources/ScaledPicture.h"

#include <gtest/gtest.h>

// Pictures drawn for the scale they are shown at: sizes and frame places
// times the scale, each scale its own cached picture.
TEST (PicturesScale, SizesAtAScale)
{
    const struct { const char* name; juce::Image image; int width, height; } cases[] = {
        { "knob strip x2", knobStripPicture (2.0f), 7310, 110 },
        { "knob cap x0.5", knobCapPicture (0, 0.5f), 40, 40 },
        { "switch body x0.5", switchPicture (SwitchLook::body, 0.5f), 26, 35 },
        { "LED sheet x0.5", ledSheetPicture (0.5f), 15, 15 },
        { "digit strip x2", digitStripPicture (2.0f), 48, 698 },
        { "digit field x0.5", digitFieldPicture (0.5f), 80, 40 },
        { "white key x2", keyPicture (false, false, 2.0f), 50, 304 },
        { "black key x1.5", keyPicture (true, true, 1.5f), 24, 150 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (c.image.getWidth(), c.width) << c.name;
        EXPECT_EQ (c.image.getHeight(), c.height) << c.name;
    }
    EXPECT_EQ (knobStripPicture (2.0f).getPixelData(), knobStripPicture (2.0f).getPixelData());
    EXPECT_NE (knobStripPicture (2.0f).getPixelData(), knobStripPicture (1.0f).getPixelData());
    EXPECT_EQ (knobStripPicture (1.0f).getPixelData(), knobStripPicture().getPixelData());

    QelResor pictures;
    EXPECT_EQ (pictures.getKey (false, true, 2.0f).getWidth(), 50);
    EXPECT_EQ (pictures.getKey (true, false, 0.5f).getHeight(), 50);
}

// The part of each cap a knob copies holds the whole collar: no visible
// pixel of the cap lies outside it, so no knob shows a cut edge.
TEST (PicturesScale, KnobCollarsLieInsideThePartThatIsCopied)
{
    const juce::Rectangle<float> copied[] = { { 16, 10, 50, 50 }, { 16, 10, 50, 48 }, { 6, 10, 70, 60 } };
    for (int type = 0; type < 3; ++type)
        for (const auto scale : { 1.0f, 2.0f, 0.5f })
        {
            SCOPED_TRACE (testing::Message() << "cap " << type << " at " << scale);
            const auto cap = knobCapPicture (type, scale);
            const auto inside = ScaledPicture::pixelsOf (copied[type], scale);
            int outside = 0, visible = 0;
            for (int y = 0; y < cap.getHeight(); ++y)
                for (int x = 0; x < cap.getWidth(); ++x)
                    if (cap.getPixelAt (x, y).getAlpha() > 0)
                    {
                        ++visible;
                        if (! inside.contains (x, y))
                            ++outside;
                    }
            EXPECT_EQ (outside, 0);
            EXPECT_GT (visible, (int) (400 * scale * scale));
        }
}

// On a 2x display a knob is the 2x strip's frame copied pixel for pixel,
// not the 1x frame stretched.
TEST (PicturesScale, KnobOnADoubleDensityDisplayIsCopiedWhole)
{
    QelResor pictures;
    pictures.loadKnobImages();
    juce::Image drawn (juce::Image::ARGB, 132, 140, true);
    {
        juce::Graphics g (drawn);
        g.addTransform (juce::AffineTransform::scale (2.0f));
        EXPECT_FLOAT_EQ (ScaledPicture::deviceScale (g), 2.0f);
        pictures.drawKnob (g, 66, 31, -1, 1.0f);
    }

    const auto strip = knobStripPicture (2.0f);
    const auto frame = ScaledPicture::pixelsOf ({ (float) PictureLayout::knobFrameX (31), 0.0f, 56.0f, 56.0f }, 2.0f);
    int compared = 0, differing = 0;
    for (int y = 0; y < strip.getHeight(); ++y)
        for (int x = 0; x < frame.getWidth(); ++x)
        {
            const auto wanted = strip.getPixelAt (frame.getX() + x, y);
            if (wanted.getAlpha() != 255)
                continue;
            ++compared;
            if (drawn.getPixelAt (28 + x, 20 + y) != wanted)
                ++differing;
        }
    EXPECT_GT (compared, 3000);
    EXPECT_EQ (differing, 0);
}
