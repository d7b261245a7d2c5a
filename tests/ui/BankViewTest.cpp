/*
 * Tests for the bank view, the actions that answer its reports, and the menus it offers. ViewRig
 * builds a processor rig, a parent component sized like the editor, the view laid out inside it,
 * and the actions wired to the hub, the view, a group transfer control and a file manager. Tests
 * click through helpers, then settle the rig and check the bytes the synthesizer received, the
 * hub's location and edit buffer, and the codes it queued. Menus are flattened by itemsOf into
 * text lines, so a whole menu compares as one vector.
 */
#include "LibraryTestSupport.h"

#include "library/BankComp.h"
#include "library/BankViewActions.h"
#include "library/GroupMenus.h"
#include "library/GroupTransferControl.h"
#include "ui/frame/FileMan.h"
#include "ui/panel/EditSurface.h"

#include <gtest/gtest.h>

namespace
{
// The bank view with what the editor hangs on it, for an editor of 1100 x 600.
struct ViewRig
{
    // The view is added hidden and laid out for the 1100 x 600 editor before anything is cleared,
    // so any traffic from building and laying out is thrown away.
    ViewRig()
    {
        editor.setSize (1100, 600);
        editor.addChildComponent (view);
        view.layoutForSize (1100, 400);
        // Emptying what the synthesizer received and the queued codes lets each test see only the
        // bytes and codes its own steps cause.
        rig.synth.takeReceived();
        rig.hub.getMessageCodeQueue().drain();
    }

    // Filled by the callback handed to the actions on the last member line.
    std::vector<juce::String> messages;
    ProcessorRig rig;
    juce::Component editor;
    BankComp view { rig.processor };
    FileMan files;
    GroupTransferControl transfer { rig.hub, editor };
    // Members are built in declaration order, so the actions come last: they hold the hub, view,
    // transfer, files and messages declared above them.
    BankViewActions actions { rig.hub, view, transfer, files, [this] (const juce::String& m) { messages.push_back (m); } };
};

// Standard MIDI on channel 1: control change 32 (0xB0) carries the group, and a program change
// (0xC0) carries the slot.
Bytes bankSelect (int group) { return { 0xB0, 32, (juce::uint8) group }; }
Bytes programChange (int slot) { return { 0xC0, (juce::uint8) slot }; }

// The items of a menu, submenus flattened, as "id text" lines; submenus as "> title".
std::vector<std::string> itemsOf (const juce::PopupMenu& menu)
{
    std::vector<std::string> lines;
    // Separators become "--", submenus a "> title" line, and other items "id text".
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        if (item.isSeparator)
            lines.push_back ("--");
        else if (item.subMenu != nullptr)
        {
            // Each level of recursion adds two spaces of indent, so items nested two submenus deep
            // start with four spaces.
            lines.push_back ("> " + item.text.toStdString());
            for (const auto& line : itemsOf (*item.subMenu))
                lines.push_back ("  " + line);
        }
        else
            lines.push_back (std::to_string (item.itemID) + " " + item.text.toStdString());
    }
    return lines;
}
} // namespace

TEST (BankView, LayoutForAViewOf400PixelsHasSevenRowsAndOkAt360)
{
    ViewRig r;
    EXPECT_EQ (r.view.getBounds(), juce::Rectangle<int> (0, 24, 1100, 400));
    // When the view grows from 400 to 500 pixels high, the grid grows from 322 to 414 and OK moves
    // from 360 to 452, both by 92 pixels.
    EXPECT_EQ (r.view.getGrid().getBounds(), juce::Rectangle<int> (110, 50, 300, 322));
    EXPECT_EQ (r.view.getOkButton().getBounds(), juce::Rectangle<int> (774, 360, 70, 18));
    EXPECT_EQ (r.view.getFileButton().getBounds(), juce::Rectangle<int> (110, 20, 70, 18));
    EXPECT_EQ (r.view.getMidiButton().getBounds(), juce::Rectangle<int> (188, 20, 70, 18));
    EXPECT_EQ (r.view.getPresetsButton().getBounds(), juce::Rectangle<int> (266, 20, 70, 18));
    EXPECT_EQ (r.view.getUseLoadedDataSwitch().getBounds(), juce::Rectangle<int> (354, 26, 100, 15));

    // Group buttons stand 36 pixels apart from y 50: group 4 is at 50 + 4 * 36 = 194, and group 5
    // is at 230.
    struct Button { int group; const char* text; int y; };
    for (const auto& b : { Button { 0, "GROUP U 1", 50 }, { 4, "GROUP U 5", 194 }, { 5, "GROUP F 1", 230 }, { 9, "GROUP F 5", 374 } })
    {
        EXPECT_EQ (r.view.getGroupButton (b.group).getText(), b.text);
        EXPECT_EQ (r.view.getGroupButton (b.group).getBounds(), juce::Rectangle<int> (14, b.y, 80, 18));
    }

    // Category buttons sit four to a row, 78 pixels apart across and 36 down. Index 15 is column
    // 3, row 3: x 440 + 3 * 78 = 674, y 230 + 3 * 36 = 338.
    struct Category { int index; const char* text; int x, y; };
    for (const auto& c : { Category { 0, "-----", 440, 230 }, { 1, "Keys", 518, 230 }, { 5, "Strings", 518, 266 },
                           { 15, "Sound FX", 674, 338 }, { 19, "User 4", 674, 374 } })
    {
        EXPECT_EQ (r.view.getCategoryButton (c.index).getText(), c.text);
        EXPECT_EQ (r.view.getCategoryButton (c.index).getBounds(), juce::Rectangle<int> (c.x, c.y, 70, 18));
    }

    r.view.layoutForSize (1100, 500);
    EXPECT_EQ (r.view.getGrid().getHeight(), 414);
    EXPECT_EQ (r.view.getOkButton().getY(), 452);
}

TEST (BankView, StartsHiddenOnGroupOneWithTheGridsSettings)
{
    ViewRig r;
    EXPECT_FALSE (r.view.isVisible());
    EXPECT_EQ (r.view.getPreview(), nullptr);
    auto& grid = r.view.getGrid();
    EXPECT_EQ (grid.getMode(), 0);
    EXPECT_EQ (grid.getModeValue(), 0);
    EXPECT_EQ (grid.getScrollBarWidth(), 32);
    // The grid's right-click code changes between x 149 and x 150.
    EXPECT_EQ (grid.codeForRightClickAt (149), 90);
    EXPECT_EQ (grid.codeForRightClickAt (150), 88);
}

TEST (BankView, ButtonsReportTheirCodes)
{
    // A pointer to a member function lets one loop check each button. Each case builds its own rig
    // and view, so the change count starts at zero.
    struct Case { const char* what; QelBut& (BankComp::*button)(); int code; };
    const Case cases[] = {
        { "FILE", &BankComp::getFileButton, 890 },
        { "MIDI", &BankComp::getMidiButton, 891 },
        { "PRESETS", &BankComp::getPresetsButton, 201 },
    };
    for (const auto& c : cases)
    {
        ProcessorRig rig;
        BankComp view (rig.processor);
        ChangeCounter changes (view);
        clickAt ((view.*c.button)(), 5, 5);
        EXPECT_EQ (changes.count(), 1) << c.what;
        EXPECT_EQ (view.getCode(), c.code) << c.what;
    }

    ProcessorRig rig;
    BankComp view (rig.processor);
    ChangeCounter changes (view);
    clickAt (view.getOkButton(), 5, 5);
    EXPECT_EQ (changes.count(), 0) << "OK is the editor's own";
    // The switch is driven through mouseDown directly rather than a click, and its report carries
    // code 206.
    view.getUseLoadedDataSwitch().mouseDown (mouseAt (view.getUseLoadedDataSwitch(), 5, 5));
    EXPECT_EQ (changes.count(), 1);
    EXPECT_EQ (view.getCode(), 206);
}

TEST (BankView, TwoReportsBeforeTheFirstIsDeliveredAreActedOnOnceWithTheSecond)
{
    ProcessorRig rig;
    BankComp view (rig.processor);
    ChangeCounter changes (view);
    clickAt (view.getFileButton(), 5, 5);
    clickAt (view.getGroupButton (6), 5, 5);
    // The group button's report lands before the file button's is delivered. Only one change goes
    // out, and it carries the later code, 200.
    EXPECT_EQ (changes.count(), 1);
    EXPECT_EQ (view.getCode(), 200);
    EXPECT_EQ (view.getGrid().getModeValue(), 6);
}

TEST (BankView, ACategoryButtonListsThatCategoryWithoutReporting)
{
    ViewRig r;
    // User categories are cleared first, so only the categories set here appear in the listing.
    clearUserCategories (r.rig.hub);
    setCategory (r.rig.hub, 3, 9, 8);
    setCategory (r.rig.hub, 7, 9, 8);
    ChangeCounter changes (r.view);

    clickAt (r.view.getCategoryButton (8), 5, 5);
    EXPECT_EQ (changes.count(), 0);
    EXPECT_EQ (r.view.getGrid().getMode(), 1);
    ASSERT_EQ (r.view.getGrid().getCellCount(), 1);
    EXPECT_EQ (r.view.getGrid().getCellGroup (0), 3);

    clickAt (r.view.getCategoryButton (2), 5, 5);
    // A category no program has still switches the grid, but leaves it with no cells.
    EXPECT_EQ (r.view.getGrid().getCellCount(), 0) << "a category nobody has";
}

// A cell click with "Use Loaded Data" off switches the synthesizer (bank
// select, then program change) and loads the mirrored copy; with it on it
// only loads the copy.
TEST (BankView, ACellClickSelectsOnTheSynthesizerUnlessUseLoadedDataIsOn)
{
    for (const bool useLoadedData : { false, true })
    {
        ViewRig r;
        r.rig.hub.setUseLoadedData (useLoadedData);
        r.view.getGrid().setContent (0, 6);
        // With 46-pixel rows, y = 3 * 46 + 20 falls in the fourth row, slot 3 of group 6. That
        // click should send bank select 6 and then program change 3.
        clickAt (r.view.getGrid(), 100, 3 * 46 + 20);
        ASSERT_TRUE (r.rig.settle());

        const std::vector<Bytes> selection = { bankSelect (6), programChange (3) };
        EXPECT_EQ (r.rig.synth.received(), useLoadedData ? std::vector<Bytes> {} : selection);
        EXPECT_EQ (r.rig.hub.getEditBuffer(), r.rig.hub.getGroupSlot (6, 3));
        EXPECT_EQ (r.rig.hub.getCurrentGroup(), 6);
        EXPECT_EQ (r.rig.hub.getCurrentSlot(), 3);
        // Apart from MIDI events, the single code queued is the same whether or not the
        // synthesizer was switched.
        EXPECT_EQ (withoutMidiEvents (r.rig.hub.getMessageCodeQueue().drain()),
                   std::vector<MessageCode::Word> { 0x40000000 });
    }
}

TEST (BankView, ARightClickSelectsThenLeavesTheMenuToTheGridsOtherListeners)
{
    ViewRig r;
    GridLog menus;
    r.view.getGrid().addListener (&menus);
    r.view.getGrid().setContent (0, 2);
    // x 200 lies past the 150-pixel edge found earlier, so the grid's other listeners get code 88
    // after the selection's 91, both for group 2, slot 0.
    rightClickAt (r.view.getGrid(), 200, 10);
    ASSERT_TRUE (r.rig.settle());
    EXPECT_EQ (menus.entries, (std::vector<GridLog::Entry> { { 91, 2, 0 }, { 88, 2, 0 } }));
    EXPECT_EQ (r.rig.synth.received(), (std::vector<Bytes> { bankSelect (2), programChange (0) })) << "selected once";
}

TEST (BankView, AGroupButtonSelectsThatGroupsCurrentSlotWhateverTheSwitchSays)
{
    ViewRig r;
    r.rig.hub.setUseLoadedData (true);
    r.rig.hub.setCurrentLocation (1, 12);
    clickAt (r.view.getGroupButton (8), 5, 5);
    // Pending messages are pumped because the button's report reaches the actions asynchronously.
    pumpPendingMessages();
    ASSERT_TRUE (r.rig.settle());

    // The group's current slot is 12, taken from location (1, 12). It is sent with group 8 even
    // though "Use Loaded Data" is on.
    EXPECT_EQ (r.rig.synth.received(), (std::vector<Bytes> { bankSelect (8), programChange (12) }));
    EXPECT_EQ (r.rig.hub.getCurrentGroup(), 8);
    EXPECT_EQ (r.rig.hub.getEditBuffer(), r.rig.hub.getGroupSlot (8, 12));
    EXPECT_EQ (r.view.getGrid().getCellCount(), 40);
    EXPECT_EQ (r.view.getGrid().getCellGroup (0), 8);
}

TEST (BankView, TheSwitchInvertsTheHubsFlag)
{
    ViewRig r;
    auto& led = r.view.getUseLoadedDataSwitch();
    // Each press flips the hub's flag once its report has been delivered.
    led.mouseDown (mouseAt (led, 5, 5));
    pumpPendingMessages();
    EXPECT_TRUE (r.rig.hub.getUseLoadedData());
    led.mouseDown (mouseAt (led, 5, 5));
    pumpPendingMessages();
    EXPECT_FALSE (r.rig.hub.getUseLoadedData());
}

TEST (BankView, OpeningShowsTheCurrentGroupWithTheCurrentSlotSelectedAndInView)
{
    ViewRig r;
    r.rig.hub.setUseLoadedData (true);
    r.rig.hub.setCurrentLocation (7, 36);
    // A category listing is shown first, so the view has to put the grid back in group mode when
    // it opens.
    clickAt (r.view.getCategoryButton (3), 5, 5);

    r.view.prepareToOpen();
    const auto& grid = r.view.getGrid();
    EXPECT_TRUE (r.view.getUseLoadedDataSwitch().isOn());
    EXPECT_EQ (grid.getMode(), 0);
    EXPECT_EQ (grid.getCellGroup (0), 7);
    EXPECT_EQ (grid.getSelectedIndex(), 36);
    EXPECT_EQ (grid.getTopRow(), 33);

    // The small front panel comes with the first opening and stays.
    auto* preview = r.view.getPreview();
    ASSERT_NE (preview, nullptr);
    EXPECT_EQ (preview->getBounds(), juce::Rectangle<int> (420, 40, 705, 132));
    EXPECT_FLOAT_EQ (preview->getScale(), 0.4f);
    // Shown whole in the view: at its size where there is room, else smaller
    // from the same corner (view width -> the preview's right edge as laid
    // out; below the view's design size the whole view is scaled as well).
    for (const auto& [width, right] : std::vector<std::pair<int, int>> { { 1200, 1125 }, { 1135, 1125 }, { 1000, 990 }, { 454, 850 } })
    {
        r.view.layoutForSize (width, 500);
        const auto laidOut = r.view.getContent().getLocalArea (preview, preview->getLocalBounds());
        EXPECT_EQ (laidOut.getTopLeft(), juce::Point<int> (420, 40)) << width;
        EXPECT_NEAR (laidOut.getRight(), right, 1) << width;   // a scaled edge may round up
        EXPECT_TRUE (r.view.getLocalBounds().contains (r.view.getLocalArea (preview, preview->getLocalBounds()))) << width;
    }
    EXPECT_EQ (preview->getShadingColour(), juce::Colour (0x88030403));
    // A second opening keeps the same preview object rather than making a new one.
    r.view.prepareToOpen();
    EXPECT_EQ (r.view.getPreview(), preview);
}

TEST (BankView, ProgramStoredRebuildsTheGrid)
{
    ViewRig r;
    clearUserCategories (r.rig.hub);
    setCategory (r.rig.hub, 0, 0, 4);
    r.view.getGrid().setContent (1, 4);
    // This category is set after the grid's content was chosen, so only a rebuild shows it.
    setCategory (r.rig.hub, 2, 2, 4);

    // The grid is rebuilt from the new categories and now holds two cells. A code the actions do
    // not handle returns false.
    EXPECT_TRUE (r.actions.handleMessageCode (0x46000000));
    EXPECT_EQ (r.view.getGrid().getCellCount(), 2);
    EXPECT_FALSE (r.actions.handleMessageCode (0x40000000));
}

TEST (GroupMenus, PresetsOfferFactoryGroupsAndInitialiseOnlyForAUserGroup)
{
    const std::vector<std::string> factory = { "> Load Factory Presets from", "  100 User Bank 1", "  101 User Bank 2",
                                               "  102 User Bank 3", "  103 User Bank 4", "  104 User Bank 5" };
    auto forUserGroup = factory;
    // Only the user group offers initializing, after a separator. Group index 2 is shown as "Group
    // 3".
    forUserGroup.insert (forUserGroup.end(), { "--", "99 Initialize User Program Group 3" });

    EXPECT_EQ (itemsOf (GroupMenus::buildPresetsMenu (2)), forUserGroup);
    EXPECT_EQ (itemsOf (GroupMenus::buildPresetsMenu (7)), factory);
}

TEST (GroupMenus, PresetsFillTheCurrentGroup)
{
    ViewRig r;
    auto& hub = r.rig.hub;
    hub.setCurrentLocation (7, 0);
    // Id 100 offers "User Bank 1", and choosing it copies group 0's factory data into the current
    // group, 7.
    r.actions.presetsChosen (100);
    for (int s : { 0, 39 })
        EXPECT_EQ (hub.getGroupSlot (7, s), hub.getGroupSlot (0, s)) << "factory data of group 0 in group 7";

    hub.setCurrentLocation (2, 0);
    r.actions.presetsChosen (99);
    for (int s = 0; s < 40; ++s)
        EXPECT_EQ (hub.getGroupSlot (2, s), basicProgram());

    const auto before = allSlots (hub);
    hub.setCurrentLocation (7, 0);
    // On group 7, 99 does nothing; 105, 0 and 98 are not offered at all. None of them changes a
    // slot or sends anything.
    for (int id : { 99, 105, 0, 98 })
        r.actions.presetsChosen (id);
    EXPECT_TRUE (allSlots (hub) == before);
    ASSERT_TRUE (r.rig.settle());
    EXPECT_TRUE (r.rig.synth.received().empty()) << "nothing is sent";
}

TEST (GroupMenus, FileMenuLoadsToAndSavesEveryGroup)
{
    const auto items = itemsOf (GroupMenus::buildFileMenu());
    // 21 lines: ten load items, one separator, and ten save items.
    ASSERT_EQ (items.size(), 21u);
    EXPECT_EQ (items[0], "100 Load Program Group To  User 1");
    EXPECT_EQ (items[9], "109 Load Program Group To  Factory 5");
    EXPECT_EQ (items[10], "--");
    EXPECT_EQ (items[11], "200 Save Program Group  User 1");
    EXPECT_EQ (items[16], "205 Save Program Group  Factory 1");
}

TEST (GroupMenus, MidiMenuReceivesAndTransmitsGroups)
{
    std::vector<std::string> expected = { "600 Receive All Groups", "> Receive Program Group " };
    for (int i = 1; i <= 5; ++i)
        expected.push_back ("  " + std::to_string (i) + " User Group " + std::to_string (i));
    for (int i = 1; i <= 5; ++i)
        expected.push_back ("  " + std::to_string (i + 5) + " Factory Group " + std::to_string (i));
    expected.insert (expected.end(), { "200 Receive User Groups", "400 Receive Factory Groups", "--",
                                       "> Transmit User Group 2 to:" });
    for (int i = 1; i <= 5; ++i)
        expected.push_back ("  " + std::to_string (100 + i) + " User Group " + std::to_string (i));
    for (int i = 1; i <= 5; ++i)
        expected.push_back ("  " + std::to_string (105 + i) + " Factory Group " + std::to_string (i));
    expected.insert (expected.end(), { "300 Transmit User Groups", "500 Transmit Factory Groups" });

    // Group index 1 is named in the transmit submenu's title as "User Group 2".
    EXPECT_EQ (itemsOf (GroupMenus::buildTransferMenu (1)), expected);
}

TEST (GroupMenus, EachMidiMenuIdStartsItsTransfer)
{
    struct Case { int id; int mode; int group; };
    // Receive ids 1 to 10 map to groups 0 to 9 in mode 0, and transmit ids 101 to 110 map to
    // groups 0 to 9 in mode 100.
    const Case cases[] = {
        { 600, 9, 0 }, { 1, 0, 0 }, { 10, 0, 9 }, { 200, 7, 0 }, { 400, 8, 0 },
        { 101, 100, 0 }, { 110, 100, 9 }, { 300, 107, 0 }, { 500, 108, 0 },
    };
    for (const auto& c : cases)
    {
        const auto t = GroupMenus::transferForMenuId (c.id);
        ASSERT_TRUE (t.has_value()) << c.id;
        EXPECT_EQ (t->mode, c.mode) << c.id;
        EXPECT_EQ (t->group, c.group) << c.id;
    }
    // Ids just outside each range, along with 0 and -1, start no transfer.
    for (int id : { 0, 11, 100, 111, 601, -1 })
        EXPECT_FALSE (GroupMenus::transferForMenuId (id).has_value()) << id;
}
