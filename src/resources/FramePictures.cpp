/*
 * Paints the frame's pictures: the brushed-metal bar background, a model plate, the computer-key
 * chart and the about picture. Each public function hands a name, a size and a paint routine to
 * cachedPicture. The model number is folded to 0 or 1 first, so each picture comes in at most two
 * forms. The about picture draws the whole instrument from seeded random generators, so every
 * paint of one model yields the same image.
 */
#include "resources/PanelPictures.h"
#include "resources/PictureCatalog.h"
#include "resources/PictureStyle.h"
#include "synth/ComputerKeyMap.h"

using namespace PictureStyle;

// The frame's pictures: the bars' background, the model plates, the
// computer-key picture of the MIDI setup page and the about pictures.
const PictureLayout::ComputerKey PictureLayout::computerKeys[PictureLayout::computerKeyCount] = {
    { 2, 75, 'Z' },    { 17, 42, 'S' },  { 33, 75, 'X' },  { 48, 42, 'D' },  { 64, 75, 'C' },  { 95, 75, 'V' },
    { 110, 42, 'G' },  { 126, 75, 'B' }, { 141, 42, 'H' }, { 157, 75, 'N' }, { 172, 42, 'J' }, { 188, 75, 'M' },
    { 252, 42, 'U' },  { 283, 42, 'I' }, { 314, 42, 'O' }, { 345, 42, 'P' },
};

namespace
{
const char* modelName (int model)
{
    // Any model other than 0 is named as the ten-voice one.
    return model == 0 ? "PROPHET-5" : "PROPHET-10";
}

// Dark brushed metal; the bars stretch it to any size, so it has no feature
// that would need to line up with anything, only a lit top edge.
void paintToolBar (juce::Graphics& g, int w, int h)
{
    const auto area = juce::Rectangle<float> ((float) w, (float) h);
    fillVertical (g, area, juce::Colour (0xff3c3f44), juce::Colour (0xff17181b));
    brushMarks (g, { 0, 0, w, h }, 2180, 0.022f);
    g.setColour (juce::Colour (0xff65696f));
    // Two light rows along the top give the lit edge, and one near-black row marks the bottom.
    g.fillRect (0, 0, w, 1);
    g.setColour (juce::Colour (0xff4a4d52));
    g.fillRect (0, 1, w, 1);
    g.setColour (juce::Colour (0xff0c0c0d));
    g.fillRect (0, h - 1, w, 1);
}

void paintPlate (juce::Graphics& g, int w, int h, int model)
{
    // Inset by 1 px so the outline stroked at 0.5 px outside still lands inside the picture: at
    // 300 × 60 the plate spans 1 to 299, and the 1 px stroke centred at 0.5 and 299.5 covers
    // columns 0 to 300.
    const auto plate = juce::Rectangle<float> ((float) w, (float) h).reduced (1.0f);
    fillVertical (g, plate, juce::Colour (0xffeceef1), juce::Colour (0xffa3a8ae), 5.0f);
    {
        // The clip keeps the brush marks inside the rounded outline, and the saved state restores
        // the full area before the bevel and outline are drawn.
        juce::Graphics::ScopedSaveState clip (g);
        juce::Path outline;
        outline.addRoundedRectangle (plate, 5.0f);
        g.reduceClipRegion (outline);
        brushMarks (g, plate.toNearestInt(), 300 + model, 0.05f);
    }
    bevel (g, plate, 5.0f, juce::Colours::white, juce::Colours::black.withAlpha (0.45f), 1.5f);
    g.setColour (juce::Colours::black.withAlpha (0.75f));
    g.drawRoundedRectangle (plate.expanded (0.5f), 5.5f, 1.0f);

    // The screws sit 12 px in from each end, centred in height; at 300 × 60 that is (12, 30) and
    // (288, 30).
    screw (g, { 12.0f, (float) h * 0.5f }, 4.0f, 0.6f);
    screw (g, { (float) w - 12.0f, (float) h * 0.5f }, 4.0f, 2.1f);

    const auto lettering = juce::Colour (0xff141414), engraved = juce::Colours::white.withAlpha (0.6f);
    // The text boxes leave 24 px at each side, clear of the screws, whose heads reach only 16 px
    // in.
    stampedText (g, modelName (model), { 24.0f, 5.0f, (float) w - 48.0f, 36.0f }, font ("Arial Black", 31.0f, true), lettering, engraved);
    stampedText (g, "P R O G R A M M A B L E   P O L Y P H O N I C   S Y N T H E S I Z E R", { 24.0f, 39.0f, (float) w - 48.0f, 12.0f },
                 font ("Arial", 7.5f, true), lettering.withAlpha (0.85f), engraved);
}

// The chart is laid out in fixed pixel positions, so the picture's size is not used.
void paintComputerKeys (juce::Graphics& g, int, int)
{
    g.setFont (font ("Arial", 14.0f));
    g.setColour (juce::Colours::white);
    g.drawText ("Computer Key Assignment (Shift+):", juce::Rectangle<int> (2, 0, 300, 22), juce::Justification::centredLeft, false);

    const auto small = font ("Arial", 12.0f);
    for (const auto& k : PictureLayout::computerKeys)
    {
        const juce::Rectangle<int> box (k.x, k.y, PictureLayout::computerKeyBoxWidth, PictureLayout::computerKeyBoxHeight);
        fillVertical (g, box.toFloat(), juce::Colour (0xff898989), juce::Colour (0xff717171));
        g.setColour (juce::Colours::white);
        g.drawRect (box, 1);

        g.setFont (small);
        g.setColour (juce::Colours::black);
        g.drawText (juce::String::charToString (k.key), juce::Rectangle<int> (box.getX(), box.getY() + 2, box.getWidth(), 12),
                    juce::Justification::centred, false);
        g.setColour (juce::Colours::white);
        // Keys with no player action get an empty second line.
        const auto* action = ComputerKeyMap::findPlayerKey (k.key);
        g.drawText (action != nullptr ? action->label : "", juce::Rectangle<int> (box.getX(), box.getY() + 16, box.getWidth(), 12),
                    juce::Justification::centred, false);
    }
}

// The instrument seen from above: wooden end cheeks, the panel with rows of
// knobs and switches, a voice LED per voice, and the keyboard.
void paintInstrument (juce::Graphics& g, juce::Rectangle<float> area, int voices)
{
    const auto cheek = 22.0f;
    for (auto side : { area.withWidth (cheek), area.withTrimmedLeft (area.getWidth() - cheek) })
    {
        fillVertical (g, side, juce::Colour (0xff7a4a28), juce::Colour (0xff3a2011), 3.0f);
        // The seed mixes the voice count with the cheek's x position, so the two cheeks differ
        // while each model's grain repeats exactly on every paint.
        juce::Random grain (voices * 7 + (int) side.getX());
        for (int i = 0; i < 14; ++i)
        {
            g.setColour (juce::Colour (0xff2a1508).withAlpha (0.25f + 0.3f * grain.nextFloat()));
            const auto x = side.getX() + 2.0f + grain.nextFloat() * (cheek - 4.0f);
            g.drawLine (x, side.getY() + 2.0f, x + grain.nextFloat() * 3.0f - 1.5f, side.getBottom() - 2.0f, 0.8f);
        }
    }

    const auto body = area.reduced (cheek, 0.0f);
    // The panel takes the top 60% of the body, and the keyboard takes what is left below a 6 px
    // strip.
    const auto panel = body.withHeight (area.getHeight() * 0.6f);
    g.setColour (Palette::panel);
    g.fillRect (panel);
    g.setColour (juce::Colour (0xff3a3c40));
    g.drawRect (panel, 1.0f);

    // two rows of knobs in outlined sections, switches with LEDs between them
    const auto rowY = [&panel] (int row) { return panel.getY() + panel.getHeight() * (row == 0 ? 0.3f : 0.72f); };
    // The sections hold 3 + 4 + 3 + 5 = 15 positions. One unit is the panel width less 10 px
    // margins at each side and three 8 px gaps, divided by 15. For the 512-wide about picture the
    // body is 436 px, so a unit is (436 − 20 − 24) / 15 ≈ 26.1 px.
    const int sections[] = { 3, 4, 3, 5 };
    auto x = panel.getX() + 10.0f;
    const auto unit = (panel.getWidth() - 20.0f - 3.0f * 8.0f) / 15.0f;
    // Seeded with the voice count, so the knob angles and LED states are the same on every paint
    // of a model.
    juce::Random turns (voices);
    for (auto count : sections)
    {
        const auto width = unit * (float) count;
        for (int row = 0; row < 2; ++row)
        {
            g.setColour (juce::Colour (0xff9a9a9a));
            g.drawRoundedRectangle ({ x, rowY (row) - 20.0f, width, 40.0f }, 4.0f, 1.0f);
            for (int i = 0; i < count; ++i)
            {
                const auto cx = x + unit * ((float) i + 0.5f);
                // Every third position is a switch, and the pattern shifts by one between rows; in
                // a three-wide section row 0 has its switch last and row 1 in the middle.
                if ((i + row) % 3 == 2)
                {
                    buttonCap (g, juce::Rectangle<float> (9.0f, 13.0f).withCentre ({ cx, rowY (row) }), 1.5f,
                               juce::Colour (0xff55595f), juce::Colour (0xff2a2c30));
                    led (g, { cx, rowY (row) - 3.0f }, 1.6f, Palette::red, turns.nextBool());
                }
                else
                {
                    // Knob turns are spread evenly between −2.25 and 2.25.
                    knob (g, { cx, rowY (row) }, 8.0f, (turns.nextFloat() - 0.5f) * 4.5f);
                }
            }
        }
        x += width + 8.0f;
    }

    // the voice LEDs along the top edge
    for (int v = 0; v < voices; ++v)
        led (g, { panel.getX() + 16.0f + 9.0f * (float) v, panel.getY() + 8.0f }, 2.0f, Palette::red, true);

    // the keyboard: five octaves and a top C
    const auto keys = body.withTrimmedTop (panel.getHeight() + 6.0f);
    g.setColour (Palette::ink);
    g.fillRect (body.withTop (panel.getBottom()).withHeight (6.0f));
    // 36 white keys: five octaves of seven and the top C.
    constexpr int whiteKeys = 36;
    const auto keyWidth = keys.getWidth() / (float) whiteKeys;
    for (int i = 0; i < whiteKeys; ++i)
    {
        const auto key = juce::Rectangle<float> (keys.getX() + keyWidth * (float) i, keys.getY(), keyWidth - 1.0f, keys.getHeight());
        fillVertical (g, key, juce::Colour (0xfff4f2ec), juce::Colour (0xffcdcac2), 1.0f);
    }
    // The pattern starts at C: black keys follow C, D, F, G and A. The loop stops one short, so no
    // black key follows the top C.
    static constexpr bool blackAfter[7] = { true, true, false, true, true, true, false };
    for (int i = 0; i < whiteKeys - 1; ++i)
        if (blackAfter[i % 7])
        {
            // Each black key is 0.6 of a white key wide and starts at 0.7, spanning 0.7 to 1.3, so
            // it is centred on the boundary with the next white key.
            const auto key = juce::Rectangle<float> (keyWidth * 0.6f, keys.getHeight() * 0.6f)
                                 .withPosition (keys.getX() + keyWidth * ((float) i + 0.7f), keys.getY());
            fillVertical (g, key, juce::Colour (0xff3a3b3f), juce::Colour (0xff111113), 1.0f);
        }
    // An 8 px fade from 45% black darkens the key tops under the panel's edge.
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colours::black.withAlpha (0.45f), keys.getY(),
                                                       juce::Colours::black.withAlpha (0.0f), keys.getY() + 8.0f));
    g.fillRect (keys.withHeight (8.0f));
}

void paintAbout (juce::Graphics& g, int w, int h, int model)
{
    const auto area = juce::Rectangle<float> ((float) w, (float) h);
    fillVertical (g, area, juce::Colour (0xff24272b), juce::Colour (0xff0e0f11), 8.0f);
    {
        juce::Graphics::ScopedSaveState clip (g);
        // The 2 px inset keeps the brush marks off the outer border that the bevel draws.
        g.reduceClipRegion (area.reduced (2.0f).toNearestInt());
        brushMarks (g, area.toNearestInt(), 512 + model, 0.02f);
    }
    bevel (g, area, 8.0f, juce::Colour (0xff75797f), juce::Colours::black, 2.0f);

    knob (g, { 122.0f, 82.0f }, 50.0f, 0.75f);

    // The model name and subtitle take their x position and width from the version box, and the
    // subtitle sits 4 px below its bottom.
    const auto& version = PictureLayout::aboutVersionBox;
    const auto silver = juce::Colour (0xffe4e6e9), shade = juce::Colours::black;
    stampedText (g, modelName (model), { (float) version.getX(), 26.0f, (float) version.getWidth(), 54.0f },
                 font ("Arial Black", 40.0f, true), silver, shade, juce::Justification::centredLeft);
    stampedText (g, "Editor  /  Librarian  /  Remote", { (float) version.getX(), (float) version.getBottom() + 4.0f, (float) version.getWidth(), 16.0f },
                 font ("Arial", 12.0f), juce::Colour (0xff9ea3a9), shade, juce::Justification::centredLeft);

    g.setColour (juce::Colour (0xff3c3f44));
    g.fillRect (16, 152, w - 32, 1);
    g.setColour (juce::Colours::black);
    g.fillRect (16, 153, w - 32, 1);

    // At 512 × 400 the instrument fills (16, 168, 480, 216) below the divider. Model 0 gets five
    // voice LEDs, every other model ten.
    paintInstrument (g, { 16.0f, 168.0f, (float) w - 32.0f, (float) h - 184.0f }, model == 0 ? 5 : 10);
}
} // namespace

juce::Image toolBarPicture()
{
    return cachedPicture ("toolBar", 2180, 184, paintToolBar);
}

juce::Image modelPlatePicture (int model)
{
    // Every nonzero model maps to 1, so only "plate5" and "plate10" are ever named.
    const auto m = model == 0 ? 0 : 1;
    return cachedPicture ("plate" + juce::String (m == 0 ? 5 : 10), 300, 60,
                          [m] (juce::Graphics& g, int w, int h) { paintPlate (g, w, h, m); });
}

juce::Image computerKeyPicture()
{
    return cachedPicture ("computerKeys", 375, 107, paintComputerKeys);
}

juce::Image aboutPicture (int model)
{
    const auto m = model == 0 ? 0 : 1;
    // As with the plates, only "about5" and "about10" are ever named.
    return cachedPicture ("about" + juce::String (m == 0 ? 5 : 10), 512, 400,
                          [m] (juce::Graphics& g, int w, int h) { paintAbout (g, w, h, m); });
}
