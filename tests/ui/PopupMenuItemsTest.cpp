/*
 * Checks the popup menus the editor builds: the ParDes item list, the channel and category menus,
 * the menu colours, and the guard that drops a menu's answer once its owner is gone. Each built
 * menu is compared as text lines. The expected lines show an item as "id text", a separator as
 * "--" and a greyed item with an "(off) " prefix. The channel cases also check the hub's channel,
 * its settings byte 6 and its message queue, and the last test runs every menu with the desktop
 * reported as having no display.
 */
#include "MenuTestSupport.h"
#include "support/ExpectedCodes.h"
#include "support/MessagePump.h"

#include "synth/MidiCntrState.h"
#include "ui/controls/CategoryMenu.h"
#include "ui/controls/DesktopDisplay.h"
#include "ui/controls/ChannelMenu.h"
#include "ui/controls/MenuLook.h"
#include "ui/controls/ParDes.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using Lines = std::vector<std::string>;
} // namespace

TEST (PopupParDes, SeparatorsForIdsOfZeroOrLessButNeverTwiceOrFirst)
{
    struct Case { std::vector<int> ids; Lines lines; };
    // Any id of zero or less asks for a separator: {3, 0, 7} puts one between A and C, a leading
    // one is dropped, and {3, 0, -1} or {3, -2, 0} give only one, even at the end.
    const Case cases[] = {
        { { 3, 0, 7 }, { "3 A", "--", "7 C" } },
        { { 0, 5, 7 }, { "5 B", "7 C" } },
        { { 3, 0, -1 }, { "3 A", "--" } },
        { { 3, -2, 0 }, { "3 A", "--" } },
        { { 0, 0, 0 }, {} },
    };
    for (const auto& c : cases)
    {
        ParDes items;
        const char* texts[] = { "A", "B", "C" };
        // No case has more than three ids, so texts[i] stays within the three names.
        for (size_t i = 0; i < c.ids.size(); ++i)
            items.addItem (c.ids[i], texts[i]);
        EXPECT_EQ (menuLines (items.buildMenu()), c.lines);
    }
}

TEST (PopupParDes, ListsItemsInOrderAndClears)
{
    ParDes items;
    items.addItem (11, "Load Preset");
    items.addItem (10, "Load Bank");
    // An id of 0 with no text becomes the separator between the two load items and Import.
    items.addItem (0, {});
    items.addItem (14, "Import");
    EXPECT_EQ (menuLines (items.buildMenu()), (Lines { "11 Load Preset", "10 Load Bank", "--", "14 Import" }));
    items.clear();
    EXPECT_EQ (items.getNumItems(), 0);
    EXPECT_TRUE (menuLines (items.buildMenu()).empty());
}

TEST (PopupChannelMenu, SixteenChannels)
{
    Lines expected;
    // The item id equals the channel number, 1 to 16: "1 Channel 1" up to "16 Channel 16".
    for (int c = 1; c <= 16; ++c)
        expected.push_back (std::to_string (c) + " Channel " + std::to_string (c));
    EXPECT_EQ (menuLines (buildChannelMenu()), expected);
}

TEST (PopupChannelMenu, OnlyANewChannelChangesTheHub)
{
    struct Case { int current; int chosen; bool changes; };
    // applyChannelChoice reports a change only for a channel in 1..16 other than the current one;
    // 0 and -1 are both dismissals.
    const Case cases[] = {
        { 5, 5, false },   // the current channel
        { 5, 0, false },   // dismissed
        { 5, 6, true },
        { 1, 16, true },
        { 5, 17, false },  // not a channel
        { 5, -1, false },
    };
    for (const auto& c : cases)
    {
        MidiCntrState hub;
        hub.setMidiChannel (c.current);
        // The queue is drained after setting the start channel, so only codes posted by the choice
        // itself are compared below.
        hub.getMessageCodeQueue().drain();

        EXPECT_EQ (applyChannelChoice (hub, c.chosen), c.changes) << c.chosen;
        const int channel = c.changes ? c.chosen : c.current;
        EXPECT_EQ (hub.getMidiChannel(), channel);
        // Settings byte 6 must always match the channel, whether or not it changed.
        EXPECT_EQ (hub.getSettingsByte (6), channel);
        EXPECT_EQ (hub.getMessageCodeQueue().drain(),
                   c.changes ? std::vector<MessageCode::Word> { ExpectedCode::midiChannelChanged } : std::vector<MessageCode::Word> {});
    }
}

TEST (PopupCategoryMenu, TwentySixItemsOfWhichTheSixUnknownAreGreyed)
{
    const auto lines = menuLines (buildCategoryMenu());
    ASSERT_EQ (lines.size(), 26u);
    EXPECT_EQ (lines[0], "1 - Not Assigned -");
    EXPECT_EQ (lines[1], "2 Keys");
    EXPECT_EQ (lines[15], "16 Sound FX");
    EXPECT_EQ (lines[19], "20 User 4");
    for (int id = 21; id <= 26; ++id)
        EXPECT_EQ (lines[(size_t) id - 1], "(off) " + std::to_string (id) + " */*");
}

// A program carries categories 0-19 only; the "*/*" items store nothing.
TEST (PopupCategoryMenu, ItemIdToCategory)
{
    struct Case { int id; int category; };
    // Ids 1 to 20 map to categories 0 to 19, id - 1 (20 gives 19); 0, negatives and 21 or more
    // give -1.
    for (const auto& c : { Case { 0, -1 }, Case { 1, 0 }, Case { 2, 1 }, Case { 20, 19 }, Case { 21, -1 },
                           Case { 26, -1 }, Case { 27, -1 }, Case { -3, -1 } })
        EXPECT_EQ (categoryForMenuId (c.id), c.category) << c.id;
}

TEST (PopupMenuLook, WhiteOnBlackWithGreyHighlight)
{
    const auto look = createMenuLookAndFeel();
    EXPECT_EQ (look->findColour (juce::PopupMenu::backgroundColourId), juce::Colour (0xff000000));
    EXPECT_EQ (look->findColour (juce::PopupMenu::textColourId), juce::Colour (0xffffffff));
    EXPECT_EQ (look->findColour (juce::PopupMenu::headerTextColourId), juce::Colour (0xffffffff));
    EXPECT_EQ (look->findColour (juce::PopupMenu::highlightedBackgroundColourId), juce::Colour (0xff808080));
    EXPECT_EQ (look->findColour (juce::PopupMenu::highlightedTextColourId), juce::Colour (0xffffffff));
}

// The editor may be closed while a menu is open: its answer must then go nowhere.
TEST (PopupMenuGuard, AnswerAfterTheOwnerIsGoneIsDropped)
{
    std::vector<int> results;
    auto owner = std::make_unique<juce::Component>();
    // The wrapped callback passes calls through only while the component exists: 4 arrives, 5
    // after reset() does not.
    auto answer = guardedByComponent (*owner, [&] (int r) { results.push_back (r); });
    answer (4);
    owner.reset();
    answer (5);
    EXPECT_EQ (results, std::vector<int> { 4 });
}

TEST (PopupMenuGuard, WithoutADisplayAMenuCountsAsDismissed)
{
    // Within this scope, the desktop is reported as having no display.
    DesktopDisplay::ScopedAbsence noDisplay;   // on any machine, a desktop's included

    MidiCntrState hub;
    hub.setMidiChannel (3);
    hub.getMessageCodeQueue().drain();
    juce::Component label;
    int applied = 0;
    // With no display, the channel callback still runs once, after the message pump, as if the
    // menu were dismissed.
    showChannelMenu (hub, label, [&] { ++applied; });
    pumpPendingMessages();
    EXPECT_EQ (applied, 1);
    EXPECT_EQ (hub.getMidiChannel(), 3);
    EXPECT_TRUE (hub.getMessageCodeQueue().drain().empty());

    std::vector<int> chosen;
    showCategoryMenu (label, true, [&] (int category) { chosen.push_back (category); });
    ParDes items;
    items.addItem (1, "One");
    items.showMenu (label, [&] (int id) { chosen.push_back (id); });
    // With no pump after these two calls, only one answer arrives in all, and it carries 0.
    EXPECT_EQ (chosen, std::vector<int> { 0 });
}
