// Writes widgets.png to the sheets folder: every widget of the kit in its
// states, for a person to look at.

#include "SheetOutput.h"
#include "WidgetTestSupport.h"

#include "resources/Fonts.h"
#include "synth/ParameterTable.h"
#include "ui/controls/AxBut.h"
#include "ui/controls/CategoryMenu.h"
#include "ui/controls/ChannelMenu.h"
#include "ui/controls/Check_But.h"
#include "ui/controls/CorButton.h"
#include "ui/controls/HorScrollClass.h"
#include "ui/controls/LCD_Comp.h"
#include "ui/controls/MenuLook.h"
#include "ui/controls/MsgCont.h"
#include "ui/controls/QelBut.h"
#include "ui/controls/QelLabel.h"
#include "ui/controls/RenameCnt.h"
#include "ui/controls/SwitchLED.h"
#include "ui/controls/WidgetPictures.h"

#include <gtest/gtest.h>

namespace
{
// kSheetBackground covers the whole sheet; kPanel is the plate drawn behind each widget so its
// transparent edges show.
const juce::Colour kSheetBackground { 0xff262626 };
const juce::Colour kPanel { 0xff101010 };

// Holds the sheet image and a Graphics that draws into it. image is declared before g, so it
// exists when g is initialised from it.
class Sheet
{
public:
    // The image starts cleared to transparent and is then filled with the background colour.
    Sheet (int width, int height) : image (juce::Image::ARGB, width, height, true), g (image)
    {
        g.fillAll (kSheetBackground);
    }

    void heading (const juce::String& text, int x, int y)
    {
        g.setColour (juce::Colour (0xffffd080));
        g.setFont (juce::Font ("Arial", 14.0f, juce::Font::bold));
        // Headings get a fixed 600 x 18 box with no ellipsis, so a long heading is simply cut off.
        g.drawText (text, x, y, 600, 18, juce::Justification::centredLeft, false);
    }

    void caption (const juce::String& text, int x, int y, int width = 120)
    {
        g.setColour (juce::Colour (0xffaaaaaa));
        g.setFont (juce::Font ("Arial", 11.0f, juce::Font::plain));
        // Captions are clipped to width with an ellipsis when too long.
        g.drawText (text, x, y, width, 14, juce::Justification::centredLeft, true);
    }

    // The component as it paints itself, on a dark panel, at the given scale.
    void put (juce::Component& c, int x, int y, float scale = 1.0f)
    {
        // The snapshot's pixel size is the bounds times the scale, so the panel is sized from the
        // snapshot, not from the component.
        const auto shot = c.createComponentSnapshot (c.getLocalBounds(), true, scale);
        g.setColour (kPanel);
        g.fillRect (x - 4, y - 4, shot.getWidth() + 8, shot.getHeight() + 8);
        // Images are drawn with the current opacity, which is set back to full after the colour
        // change.
        g.setOpacity (1.0f);
        g.drawImageAt (shot, x, y);
    }

    // A picture magnified without smoothing, to judge its pixels.
    void magnified (const juce::Image& picture, int x, int y, int factor)
    {
        g.setColour (kPanel);
        g.fillRect (x - 2, y - 2, picture.getWidth() * factor + 4, picture.getHeight() * factor + 4);
        g.setOpacity (1.0f);
        // Low quality resampling turns each source pixel into a factor x factor block. The quality
        // is set back to medium afterwards for later drawing.
        g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
        g.drawImage (picture, x, y, picture.getWidth() * factor, picture.getHeight() * factor,
                     0, 0, picture.getWidth(), picture.getHeight());
        g.setImageResamplingQuality (juce::Graphics::mediumResamplingQuality);
    }

    // Draws a popup menu into the sheet without opening a window, laying out its items through the
    // program's menu look. highlighted is a zero-based row index, and at most maxItems rows are
    // drawn.
    void menu (const juce::PopupMenu& menu, int x, int y, int highlighted, int maxItems)
    {
        const auto look = createMenuLookAndFeel();
        // A standard height of 0 leaves each item's height to the look.
        const int standardHeight = 0;
        struct Row { juce::PopupMenu::Item item; int height; };
        std::vector<Row> rows;
        int width = 0, height = 0;
        // next() is called before the row limit is tested, so one item past maxItems is read but
        // not stored.
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next() && (int) rows.size() < maxItems;)
        {
            int w = 0, h = 0;
            look->getIdealPopupMenuItemSize (it.getItem().text, it.getItem().isSeparator, standardHeight, w, h);
            rows.push_back ({ it.getItem(), h });
            width = juce::jmax (width, w);
            // The width is the widest item and the height the sum of all item heights.
            height += h;
        }

        // The image is 4 pixels larger each way, leaving a 2-pixel border; rows start at (2, 2).
        juce::Image shot (juce::Image::ARGB, width + 4, height + 4, true);
        {
            // mg goes out of scope at the closing brace, so its drawing is done before shot is
            // copied to the sheet.
            juce::Graphics mg (shot);
            look->drawPopupMenuBackground (mg, shot.getWidth(), shot.getHeight());
            int top = 2;
            for (size_t i = 0; i < rows.size(); ++i)
            {
                const auto& item = rows[i].item;
                look->drawPopupMenuItem (mg, { 2, top, width, rows[i].height }, item.isSeparator, item.isEnabled,
                                         (int) i == highlighted, item.isTicked, false, item.text, {}, nullptr, nullptr);
                top += rows[i].height;
            }
        }
        g.drawImageAt (shot, x, y);
    }

    juce::Image image;
    juce::Graphics g;
};

// Hover and press just call the handlers at (2, 2), inside any widget drawn here.
void enter (juce::Component& c) { c.mouseEnter (mouseAt (c, 2, 2)); }
void press (juce::Component& c) { c.mouseDown (mouseAt (c, 2, 2)); }
} // namespace

TEST (WidgetSheet, WritesEveryWidgetInItsStates)
{
    // The fonts object lives for the whole test, across all the drawing below.
    const EmbeddedFonts fonts;   // the program's own faces, as in the plug-in
    Sheet sheet (1100, 1370);
    // y is the top of the next section, and each section moves it down.
    int y = 10;

    // ---- button faces -------------------------------------------------------------
    sheet.heading ("QelBut / AxBut picture faces: normal, hovered, pressed, hovered + pressed; 50 and 140 wide", 10, y);
    y += 24;
    for (int h : { 16, 18, 20, 22 })
    {
        // y + h / 2 - 7 centres the 14-high caption on the row.
        sheet.caption ("height " + juce::String (h), 10, y + h / 2 - 7, 70);
        int x = 80;
        // Bit 0 adds hover and bit 1 adds a press, giving 0 normal, 1 hovered, 2 pressed and 3
        // both, in the heading's order.
        for (int state = 0; state < 4; ++state)
        {
            QelBut b ("SEND", 1);
            b.setGeometry (0, 0, 100, h, true);
            if (state & 1) enter (b);
            if (state & 2) press (b);
            sheet.put (b, x, y);
            // 112 is the 100-wide face plus a gap. After four faces x is 528, so the narrow button
            // sits at 528 and the wide one at 590.
            x += 112;
        }
        QelBut narrow ("OK", 1);
        narrow.setGeometry (0, 0, 50, h, true);
        sheet.put (narrow, x, y);
        QelBut wide ("Program Banks", 1);
        wide.setGeometry (0, 0, 140, h, true);
        sheet.put (wide, x + 62, y);
        y += h + 14;
    }
    sheet.caption ("flat face: normal, hovered, pressed", 10, y + 2, 200);
    {
        int x = 230;
        for (int state = 0; state < 3; ++state)
        {
            // The third argument selects the flat face; its three states are not combined.
            QelBut b ("ENVELOPES", 1, QelBut::kFlatFace);
            b.setGeometry (0, 0, 100, 18, true);
            if (state == 1) enter (b);
            if (state == 2) press (b);
            sheet.put (b, x, y);
            x += 112;
        }
        AxBut ax ("CANCEL", 1202);
        ax.setGeometry (0, 0, 60, 24);
        sheet.caption ("AxBut 60 x 24", x + 10, y + 4);
        sheet.put (ax, x + 100, y);
    }
    y += 40;

    // ---- LEDs and lamps ----------------------------------------------------------------
    sheet.heading ("SwitchLED off / on, Check_But off / pressed / on, pictures magnified x4", 10, y);
    y += 24;
    {
        SwitchLED off ("Use Loaded Data", 13.0f), on ("Use Loaded Data", 13.0f);
        off.setSize (140, 18);
        on.setSize (140, 18);
        on.setOn (true);
        sheet.put (off, 20, y);
        sheet.put (on, 180, y);

        int x = 340;
        for (int state = 0; state < 3; ++state)
        {
            Check_But box;
            box.setup ("Option", 0, 24, 14.0f);
            box.setTopLeftPosition (0, 0);
            if (state >= 1) press (box);
            // State 1 is only pressed; state 2 is pressed and released, which the caption calls
            // on.
            if (state == 2) box.mouseUp (mouseAt (box, 2, 2));
            sheet.put (box, x, y);
            sheet.caption (state == 0 ? "off" : state == 1 ? "pressed" : "on", x + 30, y);
            x += 90;
        }
        x = 620;
        for (const auto& picture : { WidgetPictures::ledStrip(), WidgetPictures::lampOff(), WidgetPictures::lampPressed(),
                                     WidgetPictures::lampOn(), WidgetPictures::switchStrip() })
        {
            sheet.magnified (picture, x, y - 6, 4);
            // Each magnified picture is followed by a 12-pixel gap after its x4 width.
            x += picture.getWidth() * 4 + 12;
        }
    }
    y += 60;

    // ---- labels and LCD ----------------------------------------------------------------
    sheet.heading ("QelLabel boxed and plain; LCD_Comp at zoom 1, 0.75 and 0.5", 10, y);
    y += 24;
    {
        QelLabel boxed, plain;
        boxed.setup ("Channel: 1", "Arial", 12.0f);
        boxed.setClickableLook();
        boxed.setSize (80, 18);
        // Without setClickableLook this label is the plain one.
        plain.setup ("SEQUENTIAL:  PROPHET~5/10 ON-LINE", "Arial", 12.0f);
        plain.setSize (260, 18);
        sheet.put (boxed, 20, y);
        sheet.put (plain, 120, y);
        y += 34;

        int x = 20;
        for (float scale : { 1.0f, 0.75f, 0.5f })
        {
            LCD_Comp lcd (nullptr, false);
            lcd.setScaledBounds (0, scale);
            lcd.setProgramInfo (0, 0, 0, "Basic Program", categoryName (0));
            sheet.put (lcd, x, y);
            // Each display is spaced by its scaled width plus 20, so x goes 20, 240, 410 and then
            // 530 for the unscaled factory display.
            x += (int) (200 * scale) + 20;
        }
        LCD_Comp factory (nullptr, false);
        factory.setProgramInfo (9, 39, 3, "Warm Analog Pad", categoryName (3));
        sheet.put (factory, x, y);
        sheet.caption ("LCD picture", x + 220, y - 16);
        sheet.magnified (WidgetPictures::lcdWindow(), x + 220, y, 1);
        y += 80;
    }

    // ---- scroll bar and zoom corner --------------------------------------------------
    sheet.heading ("HorScrollClass 500 wide at 0 and 924 of 1764; zoom corner at 75% and narrow; pictures", 10, y);
    y += 24;
    {
        for (int position : { 0, 924 })
        {
            HorScrollClass bar (1764);
            bar.setSize (500, 14);
            // 924 is the position a track press at x 260 reaches in the scroll bar tests.
            bar.setPosition (position);
            sheet.put (bar, 20, y);
            sheet.caption (juce::String (position), 530, y);
            y += 24;
        }
        CorButton corner, narrow;
        corner.setPercent (75);
        narrow.setSize (14, 14);
        // y - 48 places the corners beside the two 24-pixel rows of bars drawn just above.
        sheet.put (corner, 600, y - 48);
        sheet.put (narrow, 670, y - 48);
        sheet.magnified (WidgetPictures::scrollPicture(), 720, y - 48, 1);
        sheet.magnified (WidgetPictures::cornerWide(), 600, y - 24, 2);
        sheet.magnified (WidgetPictures::cornerSmall(), 720, y - 24, 2);
        y += 20;
    }

    // ---- message box and rename box -------------------------------------------------
    sheet.heading ("MsgCont over a 600 x 200 editor; RenameCnt", 10, y);
    y += 24;
    {
        // Paints a grey area with a row of circles, so the message box is seen over a busy
        // background.
        struct FakeEditor : juce::Component
        {
            void paint (juce::Graphics& g) override
            {
                g.fillAll (juce::Colour (0xff3a3a40));
                g.setColour (juce::Colour (0xff9a9a9a));
                for (int x = 10; x < getWidth(); x += 40)
                    g.fillEllipse ((float) x, 20.0f, 24.0f, 24.0f);
            }
        } editor;
        editor.setSize (600, 200);
        auto* box = new MsgCont ("Program stored: U: 1  1  1", 600, 200);
        // The box is a child when the editor is captured, so it shows in the snapshot.
        editor.addAndMakeVisible (box);
        sheet.put (editor, 20, y);
        // The box is removed before it is deleted, so the editor never holds a deleted child.
        editor.removeChildComponent (box);
        delete box;

        RenameCnt rename (0, 0, "Basic Program");
        sheet.put (rename, 660, y);
        // The same box again at scale 2, 70 pixels lower.
        sheet.put (rename, 660, y + 70, 2.0f);
        sheet.caption ("zoom 2", 660, y + 176);
        y += 214;
    }

    // ---- popup menus -----------------------------------------------------------------
    sheet.heading ("Popup menus: MIDI channel (item 6 highlighted), categories (greyed \"*/*\"), global page pictures", 10, y);
    y += 24;
    {
        // Row 5 is the sixth item, as the heading says, and at most 8 rows are drawn. The category
        // menu highlights row 2 and draws up to 26.
        sheet.menu (buildChannelMenu(), 20, y, 5, 8);
        sheet.menu (buildCategoryMenu(), 220, y, 2, 26);

        sheet.caption ("close mark, list box, switch", 520, y);
        sheet.magnified (WidgetPictures::closeMark(), 520, y + 20, 1);
        sheet.magnified (WidgetPictures::closeMark(), 560, y + 20, 2);
        sheet.magnified (WidgetPictures::listBox(), 520, y + 90, 1);
        sheet.magnified (WidgetPictures::switchStrip(), 740, y + 93, 1);
        sheet.magnified (WidgetPictures::closeMark(), 800, y + 20, 4);

        sheet.caption ("zoom 2: button hovered, SwitchLED on, Check_But on, zoom corner", 520, y + 160, 400);
        QelBut button ("WRITE", 1);
        button.setGeometry (0, 0, 80, 20, true);
        enter (button);
        sheet.put (button, 520, y + 184, 2.0f);
        SwitchLED led ("Use Loaded Data", 13.0f);
        led.setSize (140, 18);
        led.setOn (true);
        sheet.put (led, 520, y + 240, 2.0f);
        Check_But box;
        // No caption text, so only the checked box is drawn.
        box.setup ({}, 0, 24, 14.0f);
        box.setTopLeftPosition (0, 0);
        box.setChecked (true);
        sheet.put (box, 820, y + 240, 2.0f);
        CorButton corner;
        corner.setPercent (75);
        sheet.put (corner, 520, y + 300, 2.0f);
    }

    sheet.g.setOpacity (1.0f);
    const auto file = sheetsFolder().getChildFile ("widgets.png");
    // ASSERT stops the test before the size check if the file could not be written.
    ASSERT_TRUE (writePng (sheet.image, file));
    // The written file must be larger than 10000 bytes.
    EXPECT_GT (file.getSize(), 10000);
}
