/*
 * Checks the picture catalogue returned by allPictures. Every entry must yield a valid image with
 * at least one non-transparent pixel and pixel data of its own, and must have an exact expected
 * size. The frame strips must also be long enough to hold their last frame. Repeated requests must
 * return the cached image, and the about pictures must stay dark inside the version box.
 */
#include "resources/PanelPictures.h"
#include "resources/PictureCatalog.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace
{
// Scans row by row and returns at the first pixel with nonzero alpha. A fully transparent image
// costs a full scan and returns false, and so does an image with no pixels.
bool hasVisiblePixel (const juce::Image& image)
{
    const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (data.getPixelColour (x, y).getAlpha() > 0)
                return true;
    return false;
}
} // namespace

// Every picture of the catalogue (the widget pictures too) exists, with
// something drawn in it, and is its own picture.
TEST (PicturesCatalog, EveryPictureExistsAndIsItsOwn)
{
    // Pixel-data pointers identify images: if two entries return the same underlying data, insert
    // reports a duplicate.
    std::set<juce::ImagePixelData*> seen;
    for (const auto& entry : allPictures())
    {
        SCOPED_TRACE (entry.name);
        const auto image = entry.get();
        // ASSERT ends this test at the first invalid image, so the later checks never read its
        // pixels.
        ASSERT_TRUE (image.isValid());
        EXPECT_TRUE (hasVisiblePixel (image));
        EXPECT_TRUE (seen.insert (image.getPixelData()).second) << "shares its image with another picture";
    }
}

// Every picture at the size the screens draw it at.
TEST (PicturesCatalog, EveryPictureHasTheSizeTheScreensDrawItAt)
{
    // Keyed by entry name. Comparing whole maps also fails when the catalogue gains or loses a
    // name, not only when a size differs.
    const std::map<std::string, std::pair<int, int>> expected {
        { "knob strip", { 3655, 55 } },     { "knob cap 0", { 80, 80 } },          { "knob cap 1", { 80, 80 } },
        { "knob cap 2", { 80, 80 } },       { "envelope grid", { 202, 76 } },      { "switch body", { 52, 70 } },
        { "red button", { 52, 70 } },       { "grey button", { 52, 70 } },         { "LED sheet", { 30, 30 } },
        { "digit strip", { 24, 349 } },     { "digit field", { 160, 79 } },        { "white key up", { 25, 152 } },
        { "white key down", { 25, 152 } },  { "black key up", { 16, 100 } },       { "black key down", { 16, 100 } },
        { "wheel well", { 81, 206 } },      { "wheel strip", { 1891, 200 } },      { "octave strip", { 269, 18 } },
        { "velocity box", { 27, 13 } },     { "tool bar", { 2180, 184 } },         { "Prophet-5 plate", { 300, 60 } },
        { "Prophet-10 plate", { 300, 60 } }, { "computer keys", { 375, 107 } },    { "Prophet-5 about", { 512, 400 } },
        { "Prophet-10 about", { 512, 400 } }, { "list thumb", { 25, 43 } },        { "library button body", { 200, 48 } },
        { "library button end", { 10, 48 } }, { "window buttons", { 54, 30 } },    { "grid row", { 240, 62 } },
        { "grid thumb", { 18, 31 } },

        { "button face 16", { 100, 16 } },  { "button face 18", { 100, 18 } },     { "button face 20", { 100, 20 } },
        { "button face 22", { 100, 22 } },  { "LED strip", { 28, 9 } },            { "lamp on", { 20, 11 } },
        { "lamp off", { 20, 11 } },         { "lamp pressed", { 20, 11 } },        { "LCD", { 238, 64 } },
        { "scroll picture", { 153, 18 } },  { "zoom corner", { 50, 14 } },         { "zoom corner small", { 14, 14 } },
        { "close mark", { 30, 30 } },       { "list box", { 200, 18 } },           { "switch", { 40, 12 } },
    };

    std::map<std::string, std::pair<int, int>> actual;
    for (const auto& entry : allPictures())
    {
        const auto image = entry.get();
        // A name repeated in the catalogue would overwrite the earlier entry's size here.
        actual[entry.name] = { image.getWidth(), image.getHeight() };
    }
    EXPECT_EQ (actual, expected);
}

// The wheel strip holds its last frame whole; the digit strip its last digit.
TEST (PicturesCatalog, StripsHoldTheirLastFrame)
{
    using namespace PictureLayout;
    // The last frame starts at (frames - 1) times the pitch and runs one frame width further, so
    // the strip must be at least that wide.
    EXPECT_GE (wheelStripPicture().getWidth(), (wheelFrames - 1) * wheelFramePitch + wheelFrameWidth);
    // The last digit, index 9, starts at nine pitches plus a one-pixel offset and runs one digit
    // height.
    EXPECT_GE (digitStripPicture().getHeight(), 9 * digitPitch + 1 + digitHeight);
    // knobFrameX gives the left edge of a step's frame. Adding the size minus one reaches the last
    // column of the final step's frame.
    EXPECT_GE (knobStripPicture().getWidth(), knobFrameX (knobSteps - 1) + knobFrameSize - 1);
}

// A picture is drawn once: asking again gives the same image, not a copy.
TEST (PicturesCatalog, PicturesAreSharedThroughTheCache)
{
    // The test compares pixel-data pointers rather than pixels, which shows that the two calls
    // return one shared image.
    EXPECT_EQ (toolBarPicture().getPixelData(), toolBarPicture().getPixelData());
    EXPECT_EQ (modelPlatePicture (0).getPixelData(), modelPlatePicture (0).getPixelData());
    EXPECT_EQ (modelPlatePicture (1).getPixelData(), modelPlatePicture (1).getPixelData());
    // Model index 7 yields the very same image as model 1.
    EXPECT_EQ (modelPlatePicture (7).getPixelData(), modelPlatePicture (1).getPixelData());
    EXPECT_EQ (aboutPicture (0).getPixelData(), aboutPicture (0).getPixelData());
    EXPECT_EQ (aboutPicture (1).getPixelData(), aboutPicture (1).getPixelData());
}

// The about pictures leave the version line's box plain, so the text reads.
TEST (PicturesCatalog, AboutPicturesKeepTheVersionBoxClear)
{
    for (auto model : { 0, 1 })
    {
        const auto image = aboutPicture (model);
        // The box is in the about picture's own coordinates.
        const auto box = PictureLayout::aboutVersionBox;
        const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
        for (int y = box.getY(); y < box.getBottom(); ++y)
            for (int x = box.getX(); x < box.getRight(); ++x)
                ASSERT_LT (data.getPixelColour (x, y).getBrightness(), 0.3f) << "model " << model << " at " << x << ", " << y;
    }
}
