/*
 * Produces PNG sheets of the catalogue's pictures for visual inspection: a contact sheet with
 * every picture in labelled rows, one file per picture, and a composite sheet at three zooms. The
 * composite draws the pictures the way the panel, the keyboard and the window frame use them.
 * pictureSheet computes every placement first and then sizes its image from the final row.
 * inUseSheet stacks three painters into bands by moving the origin and clipping. The only checks
 * are that each write succeeds and that the contact sheet file exists afterwards.
 */
#include "SheetOutput.h"

#include "resources/Fonts.h"
#include "resources/PanelPictures.h"
#include "resources/PictureCatalog.h"
#include "resources/QelResor.h"

#include <gtest/gtest.h>

// Sheets for a person to look at: every picture side by side, each picture on
// its own, and the panel's pictures put together the way the screens use them,
// written to the sheets folder.
namespace
{
// Used only by the contact sheet; the in-use painters fill their own backgrounds.
const juce::Colour sheetBackground { 0xff3b3d40 };

// All pictures at their own size, in rows; one wider than a row is cut into
// slices placed one under the other.
juce::Image pictureSheet (const std::vector<PictureEntry>& entries)
{
    // No slice is wider than rowWidth, and each picture sits below a label band labelHeight tall.
    constexpr int rowWidth = 1240, margin = 12, labelHeight = 16;
    struct Placed
    {
        const PictureEntry* entry;
        juce::Image image;
        // sliceX is where the slice starts in the source image, x and y place it on the sheet, and
        // width is the slice's own width.
        int sliceX, x, y, width;
    };
    std::vector<Placed> placed;
    int x = margin, y = margin, rowHeight = 0;
    for (const auto& entry : entries)
    {
        const auto image = entry.get();
        // A picture wider than a row becomes several slices. The 3655-wide knob strip yields
        // slices at 0, 1240 and 2480, the last one 1175 wide.
        for (int sliceX = 0; sliceX < image.getWidth(); sliceX += rowWidth)
        {
            const auto width = juce::jmin (rowWidth, image.getWidth() - sliceX);
            // Wraps to a new row when the slice would pass the right margin. A slice at the start
            // of a row always fits, since x is then margin and width is at most rowWidth.
            if (x + width > rowWidth + margin)
            {
                x = margin;
                // The next row starts below the tallest picture of this row, plus its label and a
                // margin.
                y += rowHeight + labelHeight + margin;
                rowHeight = 0;
            }
            placed.push_back ({ &entry, image, sliceX, x, y, width });
            // Each slot is at least 90 wide, so a narrow picture still leaves room for its label.
            x += juce::jmax (width, 90) + margin;
            // Uses the whole picture's height, which is the same for every slice of it.
            rowHeight = juce::jmax (rowHeight, image.getHeight());
        }
    }

    // The height is known only once placement ends: the last row's y plus its height, label and
    // margin. With no entries the sheet is 12 + 16 + 12 = 40 pixels tall.
    juce::Image sheet (juce::Image::ARGB, rowWidth + 2 * margin, y + rowHeight + labelHeight + margin, true);
    juce::Graphics g (sheet);
    g.fillAll (sheetBackground);
    g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
    for (const auto& p : placed)
    {
        g.setColour (juce::Colour (0xffd0d0d0));
        // Continuation slices get the suffix, so a cut picture can be matched with its first
        // slice.
        g.drawText (juce::String (p.entry->name) + (p.sliceX > 0 ? " (cont.)" : ""), p.x, p.y, juce::jmax (p.width, 90), labelHeight,
                    juce::Justification::centredLeft, true);
        // Copies source columns sliceX to sliceX + width at 1:1 into the slot below the label.
        g.drawImage (p.image, p.x, p.y + labelHeight, p.width, p.image.getHeight(), p.sliceX, 0, p.width, p.image.getHeight());
    }
    return sheet;
}

// --- the pictures in use -------------------------------------------------------

void knobScale (juce::Graphics& g, int controlX, int controlY)
{
    // Offsets of the scale numbers 0 to 10 around a knob, measured from a point 28 left of and 42
    // above the control's origin.
    static constexpr int places[11][2] = { { 40, 90 }, { 29, 79 }, { 25, 64 }, { 29, 49 }, { 40, 37 }, { 55, 34 },
                                           { 71, 38 }, { 81, 49 }, { 85, 64 }, { 81, 79 }, { 70, 90 } };
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial Black", 11.0f, juce::Font::bold));
    for (int i = 0; i < 11; ++i)
        g.drawText (juce::String (i), controlX - 28 + places[i][0], controlY - 42 + places[i][1], 11, 16, juce::Justification::centred, true);
}

// Draws the black outline and the two shadow strips, then the body scaled into width by 35. The
// source is 70 tall, so the body draws at half size, and sourceX and sourceWidth can select one
// half for a split switch.
void switchAt (juce::Graphics& g, int x, int y, int width, int sourceX, int sourceWidth, const juce::Image& body)
{
    g.setColour (juce::Colours::black);
    g.drawRect (juce::Rectangle<float> ((float) x - 1.0f, (float) y - 1.0f, 28.0f, 37.0f), 1.4f);
    g.fillRoundedRectangle ((float) x + 1.0f, (float) y + 32.0f, 28.0f, 6.0f, 4.0f);
    g.fillRoundedRectangle ((float) x + 23.0f, (float) y + 1.0f, 6.0f, 37.0f, 4.0f);
    g.drawImage (body, x, y, width, 35, sourceX, 0, sourceWidth, 70);
}

void ledAt (juce::Graphics& g, float x, float y, int row, bool lit)
{
    // Treats the LED sheet as 15-pixel cells: source column 0 is unlit, column 15 is lit, and row
    // picks the cell row. Each cell is drawn at 7 by 7.
    g.drawImage (ledSheetPicture(), (int) x, (int) y, 7, 7, lit ? 15 : 0, row * 15, 15, 15);
}

// Paints one oscillator section: a rounded frame whose top edge is broken behind the title, five
// knobs, six switches, a three-digit program display and an envelope outline.
void paintPanelInUse (juce::Graphics& g, const QelResor& pictures)
{
    g.fillAll (juce::Colour (0xff202124));
    g.setColour (juce::Colour (0xffbbbbbb));
    g.drawRoundedRectangle (10.0f, 31.0f, 420.0f, 88.0f, 10.0f, 2.0f);
    g.setColour (juce::Colour (0xff202124));
    // Covers the frame's top edge behind the title, so the text sits in a gap.
    g.fillRect (150, 24, 120, 10);
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial Black", 11.0f, juce::Font::bold));
    g.drawText ("OSCILLATOR A", 10, 22, 420, 16, juce::Justification::centred, true);

    const int steps[] = { 0, 15, 30, 45, 60 };
    for (int i = 0; i < 5; ++i)
    {
        // Knobs sit 84 apart from x 28, all on y 42.
        const auto x = 28 + i * 84, y = 42;
        knobScale (g, x, y);
        // The scale numbers were drawn before this save, in section coordinates. The saved state
        // restores the origin after each knob.
        juce::Graphics::ScopedSaveState state (g);
        g.setOrigin (x, y);
        // Steps 0, 15, 30, 45 and 60 are labelled by doubling, giving 0 to 120.
        pictures.drawKnob (g, 66, steps[i], 0, 1.0f);
        g.setColour (juce::Colour (0xffcccccc));
        g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
        g.drawText (juce::String (steps[i] * 2), 0, 46, 66, 18, juce::Justification::centred, false);
    }

    // switches: LED switch off and on, a pair of halves, two-LED and three-state
    const auto body = switchPicture (SwitchLook::body);
    switchAt (g, 460, 55, 26, 0, 52, body);
    ledAt (g, 470.0f, 58.5f, 0, false);
    switchAt (g, 500, 55, 26, 0, 52, body);
    ledAt (g, 510.0f, 58.5f, 0, true);
    // The split switch draws the left half of the body from source column 0 here, then the right
    // half from column 26 on the next line, each 13 wide.
    switchAt (g, 540, 55, 13, 0, 26, body);
    g.drawImage (body, 554, 55, 13, 35, 26, 0, 26, 70);
    ledAt (g, 543.0f, 58.5f, 0, true);
    ledAt (g, 557.0f, 58.5f, 1, false);
    switchAt (g, 580, 55, 26, 0, 52, body);
    ledAt (g, 583.0f, 58.5f, 0, false);
    ledAt (g, 595.0f, 58.5f, 1, true);
    switchAt (g, 620, 55, 26, 0, 52, switchPicture (SwitchLook::red));
    switchAt (g, 660, 55, 26, 0, 52, switchPicture (SwitchLook::grey));

    // program display "1 2 3"
    g.drawImage (digitFieldPicture(), 700, 50, 80, 40, 0, 0, 144, 70);
    for (int i = 0; i < 3; ++i)
        g.drawImage (digitStripPicture(), 700 + 2 + 23 * i, 54, 24, 33, 0, 35 * (i + 1) + 1, 24, 33);

    // envelope graph at its construction values
    g.drawImage (pictures.getGridImage(), 800, 30, 202, 76, 0, 0, 202, 76);
    // Fixed points over the grid, closed back to the start, filled translucent and then stroked.
    juce::Path outline;
    outline.startNewSubPath (805.0f, 98.0f);
    outline.lineTo (818.7f, 34.0f);
    outline.lineTo (832.4f, 84.3f);
    outline.lineTo (887.2f, 84.3f);
    outline.lineTo (900.9f, 98.0f);
    outline.closeSubPath();
    g.setColour (juce::Colour (0x66cdcdcd));
    g.fillPath (outline);
    g.setColour (juce::Colour (0xffcccccc));
    g.strokePath (outline, juce::PathStrokeType (1.1f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

void paintKeyboardInUse (juce::Graphics& g, const QelResor& pictures)
{
    g.fillAll (juce::Colour (0xff111214));
    const auto strip = toolBarPicture();
    // Squeezes the tool bar's top-left 1746 by 23 area into a 1010 by 20 band, then darkens it
    // with a translucent fill.
    g.drawImage (strip, 0, 0, 1010, 20, 0, 0, 1746, 23);
    g.setColour (juce::Colour (0x66010101));
    g.fillRect (0, 0, 1010, 20);
    g.setColour (juce::Colour (0xfff0e5e5));
    g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
    g.drawText ("SEQUENTIAL:  PROPHET~5/10 ON-LINE", 20, 0, 400, 20, juce::Justification::centredLeft, true);

    // velocity selector
    g.drawImage (velocityBoxPicture(), 61, 54, 27, 13, 0, 0, 27, 13);
    g.setColour (juce::Colour (0xff76bdd2));
    g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
    g.drawText ("100", 61, 54, 25, 13, juce::Justification::centred, false);
    g.setColour (juce::Colours::white);
    g.setFont (juce::Font ("Arial", 10.0f, juce::Font::plain));
    g.drawText ("Note Velocity", 35, 38, 80, 13, juce::Justification::centredLeft, false);

    // wells and wheels: pitch at its centre, modulation at the top
    for (auto [x, frame] : { std::pair { 109, 17 }, std::pair { 169, 34 } })
    {
        g.drawImage (wheelWellPicture(), x, 43, 43, 116, 0, 0, 81, 206);
        // Frames 17 and 34 are located by multiplying by the frame pitch, and each 55 by 200
        // source frame is drawn into 31 by 112.
        g.drawImage (wheelStripPicture(), x + 1, 45, 31, 112, frame * PictureLayout::wheelFramePitch, 0, 55, 200);
    }

    // octave strip at 0.7 with the range of base note 36 lit
    const auto e = 0.7f;
    // Every coordinate and size is multiplied by 0.7 and truncated: 269 by 18 becomes 188 by 12,
    // placed at (38, 25).
    g.drawImage (octaveStripPicture(), (int) (55 * e), (int) (37 * e), (int) (269 * e), (int) (18 * e), 0, 0, 269, 18);

    // two octaves of keys, one white and one black held
    static constexpr int blackOffsets[] = { -1, 15, -1, 44, -1, -1, 90, -1, 116, -1, 142, -1 };
    int white = 0;
    // 25 keys cover two octaves plus one key. White keys are laid 25 apart in order, and key 4 is
    // drawn pressed.
    for (int i = 0; i < 25; ++i)
        if (blackOffsets[i % 12] < 0)
        {
            const auto& key = pictures.getKey (false, i == 4);
            g.drawImage (key, 232 + 25 * white++, 20, 25, 152, 0, 0, 25, 152);
        }
    // Black keys are drawn in a second pass, so they overlap the whites. Each one's x is the
    // octave start (seven whites of 25, so 175 per octave) plus its offset, and key 6 is drawn
    // pressed.
    for (int i = 0; i < 25; ++i)
        if (blackOffsets[i % 12] >= 0)
        {
            const auto& key = pictures.getKey (true, i == 6);
            g.drawImage (key, 232 + 25 * (i / 12) * 7 + blackOffsets[i % 12], 20, 16, 100, 0, 0, 16, 100);
        }
}

void paintFrameInUse (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff141414));
    const auto bar = toolBarPicture();
    // Two bands, a 24-high bar and a 100-high strip below it, each the whole tool bar picture
    // stretched and then darkened.
    for (auto [y, h] : { std::pair { 0, 24 }, std::pair { 24, 100 } })
    {
        g.setColour (juce::Colours::black);
        g.drawImage (bar, 0, y, 1010, h, 0, 0, bar.getWidth(), bar.getHeight());
        g.setColour (juce::Colour (0x66010101));
        g.fillRect (0, y, 1010, h);
    }
    g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
    const char* commands[] = { "BANKS", "FILE", "EDIT", "MIDI", "PARAM", "SEND", "RECV", "WRITE", "MODEL" };
    for (int i = 0; i < 9; ++i)
    {
        // Nine buttons, each 50 wide, on a 54-pixel pitch starting at x 40.
        const juce::Rectangle<int> button (40 + 54 * i, 3, 50, 16);
        g.setColour (juce::Colours::black);
        g.fillRect (button);
        g.setColour (juce::Colour (0xff9f9f9f));
        g.drawRect (button);
        g.setColour (juce::Colour (0xffdddddd));
        g.drawText (commands[i], button, juce::Justification::centred, false);
    }
    g.drawImage (modelPlatePicture (0), 690, 44, 300, 60, 0, 0, 300, 60);

    // library buttons and a list row with its thumb
    g.setColour (juce::Colour (0xff373535));
    g.fillRect (0, 124, 1010, 100);
    for (auto [x, text] : { std::pair { 20, "PRESET BANK" }, std::pair { 130, "LIBRARY" } })
    {
        // Each library button is a stretched body with an end cap drawn over its last 5 pixels.
        // Both are drawn at half their 48-pixel source height.
        g.drawImage (libButtonPicture (LibButtonPart::body), x, 129, 100, 24, 0, 0, 200, 48);
        g.drawImage (libButtonPicture (LibButtonPart::end), x + 95, 129, 5, 24, 0, 0, 10, 48);
        g.setColour (juce::Colour (0xfff7f7f7));
        g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
        g.drawText (text, x, 124, 100, 34, juce::Justification::centred, true);
    }
    // Takes only the 17 by 15 piece that starts at source column 36.
    g.drawImage (windowButtonsPicture(), 980, 130, 17, 15, 36, 0, 17, 15);
    g.setColour (juce::Colour (0x50323030));
    g.fillRoundedRectangle (304.0f, 160.0f, 36.0f, 60.0f, 3.0f);
    g.drawImage (listThumbPicture(), 304, 168, 25, 43, 0, 0, 25, 43);
    // The colour's alpha sets how opaque the following image is drawn, here and for the grid thumb
    // below.
    g.setColour (juce::Colour (0x40000000));
    g.drawImage (gridRowPicture(), 360, 160, 300, 40, 0, 0, 240, 62);
    g.setColour (juce::Colour (0xcc000000));
    g.drawImage (gridThumbPicture(), 680, 160, 18, 31, 0, 0, 18, 31);
}

juce::Image inUseSheet (float zoom)
{
    // A local QelResor with knob and grid images loaded serves the painters that need it; the
    // other pictures come from free functions.
    QelResor pictures;
    pictures.loadKnobImages();
    pictures.loadGridImage();

    const int width = 1010, panelHeight = 130, keyboardHeight = 180, frameHeight = 224;
    juce::Image sheet (juce::Image::ARGB, (int) (width * zoom), (int) ((panelHeight + keyboardHeight + frameHeight) * zoom), true);
    juce::Graphics g (sheet);
    // All painting uses 1010-wide logical coordinates, and the scale makes the sheet zoom times
    // larger: zoom 2 gives 2020 by 1068.
    g.addTransform (juce::AffineTransform::scale (zoom));
    {
        juce::Graphics::ScopedSaveState s (g);
        // Each band clips to its own height, so a painter's fillAll covers only its band.
        g.reduceClipRegion (0, 0, width, panelHeight);
        paintPanelInUse (g, pictures);
    }
    {
        juce::Graphics::ScopedSaveState s (g);
        g.setOrigin (0, panelHeight);
        g.reduceClipRegion (0, 0, width, keyboardHeight);
        paintKeyboardInUse (g, pictures);
    }
    // The last band needs no saved state, because nothing is painted after it.
    g.setOrigin (0, panelHeight + keyboardHeight);
    g.reduceClipRegion (0, 0, width, frameHeight);
    paintFrameInUse (g);
    return sheet;
}
} // namespace

TEST (PicturesSheet, WritesEveryPictureSideBySide)
{
    EmbeddedFonts fonts;
    const auto folder = sheetsFolder();
    const auto entries = allPictures();

    EXPECT_TRUE (writePng (pictureSheet (entries), folder.getChildFile ("pictures.png")));

    const auto singles = folder.getChildFile ("pictures");
    singles.createDirectory();
    for (const auto& entry : entries)
        EXPECT_TRUE (writePng (entry.get(), singles.getChildFile (juce::String (entry.name).replaceCharacter (' ', '-') + ".png")))
            << entry.name;

    EXPECT_TRUE (writePng (inUseSheet (1.0f), folder.getChildFile ("pictures-in-use.png")));
    EXPECT_TRUE (writePng (inUseSheet (2.0f), folder.getChildFile ("pictures-in-use-x2.png")));
    EXPECT_TRUE (writePng (inUseSheet (0.5f), folder.getChildFile ("pictures-in-use-x0.5.png")));
    EXPECT_TRUE (folder.getChildFile ("pictures.png").existsAsFile());
}
