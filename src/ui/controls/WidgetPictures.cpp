/*
 * Draws the controls' pictures in code rather than loading them. Each getter in WidgetPictures
 * hands cachedPicture a key, a size and a painter. The painters share one palette and two helpers:
 * paintSilverSlab for the button face and scroll thumb, and paintLamp for the LED, check and
 * switch lamps. Callers read parts of these pictures at fixed places: PictureButton takes the
 * 2-column caps and plain middle of the 100-wide face, and SwitchLED takes the frames at x 0 and x
 * 15 of the LED strip. Changing a layout here means changing those readers too.
 * widgetPictureEntries lists every picture under a readable name.
 */
#include "ui/controls/WidgetPictures.h"

#include "resources/PictureCatalog.h"
#include "resources/PictureStyle.h"

namespace
{
using juce::Colour;
using juce::Graphics;
using juce::Rectangle;
using PictureStyle::fillVertical;

// The shared palette.
const Colour kPlate { 0xff161616 };
// The light edge drawn around lamp bezels and along the top and left of the corner plates.
const Colour kPlateEdge { 0xff4c4c4c };
const Colour kBorder { 0xff2c2c2c };

// ---- silver faces -----------------------------------------------------------

struct SilverLook
{
    // The three colour stops of the slab's vertical gradient.
    Colour top, middle, bottom;
    double middleAt;    // where the gradient passes through `middle`, 0-1
    float topLight;     // alpha of the white line under the top border
};

// The button face runs lighter at the bottom and places its middle stop lower than the scroll
// thumb.
const SilverLook kButtonSilver { Colour (0xffeaeaea), Colour (0xffc0c0c0), Colour (0xff767676), 0.45, 0.6f };
const SilverLook kThumbSilver { Colour (0xffdcdcdc), Colour (0xffb0b0b0), Colour (0xff5e5e5e), 0.4, 0.5f };

// A silver slab filling w x h: a dark border with one see-through pixel in
// each corner, so it looks rounded, a vertical gradient and a lit top row.
void paintSilverSlab (Graphics& g, int w, int h, const SilverLook& look)
{
    // The two overlapping rectangles cover everything but the four corner pixels.
    g.setColour (kBorder);
    g.fillRect (1, 0, w - 2, h);
    g.fillRect (0, 1, w, h - 2);

    // The gradient runs from row 1 to row h-1, the rows inside the border.
    juce::ColourGradient silver (look.top, 0.0f, 1.0f, look.bottom, 0.0f, (float) h - 1.0f, false);
    silver.addColour (look.middleAt, look.middle);
    g.setGradientFill (silver);
    g.fillRect (1, 1, w - 2, h - 2);

    g.setColour (juce::Colours::white.withAlpha (look.topLight));
    // One row at y 1, inset two columns from each side so it stays clear of the corners.
    g.fillRect (2, 1, w - 4, 1);
}

void paintButtonFace (Graphics& g, int w, int h)
{
    paintSilverSlab (g, w, h, kButtonSilver);

    // Half-strength border colour on the four pixels just inside the corners.
    g.setColour (kBorder.withAlpha (0.5f));   // soften the inner corners
    for (const auto corner : { juce::Point<int> (1, 1), { w - 2, 1 }, { 1, h - 2 }, { w - 2, h - 2 } })
        g.fillRect (corner.x, corner.y, 1, 1);

    g.setColour (juce::Colours::black.withAlpha (0.18f));  // bottom shade
    // A shade one row above the bottom border, as wide as the top light.
    g.fillRect (2, h - 2, w - 4, 1);
}

// ---- lamps ------------------------------------------------------------------------

struct LampLook
{
    Colour centre, edge;
    // Lit lamps add a white highlight over the top 30% of the lens.
    bool glow;     // a lit lamp: bright core and a highlight
    bool sunken;   // pressed: shadow along the top
};

// Each look is a lens centre and edge colour, with glow for the lit looks and sunken for the
// pressed red.
const LampLook kRedOn { Colour (0xffff6a58), Colour (0xffc01a10), true, false };
const LampLook kGreyOff { Colour (0xff9a9a9a), Colour (0xff545454), false, false };
const LampLook kRedPressed { Colour (0xff7a1812), Colour (0xff3c0805), false, true };
const LampLook kBlueOn { Colour (0xffeaf7ff), Colour (0xff7cc4f4), true, false };
const LampLook kBlueOff { Colour (0xff3a4652), Colour (0xff20272e), false, false };

void paintLamp (Graphics& g, Rectangle<float> bezel, Rectangle<float> lens, const LampLook& look)
{
    g.setColour (kPlate);
    // The bezel, a dark plate with a light edge, is drawn under every lamp.
    g.fillRoundedRectangle (bezel, 2.0f);
    g.setColour (kPlateEdge);
    g.drawRoundedRectangle (bezel.reduced (0.5f), 2.0f, 1.0f);

    // A radial gradient from the lens centre to its top-left corner, so the edge colour reaches
    // the lens corners.
    g.setGradientFill (juce::ColourGradient (look.centre, lens.getCentreX(), lens.getCentreY(),
                                             look.edge, lens.getX(), lens.getY(), true));
    g.fillRoundedRectangle (lens, 1.5f);

    if (look.glow)
    {
        g.setColour (juce::Colours::white.withAlpha (0.55f));
        // At least 1 pixel high, so a short lens still gets a highlight; inset 1 pixel at each
        // side.
        g.fillRoundedRectangle (lens.withHeight (juce::jmax (1.0f, lens.getHeight() * 0.3f)).reduced (1.0f, 0.0f), 1.0f);
    }
    if (look.sunken)
    {
        g.setColour (juce::Colours::black.withAlpha (0.6f));
        // A dark top row of the lens, for the pressed look.
        g.fillRect (lens.withHeight (1.0f));
    }
    g.setColour (juce::Colours::black.withAlpha (0.7f));
    // A thin dark outline around the lens, drawn last so it covers the fills.
    g.drawRoundedRectangle (lens, 1.5f, 0.6f);
}

void paintLedStrip (Graphics& g, int, int)
{
    // Each frame is 14 x 9; its lamp fills 13 columns, so the frame at x 15
    // stays inside the 28 columns.
    paintLamp (g, { 0.0f, 0.0f, 13.0f, 9.0f }, { 2.5f, 2.5f, 8.0f, 4.0f }, kBlueOff);
    // The lit frame is drawn second, at x 15.
    paintLamp (g, { 15.0f, 0.0f, 13.0f, 9.0f }, { 17.5f, 2.5f, 8.0f, 4.0f }, kBlueOn);
}

// The check box's lamp, 20 x 11, in one of its looks.
juce::Image checkLamp (const char* key, const LampLook& look)
{
    // A 20 x 11 lens area inset 3 and 2.5 pixels gives a 14 x 6 lens.
    return cachedPicture (key, 20, 11, [&look] (Graphics& g, int w, int h)
                          { paintLamp (g, { 0.0f, 0.0f, (float) w, (float) h }, { 3.0f, 2.5f, (float) w - 6.0f, (float) h - 5.0f }, look); });
}

void paintSwitchStrip (Graphics& g, int, int h)
{
    // Two 20-wide frames on a 40 x 12 picture: grey off at x 0, red on at x 20.
    paintLamp (g, { 0.0f, 0.0f, 20.0f, (float) h }, { 3.0f, 3.0f, 14.0f, (float) h - 6.0f }, kGreyOff);
    paintLamp (g, { 20.0f, 0.0f, 20.0f, (float) h }, { 23.0f, 3.0f, 14.0f, (float) h - 6.0f }, kRedOn);
}

// ---- LCD ------------------------------------------------------------------------

void paintLcd (Graphics& g, int w, int h)
{
    // The plate fills the whole picture first; the display takes only the left 200 of its 238
    // columns.
    g.fillAll (kPlate);
    const Rectangle<float> display (0.0f, 0.0f, 200.0f, (float) h);

    // Bezel: dark metal with a lighter rim.
    const auto bezel = display.reduced (1.0f);
    // The bezel is inset 1 pixel from the display.
    fillVertical (g, bezel, Colour (0xff303030), Colour (0xff121212), 4.0f);
    g.setColour (Colour (0xff6a6a6a));
    g.drawRoundedRectangle (bezel.reduced (0.5f), 4.0f, 1.0f);

    // Glass: deep blue-black with a faint reflection over its upper half.
    const Rectangle<float> glass (6.0f, 5.0f, 188.0f, (float) h - 10.0f);
    // The glass sits 6 pixels in from the sides and 5 from the top and bottom: 188 x 54 on the
    // 64-high picture.
    fillVertical (g, glass, Colour (0xff12222e), Colour (0xff060c12), 2.0f);
    g.setColour (juce::Colours::white.withAlpha (0.05f));
    // The reflection covers the top 42% of the glass, inset 2 pixels at the sides and 1 at top and
    // bottom.
    g.fillRoundedRectangle (glass.withHeight (glass.getHeight() * 0.42f).reduced (2.0f, 1.0f), 2.0f);
    g.setColour (juce::Colours::black);
    g.drawRoundedRectangle (glass, 2.0f, 1.0f);

    // The plate beyond the display, as a flange.
    fillVertical (g, { 200.0f, 0.0f, (float) w - 200.0f, (float) h }, Colour (0xff202020), kPlate);
}

// ---- scroll bar and zoom corner -----------------------------------------------------

void paintScrollPicture (Graphics& g, int w, int h)
{
    // A silver thumb; every inner column holds the same vertical gradient, so
    // columns 5 and 6 stretch into a thumb of any width.
    paintSilverSlab (g, w, h, kThumbSilver);

    // Grip in the middle.
    const int cx = w / 2;
    for (int i = -2; i <= 2; ++i)
    {
        g.setColour (juce::Colours::black.withAlpha (0.45f));
        // The grip leaves 4 rows clear at the top and bottom: 10 rows on the 18-high picture.
        g.fillRect (cx + i * 3, 4, 1, h - 8);
        g.setColour (juce::Colours::white.withAlpha (0.45f));
        g.fillRect (cx + i * 3 + 1, 4, 1, h - 8);
    }
}

void paintGrip (Graphics& g, Rectangle<float> area)
{
    const float cx = area.getCentreX();
    const float cy = area.getCentreY();
    juce::Path arrows;
    // An up arrow above the centre and a down arrow below it, each 7 wide and 4 high, with 1.5
    // pixels between the centre and each base.
    arrows.addTriangle (cx - 3.5f, cy - 1.5f, cx + 3.5f, cy - 1.5f, cx, cy - 5.5f);
    arrows.addTriangle (cx - 3.5f, cy + 1.5f, cx + 3.5f, cy + 1.5f, cx, cy + 5.5f);
    g.setColour (Colour (0xffc8c8c8));
    g.fillPath (arrows);
}

void paintCornerPlate (Graphics& g, int w, int h)
{
    fillVertical (g, { 0.0f, 0.0f, (float) w, (float) h }, Colour (0xff2a2a2a), Colour (0xff101010));
    g.setColour (kPlateEdge);
    // A 1-pixel light edge along the top and left.
    g.fillRect (0, 0, w, 1);
    g.fillRect (0, 0, 1, h);
}

void paintCornerWide (Graphics& g, int w, int h)
{
    paintCornerPlate (g, w, h);
    g.setColour (Colour (0xff3c3c3c));
    // A divider at column 37; the grip is centred in the 12 columns to its right.
    g.fillRect (37, 2, 1, h - 4);
    paintGrip (g, { 38.0f, 0.0f, (float) w - 38.0f, (float) h });
}

void paintCornerSmall (Graphics& g, int w, int h)
{
    paintCornerPlate (g, w, h);
    // The grip is centred on the whole 14 x 14 plate.
    paintGrip (g, { 0.0f, 0.0f, (float) w, (float) h });
}

// ---- global page pictures ---------------------------------------------------------

void paintCloseMark (Graphics& g, int w, int h)
{
    // The circle is inset 1.5 pixels so its 2.5-pixel ring stays inside the picture.
    const auto circle = Rectangle<float> (0.0f, 0.0f, (float) w, (float) h).reduced (1.5f);
    g.setGradientFill (juce::ColourGradient::vertical (Colour (0xff3a3a3a), circle.getY(), Colour (0xff141414), circle.getBottom()));
    g.fillEllipse (circle);
    g.setColour (Colour (0xffa8a8a8));
    g.drawEllipse (circle, 2.5f);

    juce::Path cross;
    // The cross arms run from 33% to 67% of the width: about 9.9 to 20.1 on the 30-pixel picture.
    const float a = (float) w * 0.33f, b = (float) w * 0.67f;
    cross.startNewSubPath (a, a);
    cross.lineTo (b, b);
    cross.startNewSubPath (b, a);
    cross.lineTo (a, b);
    g.setColour (Colour (0xffe6e6e6));
    g.strokePath (cross, juce::PathStrokeType (3.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::rounded));
}

void paintListBox (Graphics& g, int w, int h)
{
    // Darker at the top, lighter at the bottom.
    fillVertical (g, { 0.0f, 0.0f, (float) w, (float) h }, Colour (0xff0a0a0a), Colour (0xff1e1e1e));
    g.setColour (juce::Colours::black.withAlpha (0.6f));   // inner shadow under the top edge
    g.fillRect (1, 1, w - 2, 1);
    g.setColour (Colour (0xff7c7c7c));
    g.drawRect (0, 0, w, h, 1);
}
} // namespace

namespace WidgetPictures
{
juce::Image buttonFace (int faceHeight)
{
    // Only heights 16, 18, 20 and 22 are drawn; any other height gets the 22 face.
    const auto h = faceHeight == 16 || faceHeight == 18 || faceHeight == 20 ? faceHeight : 22;
    // The height is part of the key, so each height is its own picture.
    return cachedPicture ("widget.face" + juce::String (h), 100, h, paintButtonFace);
}

juce::Image faceForButtonHeight (int buttonHeight)
{
    // odd heights round up to the next face
    return buttonFace (juce::jlimit (16, 22, buttonHeight + (buttonHeight & 1)));
}

// 28 x 9: the two lamp frames painted by paintLedStrip, which SwitchLED reads by position.
juce::Image ledStrip() { return cachedPicture ("widget.ledStrip", 28, 9, paintLedStrip); }
// The three check-lamp looks share one size and differ only in the look and the key.
juce::Image lampOn() { return checkLamp ("widget.lampOn", kRedOn); }
juce::Image lampOff() { return checkLamp ("widget.lampOff", kGreyOff); }
juce::Image lampPressed() { return checkLamp ("widget.lampPressed", kRedPressed); }
juce::Image lcdWindow() { return cachedPicture ("widget.lcd", 238, 64, paintLcd); }
juce::Image scrollPicture() { return cachedPicture ("widget.scroll", 153, 18, paintScrollPicture); }
juce::Image cornerWide() { return cachedPicture ("widget.cornerWide", 50, 14, paintCornerWide); }
juce::Image cornerSmall() { return cachedPicture ("widget.cornerSmall", 14, 14, paintCornerSmall); }
juce::Image closeMark() { return cachedPicture ("widget.closeMark", 30, 30, paintCloseMark); }
juce::Image listBox() { return cachedPicture ("widget.listBox", 200, 18, paintListBox); }
juce::Image switchStrip() { return cachedPicture ("widget.switch", 40, 12, paintSwitchStrip); }
}

// The pictures of the drawn controls: buttons, LEDs, lamps, LCD, scroll bars.
std::vector<PictureEntry> widgetPictureEntries()
{
    using namespace WidgetPictures;
    // Each entry pairs a name with a function that returns its picture; the four button faces are
    // listed one by one because buttonFace needs a height.
    return {
        { "button face 16", [] { return buttonFace (16); } },
        { "button face 18", [] { return buttonFace (18); } },
        { "button face 20", [] { return buttonFace (20); } },
        { "button face 22", [] { return buttonFace (22); } },
        { "LED strip", ledStrip },
        { "lamp on", lampOn },
        { "lamp off", lampOff },
        { "lamp pressed", lampPressed },
        { "LCD", lcdWindow },
        { "scroll picture", scrollPicture },
        { "zoom corner", cornerWide },
        { "zoom corner small", cornerSmall },
        { "close mark", closeMark },
        { "list box", listBox },
        { "switch", switchStrip },
    };
}
