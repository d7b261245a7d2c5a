/*
 * Draws the library windows' pictures: scroll grips, a two-part text button face, a sheet of
 * window buttons and the program grid's row panel. Each public function passes a cache key, a
 * fixed size and a file-local painter to cachedPicture, so each image is drawn on first request
 * and then shared. None of these pictures takes a scale. The painters build on PictureStyle's
 * fillVertical gradient and bevel helpers.
 */
#include "resources/PanelPictures.h"
#include "resources/PictureCatalog.h"
#include "resources/PictureStyle.h"

using namespace PictureStyle;

// The Preset Manager's pictures: list thumbs, its text buttons, the window
// buttons and the program grid's row panel.
namespace
{
// A scroll thumb: a raised grey grip with three ridges across its middle.
void paintGrip (juce::Graphics& g, int w, int h, float corner)
{
    // Inset by half a pixel so the 1-pixel outline drawn below falls on whole pixels.
    const auto area = juce::Rectangle<float> ((float) w, (float) h).reduced (0.5f);
    fillVertical (g, area, juce::Colour (0xff676b72), juce::Colour (0xff303337), corner);
    bevel (g, area.reduced (0.5f), corner, juce::Colours::white.withAlpha (0.35f), juce::Colours::black.withAlpha (0.4f));
    g.setColour (juce::Colours::black.withAlpha (0.85f));
    g.drawRoundedRectangle (area, corner, 1.0f);

    // Ridges stop at least 3 pixels from each side, or a fifth of the width if that is more. For
    // the 25-wide list thumb that is 5, giving 15-pixel ridges; for the 18-wide grid thumb 18 / 5
    // = 3, giving 12-pixel ridges.
    const auto inset = juce::jmax (3, w / 5);
    for (int i = -1; i <= 1; ++i)
    {
        // Ridges start 4 pixels apart around the middle: for h = 43 at y 16, 20 and 24. Each is a
        // dark line with a light line just under it.
        const auto y = h / 2 + i * 4 - 1;
        g.setColour (juce::Colours::black.withAlpha (0.55f));
        g.fillRect (inset, y, w - 2 * inset, 1);
        g.setColour (juce::Colours::white.withAlpha (0.25f));
        g.fillRect (inset, y + 1, w - 2 * inset, 1);
    }
}

// The text button's face is a body with a rounded left end, continued past its
// right edge, and a separate rounded right end; both shaded alike so they join.
void paintLibButtonPart (juce::Graphics& g, int w, int h, bool rightEnd)
{
    // The face runs 24 pixels past the edge where the two parts meet, so its rounded corners there
    // fall outside the image and the cut is straight.
    constexpr float corner = 8.0f, overlap = 24.0f;
    auto face = juce::Rectangle<float> ((float) w, (float) h).reduced (0.0f, 1.0f);
    // End (w = 10): the face spans x -24 to 9, so only its rounded right end shows. Body (w =
    // 200): it spans 1 to 224, so only the rounded left end and the straight run show. The 1-pixel
    // trim keeps the outer end's outline inside the image.
    face = rightEnd ? face.withLeft (-overlap).withTrimmedRight (1.0f) : face.withTrimmedLeft (1.0f).withRight ((float) w + overlap);

    fillVertical (g, face, juce::Colour (0xff5d6167), juce::Colour (0xff26282b), corner);
    g.setColour (juce::Colours::white.withAlpha (0.08f));
    // A faint sheen over the top 45% of the face.
    g.fillRoundedRectangle (face.withHeight (face.getHeight() * 0.45f).reduced (2.0f, 2.0f), corner - 2.0f);
    bevel (g, face.reduced (1.0f), corner - 1.0f, juce::Colours::white.withAlpha (0.3f), juce::Colours::black.withAlpha (0.4f), 2.0f);
    g.setColour (juce::Colours::black);
    g.drawRoundedRectangle (face.reduced (0.5f), corner, 2.0f);
}

void paintWindowButtons (juce::Graphics& g, int, int)
{
    using namespace PictureLayout;
    // Row 0 holds the normal faces and row 1 the highlighted ones. Only face 2 on row 1 is red.
    for (int row = 0; row < 2; ++row)
        for (int face = 0; face < 3; ++face)
        {
            // Faces are 17 wide on an 18 pitch, so neighbours are one column apart.
            const auto box = juce::Rectangle<float> ((float) (face * windowButtonPitch), (float) (row * windowButtonHeight),
                                                     (float) windowButtonWidth, (float) windowButtonHeight);
            const auto lit = row == 1;
            const auto closing = face == 2 && lit;
            fillVertical (g, box.reduced (0.5f), closing ? juce::Colour (0xffc0392b) : juce::Colour (lit ? 0xff50545a : 0xff2f3236),
                          closing ? juce::Colour (0xff7a1d14) : juce::Colour (lit ? 0xff2e3034 : 0xff1a1b1e), 2.5f);
            g.setColour (juce::Colour (0xff6a6e74));
            g.drawRoundedRectangle (box.reduced (0.5f), 2.5f, 1.0f);

            g.setColour (lit ? juce::Colours::white : juce::Colour (0xffc4c6c9));
            const auto c = box.getCentre();
            // Face 0 gets a bar below the centre, face 1 a square outline and face 2 a cross.
            if (face == 0)
                g.fillRect (juce::Rectangle<float> (c.x - 3.5f, c.y + 2.0f, 7.0f, 1.5f));
            else if (face == 1)
                g.drawRect (juce::Rectangle<float> (c.x - 3.5f, c.y - 3.5f, 7.0f, 7.0f), 1.2f);
            else
            {
                g.drawLine (c.x - 3.5f, c.y - 3.5f, c.x + 3.5f, c.y + 3.5f, 1.6f);
                g.drawLine (c.x - 3.5f, c.y + 3.5f, c.x + 3.5f, c.y - 3.5f, 1.6f);
            }
        }
}

void paintGridRow (juce::Graphics& g, int w, int h)
{
    const auto area = juce::Rectangle<float> ((float) w, (float) h).reduced (1.0f);
    fillVertical (g, area, juce::Colour (0xff878c94), juce::Colour (0xff24262a), 6.0f);
    bevel (g, area, 6.0f, juce::Colours::white.withAlpha (0.6f), juce::Colours::black, 2.0f);
}
} // namespace

juce::Image listThumbPicture()
{
    // Same painter as the grid thumb with a larger corner. The separate key keeps the two images
    // apart in the cache.
    return cachedPicture ("listThumb", 25, 43, [] (juce::Graphics& g, int w, int h) { paintGrip (g, w, h, 4.0f); });
}

juce::Image gridThumbPicture()
{
    return cachedPicture ("gridThumb", 18, 31, [] (juce::Graphics& g, int w, int h) { paintGrip (g, w, h, 3.0f); });
}

juce::Image libButtonPicture (LibButtonPart part)
{
    const auto rightEnd = part == LibButtonPart::end;
    // Any part other than end gets the 200-wide body.
    return cachedPicture (rightEnd ? "libButtonEnd" : "libButtonBody", rightEnd ? 10 : 200, 48,
                          [rightEnd] (juce::Graphics& g, int w, int h) { paintLibButtonPart (g, w, h, rightEnd); });
}

juce::Image windowButtonsPicture()
{
    using namespace PictureLayout;
    // 3 × 18 = 54 columns. The last face ends at 53, so the final column stays empty.
    return cachedPicture ("windowButtons", 3 * windowButtonPitch, 2 * windowButtonHeight, paintWindowButtons);
}

juce::Image gridRowPicture()
{
    return cachedPicture ("gridRow", 240, 62, paintGridRow);
}
