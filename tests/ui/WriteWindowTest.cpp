/*
 * Checks the program write window over a ProcessorRig. It covers the layout for a 1000 x 500 area,
 * the location, name and category the window opens with, and how group buttons and grid cells move
 * the destination. It also covers renaming through the rename box, and what writing does to the
 * synthesizer, the hub's slots, the edit buffer, the current location and the message queue.
 * WriteRig clears what the synth received and the hub's queue after building the window, so each
 * test sees only what its own steps cause.
 */
#include "LibraryTestSupport.h"

#include "library/WriteSnd.h"
#include "synth/ParameterTable.h"

#include <gtest/gtest.h>

namespace
{
// The write window as the editor opens it: on the current location with the
// edit buffer's name and category, laid out for an editor of 1000 x 524.
struct WriteRig
{
    explicit WriteRig (int group = 6, int slot = 17, const juce::String& name = "Glass Pad", int category = 3)
        : window (rig.processor, group, slot, name, category)
    {
        // The window lands at y 24 and is 500 high, filling a 524-high editor below the top 24
        // pixels.
        window.layoutForSize (1000, 500);
        rig.synth.takeReceived();
        rig.hub.getMessageCodeQueue().drain();
    }

    // A click on the display's name (zone 2) or category (zone 3), delivered.
    void clickDisplay (int zone)
    {
        auto& display = window.getDisplay();
        // At scale 1, (60, 34) is in the name zone and (100, 12) in the category zone. Pumping
        // delivers the display's change before the test reads the window.
        display.mouseDown (mouseAt (display, zone == 2 ? 60 : 100, zone == 2 ? 34 : 12));
        pumpPendingMessages();
    }

    ProcessorRig rig;
    WriteSnd window;
};
} // namespace

TEST (WriteWindow, LayoutForAWindowOf500PixelsHasNineRowsWithWriteAtTheGridsBottom)
{
    WriteRig r;
    EXPECT_EQ (r.window.getBounds(), juce::Rectangle<int> (0, 24, 1000, 500));
    EXPECT_EQ (r.window.getGrid().getBounds(), juce::Rectangle<int> (202, 74, 350, 414));
    EXPECT_EQ (r.window.getCancelButton().getBounds(), juce::Rectangle<int> (582, 434, 70, 18));
    // The grid ends at 74 + 414 = 488, the same as WRITE's bottom at 470 + 18.
    EXPECT_EQ (r.window.getWriteButton().getBounds(), juce::Rectangle<int> (582, 470, 70, 18));
    EXPECT_EQ (r.window.getDisplay().getBounds(), juce::Rectangle<int> (202, 18, 200, 48));
    EXPECT_EQ (r.window.getGroupButton (0).getBounds(), juce::Rectangle<int> (72, 80, 100, 18));
    // Group buttons are 36 pixels apart: (404 - 80) / 9.
    EXPECT_EQ (r.window.getGroupButton (9).getBounds(), juce::Rectangle<int> (72, 404, 100, 18));
    EXPECT_EQ (r.window.getGroupButton (9).getText(), "GROUP F 5");
    EXPECT_EQ (r.window.getWriteButton().getId(), 999);
    EXPECT_EQ (r.window.getCancelButton().getId(), 999);
}

TEST (WriteWindow, OpensOnTheCurrentLocationWithTheEditBuffersNameAndCategory)
{
    WriteRig r;
    const auto& grid = r.window.getGrid();
    EXPECT_EQ (grid.getCellGroup (0), 6);
    EXPECT_EQ (grid.getSelectedIndex(), 17);
    EXPECT_LE (grid.getTopRow(), 17);
    EXPECT_GT (grid.getTopRow() + grid.getVisibleRows(), 17);

    const auto& display = r.window.getDisplay();
    // Group 6 reads "F:2", and slot 17 gives 17 / 8 + 1 = 3 and 17 % 8 + 1 = 2.
    EXPECT_EQ (display.getLocationText(), "F:2  3  2");
    EXPECT_EQ (display.getName(), "Glass Pad");
    EXPECT_EQ (display.getCategoryText(), "Pads");

    // The last slot is in view too.
    WriteRig last (0, 39);
    // With 31 as the top row, slot 39 is still in view.
    EXPECT_EQ (last.window.getGrid().getTopRow(), 31);
}

TEST (WriteWindow, AGroupButtonShowsThatGroupAndOnlyACellMovesTheDestination)
{
    WriteRig r;
    // A group button only changes what the grid shows; the display keeps 6 / 17.
    clickAt (r.window.getGroupButton (0), 5, 5);
    EXPECT_EQ (r.window.getGrid().getCellGroup (0), 0);
    EXPECT_EQ (r.window.getDisplay().getGroup(), 6);
    EXPECT_EQ (r.window.getDisplay().getProgram(), 17);

    clickAt (r.window.getGroupButton (2), 5, 5);
    r.window.getGrid().selectCell (5);
    EXPECT_EQ (r.window.getDisplay().getGroup(), 2);
    EXPECT_EQ (r.window.getDisplay().getProgram(), 5);
    // Group 2 reads "U: 3", and slot 5 gives 1 and 6.
    EXPECT_EQ (r.window.getDisplay().getLocationText(), "U: 3  1  6");
    EXPECT_EQ (r.window.getDisplay().getName(), "Glass Pad");
}

TEST (WriteWindow, RenamingKeepsSixteenCharactersAndTheDisplayTheText)
{
    WriteRig r (6, 17, "A Very Long Program Name");
    r.clickDisplay (2);
    auto* box = r.window.getRenameBox();
    ASSERT_NE (box, nullptr);
    // Opening the rename box already cuts the name to its first 16 characters.
    EXPECT_EQ (r.window.getProgramName(), "A Very Long Prog");
    EXPECT_EQ (box->getText(), "A Very Long Prog");
    // The box sits at the display's top-left plus (72, 10).
    EXPECT_EQ (box->getPosition(), juce::Point<int> (202 + 72, 18 + 10));

    r.clickDisplay (2);
    EXPECT_EQ (r.window.getRenameBox(), box) << "a second click is ignored";

    box->getField().setText ("Abc");
    clickAt (box->getOkButton(), 5, 5);
    EXPECT_EQ (r.window.getRenameBox(), nullptr);
    // OK pads the stored name with spaces to 16 characters, while the display shows the text
    // without them.
    EXPECT_EQ (r.window.getProgramName(), "Abc             ");
    EXPECT_EQ (r.window.getDisplay().getName(), "Abc");

    r.clickDisplay (2);
    r.window.getRenameBox()->getField().setText ("Other");
    clickAt (r.window.getRenameBox()->getCancelButton(), 5, 5);
    EXPECT_EQ (r.window.getRenameBox(), nullptr);
    // Cancel leaves the name from the last OK.
    EXPECT_EQ (r.window.getDisplay().getName(), "Abc");
}

// WRITE after group 2, slot 5: the synthesizer's program 2/5 is the edit
// buffer with the window's name and category; the mirror and the edit buffer
// hold it; the location becomes current.
TEST (WriteWindow, WriteSendsTheEditBufferWithNameAndCategoryToTheDestination)
{
    WriteRig r;
    auto& hub = r.rig.hub;
    const auto editBuffer = hub.getEditBuffer();

    clickAt (r.window.getGroupButton (2), 5, 5);
    r.window.getGrid().selectCell (5);
    r.window.setProgramName ("Night Bells");
    r.window.getDisplay().setCategory (17, categoryName (17));

    ASSERT_TRUE (r.window.writeToSynth());
    ASSERT_TRUE (r.rig.settle());

    auto expected = editBuffer;
    const char* name = "Night Bells     ";
    for (int i = 0; i < 16; ++i)
        expected[(size_t) (65 + i)] = (juce::uint8) name[i];
    expected[93] = 17;

    const auto sent = r.rig.synth.received();
    ASSERT_EQ (sent.size(), 1u);
    // 0xF0 starts a MIDI system exclusive message, and the header ends with group 2 and slot 5.
    EXPECT_EQ (slice (sent[0], 0, 6), (Bytes { 0xF0, 0x01, 0x32, 0x02, 2, 5 }));
    // With 40 slots a group, group 2 slot 5 is program 85.
    EXPECT_EQ (r.rig.synth.getProgram (2 * 40 + 5), expected);
    EXPECT_EQ (hub.getGroupSlot (2, 5), expected);
    EXPECT_EQ (hub.getEditBuffer(), expected);
    EXPECT_EQ (hub.getCurrentGroup(), 2);
    EXPECT_EQ (hub.getCurrentSlot(), 5);
    EXPECT_EQ (hub.getMessageCodeQueue().drain(), (std::vector<MessageCode::Word> { 0x46000000, 0x40000000 }));
}

TEST (WriteWindow, WithoutAnOutputNothingIsWrittenOrChanged)
{
    WriteRig r;
    auto& hub = r.rig.hub;
    // With the output port closed, writeToSynth must fail and leave everything below unchanged.
    hub.getPorts().closePort (false, hub.getPorts().getOutputIndex());
    hub.setCurrentLocation (1, 1);
    const auto before = allSlots (hub);
    const auto editBuffer = hub.getEditBuffer();

    r.window.getGrid().selectCell (5);
    EXPECT_FALSE (r.window.writeToSynth());
    EXPECT_TRUE (allSlots (hub) == before);
    EXPECT_EQ (hub.getEditBuffer(), editBuffer);
    // 41 is group 1, slot 1: 1 x 40 + 1.
    EXPECT_EQ (hub.getCurrentLocation(), 41);
    EXPECT_TRUE (hub.getMessageCodeQueue().drain().empty());
}

TEST (WriteWindow, ClosedWithoutWritingChangesNothing)
{
    ProcessorRig rig;
    rig.hub.setCurrentLocation (3, 3);
    const auto before = allSlots (rig.hub);
    const auto editBuffer = rig.hub.getEditBuffer();
    rig.synth.takeReceived();
    {
        // The window is destroyed at the closing brace without writing, after a selection and a
        // rename.
        WriteSnd window (rig.processor, 3, 3, "Name", 1);
        window.getGrid().selectCell (9);
        window.setProgramName ("Changed");
    }
    // Settling after the window is gone shows that nothing it left pending reaches the synth.
    ASSERT_TRUE (rig.settle());
    EXPECT_TRUE (allSlots (rig.hub) == before);
    EXPECT_EQ (rig.hub.getEditBuffer(), editBuffer);
    // 3 x 40 + 3 = 123: the location set before the window opened.
    EXPECT_EQ (rig.hub.getCurrentLocation(), 3 * 40 + 3);
    EXPECT_TRUE (rig.synth.received().empty());
}
