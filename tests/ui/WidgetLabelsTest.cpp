/*
 * Checks a clickable label and the program display by sending them mouse events and counting the
 * change messages they broadcast. Each table case builds a fresh widget, so no state carries from
 * one row to the next. The display tests cover its location text, its click zones at two scales,
 * and, when it is built with a hub, the codes a press posts to the hub's queue.
 */
#include "WidgetTestSupport.h"

#include "support/ExpectedCodes.h"
#include "synth/MidiCntrState.h"
#include "ui/controls/LCD_Comp.h"
#include "ui/controls/QelLabel.h"

#include <gtest/gtest.h>

TEST (WidgetQelLabel, OnlyAPressStrictlyInsideSendsAChange)
{
    // The label is 60 x 20 at the origin, and each pair of cases straddles one edge: x 0 and 60
    // and y 0 and 20 send nothing, while x 1 to 59 and y 1 to 19 each send one change.
    struct Case { int x, y; bool sends; };
    const Case cases[] = {
        { 0, 10, false }, { 1, 10, true }, { 59, 10, true }, { 60, 10, false },
        { 30, 0, false }, { 30, 1, true }, { 30, 19, true }, { 30, 20, false },
    };
    for (const auto& c : cases)
    {
        QelLabel label;
        label.setup ("Channel: 1", "Arial", 12.0f);
        label.setClickableLook();
        label.setBounds (0, 0, 60, 20);
        // The counter is attached after setup, so only messages caused by the press are counted.
        ChangeCounter changes (label);
        label.mouseDown (mouseAt (label, c.x, c.y));
        EXPECT_EQ (changes.count(), c.sends ? 1 : 0) << c.x << ", " << c.y;
    }
}

TEST (WidgetLCD, LocationTexts)
{
    struct Case { int group, slot; const char* text; };
    // In the expected texts, groups 0 to 4 read "U: 1" to "U: 5" and groups 5 to 9 read "F:1" to
    // "F:5". The slot shows as slot / 8 + 1 and slot % 8 + 1, so slot 39 gives "5  8" and slot 8
    // gives "2  1".
    const Case cases[] = {
        { 0, 0, "U: 1  1  1" },
        { 4, 7, "U: 5  1  8" },
        { 4, 39, "U: 5  5  8" },
        { 5, 8, "F:1  2  1" },
        { 9, 39, "F:5  5  8" },
    };
    for (const auto& c : cases)
    {
        LCD_Comp lcd (nullptr, false);
        lcd.setLocation (c.group, c.slot);
        EXPECT_EQ (lcd.getLocationText(), juce::String (c.text)) << c.group << "/" << c.slot;
    }
}

// The lower limits of the zones follow the scale, the upper ones do not.
TEST (WidgetLCD, ClickZones)
{
    struct Case { float scale; int x, y; int zone; };
    // Zone 0 means no zone was hit: then no change is sent and the clicked zone is not checked.
    const Case cases[] = {
        { 1.0f, 15, 10, 1 }, { 1.0f, 60, 10, 3 }, { 1.0f, 60, 30, 2 }, { 1.0f, 60, 5, 0 },
        { 1.0f, 60, 20, 1 },   // y 20 is outside zone 3 but inside zone 1
        { 1.0f, 130, 10, 0 }, { 1.0f, 60, 40, 0 }, { 1.0f, 182, 30, 0 },
        { 0.5f, 8, 5, 1 },     // 7 x 0.5 < 5 and 12 x 0.5 < 8
        { 0.5f, 60, 15, 2 },   // 28 x 0.5 < 15
    };
    for (const auto& c : cases)
    {
        LCD_Comp lcd (nullptr, false);
        // The first argument is the top edge; the scale sets both the size and the lower zone
        // limits.
        lcd.setScaledBounds (0, c.scale);
        ChangeCounter changes (lcd);
        lcd.mouseDown (mouseAt (lcd, c.x, c.y));
        EXPECT_EQ (changes.count(), c.zone == 0 ? 0 : 1) << c.x << ", " << c.y << " at " << c.scale;
        if (c.zone != 0)
        {
            EXPECT_EQ (lcd.getClickedZone(), c.zone) << c.x << ", " << c.y << " at " << c.scale;
        }
    }
}

TEST (WidgetLCD, ProgramDisplayPostsSearchRequestWherever)
{
    MidiCntrState hub;
    hub.getMessageCodeQueue().drain();
    LCD_Comp lcd (&hub, true);
    ChangeCounter changes (lcd);
    // At scale 1, (60, 10) would be zone 3, and (199, 47) is the last pixel of a 200 x 48 display.
    // Both presses must post the same request and raise no change.
    lcd.mouseDown (mouseAt (lcd, 60, 10));
    lcd.mouseDown (mouseAt (lcd, 199, 47));
    EXPECT_EQ (hub.getMessageCodeQueue().drain(),
               std::vector<MessageCode::Word> ({ ExpectedCode::programSearchRequested, ExpectedCode::programSearchRequested }));
    EXPECT_EQ (changes.count(), 0);
}

TEST (WidgetLCD, ScaledBoundsAndProgramInfo)
{
    LCD_Comp lcd (nullptr, false);
    lcd.setScaledBounds (30, 0.75f);
    // The width is 200 x 0.75 = 150 and the height 48 x 0.75 = 36, while x stays 202.
    EXPECT_EQ (lcd.getBounds(), juce::Rectangle<int> (202, 30, 150, 36));
    // The arguments are group, slot, category index, name and category text.
    lcd.setProgramInfo (9, 39, 3, "Warm Pad", "Pads");
    EXPECT_EQ (lcd.getLocationText(), "F:5  5  8");
    EXPECT_EQ (lcd.getName(), "Warm Pad");
    EXPECT_EQ (lcd.getCategoryText(), "Pads");
    EXPECT_EQ (lcd.getCategoryIndex(), 3);
}
