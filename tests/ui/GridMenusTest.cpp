#include "MenuTestSupport.h"
#include "WidgetTestSupport.h"
#include "library/QelGrid.h"
#include "support/SynthRig.h"
#include "ui/frame/FrameMenus.h"
#include "ui/frame/ProgramClipboard.h"

#include <gtest/gtest.h>

namespace
{
// What the frame does with the grid's notifications: a selected cell loads
// its program; a right click on the program or category part opens that
// menu, whose answer here is `choice`.
struct GridStandIn : GridListener
{
    explicit GridStandIn (FrameMenuContext c) : context (c) {}

    void gridCellSelected (QelGrid* grid) override
    {
        const int group = grid->getSelectedGroup();
        const int slot = grid->getSelectedSlot();
        context.hub.setCurrentLocation (group, slot);
        if (grid->getMessageCode() == QelGrid::kCellSelected)
            context.hub.selectProgram (group * 40 + slot, false, false);
        else if (grid->getMessageCode() == QelGrid::kProgramClicked)
            FrameMenus::applyProgramChoice (context, group, slot, choice);
        else if (grid->getMessageCode() == QelGrid::kCategoryClicked)
            FrameMenus::applyCategoryChoice (context, CategoryMenuTarget::gridSlot, group, slot, choice);
    }

    FrameMenuContext context;
    int choice = 0;
};

struct GridRig : ProcessorRig
{
    GridRig()
    {
        hub.setEditBuffer (namedRecord ("Warm Pad", 11));
        setUpProgramGrid (grid);
        grid.setBounds (0, 0, 360, 460);
        grid.setContent (QelGrid::kGroupMode, 4);
        grid.addListener (&frameStandIn);
    }

    void rightClick (int row, int x)
    {
        grid.mouseDown (mouseAt (grid, x, row * 46 + 10, juce::ModifierKeys::rightButtonModifier));
        grid.mouseUp (mouseAt (grid, x, row * 46 + 10, juce::ModifierKeys::rightButtonModifier));
    }

    ProgramClipboard clipboard;
    RecordingFrame frame;
    FrameMenuContext context { hub, clipboard, frame };
    QelGrid grid { processor };
    GridStandIn frameStandIn { context };
};
} // namespace

// Copy in the EDIT menu, then Paste from the program menu of a grid cell.
TEST (GridMenus, PasteOnAGridCellFillsThatSlotWithTheCopiedProgram)
{
    GridRig rig;
    const auto before = rig.hub.getGroupSlot (4, 3);
    FrameMenus::applyEditChoice (rig.context, 1);
    rig.hub.getMessageCodeQueue().drain();
    rig.frameStandIn.choice = 2;
    rig.rightClick (3, 100);   // the program part of the fourth row

    EXPECT_EQ (rig.hub.getGroupSlot (4, 3), namedRecord ("Warm Pad", 11));
    EXPECT_EQ (rig.hub.getCurrentLocation(), 4 * 40 + 3);
    // the right click loaded the slot's earlier program; the views are told to refresh
    EXPECT_EQ (rig.hub.getEditBuffer(), before);
    EXPECT_EQ (withoutMidiEvents (rig.hub.getMessageCodeQueue().drain()),
               (std::vector<MessageCode::Word> { 0x40000000, 0x46000000, 0x40000000 }));
    rig.grid.refresh();
    EXPECT_EQ (rig.hub.getGroup (4)->getProgramName (rig.grid.getCellSlot (3)), "Warm Pad");
}

TEST (GridMenus, CategoryOfAGridCell)
{
    GridRig rig;
    const int categoryX = 50 + 140 + 10;   // past the number and name columns
    const auto before = rig.hub.getGroupSlot (4, 2)[93];
    rig.frameStandIn.choice = 21;          // "*/*" stores nothing
    rig.rightClick (2, categoryX);
    EXPECT_EQ (rig.hub.getGroupSlot (4, 2)[93], before);
    EXPECT_TRUE (rig.frame.take().empty());

    rig.frameStandIn.choice = 8;
    rig.rightClick (2, categoryX);
    EXPECT_EQ (rig.hub.getGroupSlot (4, 2)[93], 7);
    EXPECT_NE (before, 7);
    EXPECT_EQ (rig.frame.take(), std::vector<std::string> { "grid repainted" });
}
