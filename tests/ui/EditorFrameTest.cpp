/*
 * Checks the editor frame's layout through the shared fixture. It covers the editor's first size
 * and size limits against the display's user area, where the tool bar, panel host, program bar and
 * keyboard bar sit at each zoom, and the panel host's scroll bar and deferred layout timer. It
 * also checks that resizing and the zoom corner store their results in the hub's settings. Tests
 * that loop over cases reset the editor so each case opens a fresh one, and settleLayout finishes
 * the host's deferred layout before its results are read.
 */
#include "EditorFrameFixture.h"

#include "WidgetTestSupport.h"
#include "library/BankComp.h"
#include "ui/controls/DesktopDisplay.h"
#include "ui/frame/AboutPanel.h"

#include <typeinfo>

namespace
{
juce::Rectangle<int> bounds (const juce::Component& c) { return c.getBounds(); }

// Every component inside `root` whose timer is running.
juce::StringArray runningTimers (juce::Component& root)
{
    // Walks the tree depth first, root before children, adding the dynamic type name of each
    // component that is also a juce::Timer with its timer running; other components add nothing,
    // but their children are still visited.
    juce::StringArray running;
    if (auto* timer = dynamic_cast<juce::Timer*> (&root); timer != nullptr && timer->isTimerRunning())
        running.add (typeid (root).name());
    for (auto* child : root.getChildren())
        running.addArray (runningTimers (*child));
    return running;
}
} // namespace

TEST_F (EditorFrameTest, ProcessorOffersTheEditor)
{
    EXPECT_TRUE (rig.processor.hasEditor());
    openEditor();
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getWidth(), 1000);
    EXPECT_EQ (editor->getHeight(), 644);
    EXPECT_EQ (bounds (frame()), juce::Rectangle<int> (0, 0, 1000, 644));
}

TEST_F (EditorFrameTest, SizeLimitsAndFirstSizeWithNoDisplay)
{
    const DesktopDisplay::ScopedAbsence noDisplay;   // on any machine, a desktop of any size included
    openEditor (0, 0);
    // Without a display the first size falls back to 1000 x 644, and the maximum height equals
    // that opening height.
    EXPECT_EQ (editor->getWidth(), 1000);
    EXPECT_EQ (editor->getHeight(), 644);
    const auto& limits = editor->getSizeLimits();
    EXPECT_EQ (limits.getMinimumWidth(), 454);
    EXPECT_EQ (limits.getMinimumHeight(), 298);
    EXPECT_EQ (limits.getMaximumWidth(), 2426);
    EXPECT_EQ (limits.getMaximumHeight(), 644);
}

// The first size follows the user area of the display the editor opens on,
// whatever screen the machine running the test has.
TEST_F (EditorFrameTest, FirstSizeFollowsTheDisplaysUserArea)
{
    struct Case { int areaWidth, areaHeight, width, height; };
    // Width grows to the 2426 maximum once the area is wide enough, and height is cut to the
    // area's when it is lower: 2560 x 1400 gives 2426 x 644, 1280 x 600 gives 1000 x 600.
    const Case cases[] = { { 1920, 1040, 1000, 644 }, { 2560, 1400, 2426, 644 }, { 3840, 2110, 2426, 644 },
                           { 1280, 600, 1000, 600 } };
    for (const auto& c : cases)
    {
        const DesktopDisplay::ScopedUserArea userArea ({ 0, 0, c.areaWidth, c.areaHeight });
        openEditor (0, 0);
        EXPECT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, c.width, c.height)) << c.areaWidth << "x" << c.areaHeight;
        editor.reset();
    }
}

TEST_F (EditorFrameTest, ChildBoundsAtZoomOneAndHalf)
{
    struct Case { int zoom; int hostHeight, programBarY, keyboardY; };
    // Only the host's height follows the zoom: the program bar starts where the host ends (24 +
    // 344 = 368 at 1000, 24 + 179 = 203 at 500), and the keyboard bar starts 100 below it.
    for (const Case c : { Case { 1000, 344, 368, 468 }, Case { 500, 179, 203, 303 } })
    {
        openEditor (1000, 644, c.zoom);
        SCOPED_TRACE (c.zoom);
        EXPECT_EQ (bounds (frame().getToolBar()), juce::Rectangle<int> (0, 0, 1000, 24));
        EXPECT_EQ (bounds (panelHost()), juce::Rectangle<int> (0, 24, 1000, c.hostHeight));
        EXPECT_EQ (bounds (frame().getProgramBar()), juce::Rectangle<int> (0, c.programBarY, 1000, 100));
        EXPECT_EQ (bounds (frame().getKeyboardBar()), juce::Rectangle<int> (0, c.keyboardY, 1000, 172));
        editor.reset();
    }
}

TEST_F (EditorFrameTest, FrontPanelHostAtZoomOne)
{
    openEditor (1000, 644, 1000);
    settleLayout();
    auto& scroll = panelHost().getScrollBar();
    EXPECT_TRUE (scroll.isVisible());
    // At zoom 1 the 1764 wide surface in a 1000 wide host scrolls up to 1764 - 1000 = 764. The 14
    // high bar under the 330 high surface makes the host 344, and it stops at 948 to leave the
    // zoom corner its place at x 950.
    EXPECT_EQ (bounds (scroll), juce::Rectangle<int> (0, 330, 948, 14));
    EXPECT_EQ (scroll.getMaximum(), 764);
    EXPECT_EQ (bounds (panelHost().getSurface()), juce::Rectangle<int> (0, 0, 1764, 330));
    EXPECT_EQ (panelHost().getZoomCorner().getPosition(), juce::Point<int> (950, 330));
    EXPECT_EQ (panelHost().getZoomCorner().getPercent(), 100);

    // Scrolled to the end, the panel's right edge meets the host's.
    panelHost().scrollTo (764);
    EXPECT_EQ (panelHost().getSurface().getX(), -764);
    EXPECT_EQ (panelHost().getSurface().getRight(), 1000);
}

TEST_F (EditorFrameTest, FrontPanelHostAtZoomHalfFitsWithoutScrollBar)
{
    openEditor (1000, 644, 500);
    settleLayout();
    EXPECT_FALSE (panelHost().getScrollBar().isVisible());
    // Halved to 882 x 165, the surface fits the 1000 wide host, so the bar hides, yet the host
    // keeps its strip: 165 + 14 = 179.
    EXPECT_EQ (bounds (panelHost().getSurface()), juce::Rectangle<int> (0, 0, 882, 165));
    EXPECT_EQ (panelHost().getHeight(), 179);

    // A section jump leaves a panel that fits where it is.
    panelHost().scrollTo (711);
    EXPECT_EQ (panelHost().getSurface().getX(), 0);
}

TEST_F (EditorFrameTest, ScrollMaximumReachesThePanelEdgeAtAnyZoom)
{
    // 600 wide at zoom 0.75: the panel is 1323 wide; ceil(1764 - 600 / 0.75) = 964.
    openEditor (600, 644, 750);
    settleLayout();
    auto& scroll = panelHost().getScrollBar();
    EXPECT_EQ (scroll.getMaximum(), 964);
    panelHost().scrollTo (964);
    // Because of the ceiling, the right edge may land one pixel past 600, so a range is checked.
    EXPECT_GE (panelHost().getSurface().getRight(), 600);
    EXPECT_LE (panelHost().getSurface().getRight(), 601);
}

TEST_F (EditorFrameTest, DeferredLayoutStopsItsTimer)
{
    openEditor();
    // Opening and each resize start the host's layout timer, which stops once settleLayout lets
    // the layout finish; at 900 wide the range becomes 1764 - 900 = 864.
    EXPECT_TRUE (panelHost().isTimerRunning());
    settleLayout();
    EXPECT_FALSE (panelHost().isTimerRunning());
    frame().setSize (900, 644);
    EXPECT_TRUE (panelHost().isTimerRunning());
    settleLayout();
    EXPECT_FALSE (panelHost().isTimerRunning());
    EXPECT_EQ (panelHost().getScrollBar().getMaximum(), 864);
    // At rest nothing of the frame ticks: no transfer clock, no scroll repeat.
    EXPECT_FALSE (frame().isTimerRunning());
    EXPECT_FALSE (panelHost().getScrollBar().isTimerRunning());
}

TEST_F (EditorFrameTest, AnEditorAtRestRunsNoTimer)
{
    openQuietEditor();
    settleLayout();
    pumpMessagesFor (300);
    // Comparing the joined type names makes a failure name every component still ticking after 300
    // ms of messages.
    EXPECT_EQ (runningTimers (*editor).joinIntoString (", "), "");
    EXPECT_FALSE (rig.processor.isTimerRunning());
}

TEST_F (EditorFrameTest, ProgramBarPlatePlace)
{
    openEditor();
    auto& bar = frame().getProgramBar();
    EXPECT_EQ (bar.getPlateBounds().getX(), 680);
    bar.toggleEnvelopePanel();
    // Showing the envelope panel moves the plate 40 pixels right.
    EXPECT_EQ (bar.getPlateBounds().getX(), 720);
    EXPECT_EQ (bounds (bar.getProgramDisplay()), juce::Rectangle<int> (16, 24, 200, 48));
    EXPECT_EQ (bounds (bar.getEnvelopesButton()), juce::Rectangle<int> (100, 80, 86, 16));
}

TEST_F (EditorFrameTest, ToolBarButtonsAndChannel)
{
    silenceSynth();
    hub().setMidiChannel (5);
    openEditor();
    auto& bar = frame().getToolBar();
    ASSERT_EQ (bar.getNumButtons(), 9);
    struct Button { int x, id; const char* text; const char* tooltip; };
    // Buttons are 50 wide at a 54 pixel pitch from x 40, so the ninth sits at 40 + 8 x 54 = 472.
    const Button buttons[] = {
        { 40, 99, "BANKS", "Program Banks  ( F6 )" },
        { 94, 75, "FILE", "" },
        { 148, 73, "EDIT", "" },
        { 202, 77, "MIDI", "MIDI Settings  ( F7 )" },
        { 256, 777, "PARAM", "" },
        { 310, 701, "SEND", "Send Current Preset  (Ctrl+ T)" },
        { 364, 71, "RECV", "Receive Current Program  (Ctrl+ R)" },
        { 418, 969, "WRITE", "Write to Prophet  (Ctrl+ W)" },
        { 472, 808, "MODEL", "" },
    };
    for (int i = 0; i < 9; ++i)
    {
        auto& button = *bar.getButton (i);
        EXPECT_EQ (bounds (button), juce::Rectangle<int> (buttons[i].x, 3, 50, 16)) << i;
        EXPECT_EQ (button.getId(), buttons[i].id) << i;
        EXPECT_EQ (button.getText(), buttons[i].text) << i;
        EXPECT_EQ (button.getTooltip(), buttons[i].tooltip) << i;
    }
    EXPECT_EQ (bounds (bar.getChannelLabel()), juce::Rectangle<int> (544, 2, 70, 16));
    EXPECT_EQ (bar.getChannelLabel().getText(), "Channel: 5");
    EXPECT_EQ (bar.getChannelLabel().getTooltip(), "MIDI Channel");
    EXPECT_EQ (bar.getPresetManagerButton().getTooltip(), "Preset Manager  ( F5 )");

    // A channel changed elsewhere shows at once.
    hub().setMidiChannel (12);
    post (0x48000000);   // MIDI channel changed
    // The label is checked right after post without pumping messages, so the notification is
    // handled synchronously.
    EXPECT_EQ (bar.getChannelLabel().getText(), "Channel: 12");
}

TEST_F (EditorFrameTest, GeometryIsStoredOnResize)
{
    openEditor (1000, 644, 1000);
    editor->setSize (800, 600);
    EXPECT_EQ (hub().getSettingsInt32 (SettingsBlock::kEditorWidth), 800);
    EXPECT_EQ (hub().getSettingsInt32 (SettingsBlock::kEditorHeight), 600);
    // 800 wide: keyboard scale 0.8. 600 high is 5 pixels short for the
    // panel at zoom 1 above the bars: it shows at the zoom that fits.
    EXPECT_EQ (hub().getSettingsInt32 (SettingsBlock::kKeyboardScale), 800);
    // Scaled by 0.8, the keyboard bar is 172 x 0.8 = 137.6, shown 137 high at 600 - 137 = 463; the
    // host gets 600 - 24 - 100 - 137 = 339, against the 344 zoom 1 needs.
    EXPECT_EQ (bounds (frame().getKeyboardBar()), juce::Rectangle<int> (0, 463, 800, 137));
    EXPECT_EQ (hub().getSettingsInt32 (SettingsBlock::kPanelHostWidth), 800);
    EXPECT_EQ (hub().getSettingsInt32 (SettingsBlock::kPanelHostHeight), 339);

    // The next editor opens at the stored size.
    editor.reset();
    // No size is given, so only the stored 800 x 600 can size this editor.
    editor.reset (static_cast<KorvexAudioProcessorEditor*> (rig.processor.createEditor()));
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 600);
}

TEST_F (EditorFrameTest, ZoomCornerSetsTheZoom)
{
    openEditor (1000, 644, 1000);
    auto& corner = panelHost().getZoomCorner();
    // The corner reports the host height its drag ends at.
    struct Case { int heightValue; int storedZoom; int hostHeight; };
    // A height at or below the half zoom panel gives the lower limit 500; 344 or more gives 1000;
    // 250 falls between at 715, with its host height left unchecked. The percent is the zoom over
    // 10 by integer division, so 715 shows 71.
    for (const Case c : { Case { 100, 500, 179 }, Case { 344, 1000, 344 }, Case { 400, 1000, 344 }, Case { 250, 715, -1 } })
    {
        corner.setBaseSize (1000, c.heightValue);
        corner.mouseDown (mouseAt (corner, 45, 5));
        corner.mouseUp (mouseAt (corner, 45, 5));
        pumpPendingMessages();
        EXPECT_EQ (hub().getSettingsInt32 (SettingsBlock::kZoom), c.storedZoom) << c.heightValue;
        if (c.hostHeight > 0)
        {
            EXPECT_EQ (panelHost().getHeight(), c.hostHeight) << c.heightValue;
        }
        EXPECT_EQ (corner.getPercent(), c.storedZoom / 10) << c.heightValue;
    }
}

TEST_F (EditorFrameTest, PressingTheZoomCornerWithoutADragKeepsTheZoom)
{
    // Stored zooms whose panel height does not turn back into the same zoom
    // (750 gives 261 pixels, and 261 gives 748), the ends of the range, and
    // fields outside it, which are read limited and stay as stored.
    struct Case { int zoom, percent, hostHeight; };
    // 200 and 1500 lie outside 380 to 1000: they show as those ends, 38 percent at 139 high and
    // 100 percent at 344, while the stored value stays.
    const Case cases[] = { { 750, 75, 261 }, { 571, 57, 202 }, { 648, 64, 227 }, { 999, 99, 343 }, { 1000, 100, 344 },
                           { 500, 50, 179 }, { 380, 38, 139 }, { 200, 38, 139 }, { 1500, 100, 344 } };
    for (const Case c : cases)
    {
        SCOPED_TRACE (c.zoom);
        openEditor (1000, 644, c.zoom);
        settleLayout();
        auto& corner = panelHost().getZoomCorner();
        for (int click = 0; click < 3; ++click)
        {
            corner.mouseDown (mouseAt (corner, 45, 5));
            pumpPendingMessages();
            EXPECT_EQ (hub().getSettingsInt32 (SettingsBlock::kZoom), c.zoom);
            corner.mouseUp (mouseAt (corner, 45, 5));
            pumpPendingMessages();
            EXPECT_EQ (hub().getSettingsInt32 (SettingsBlock::kZoom), c.zoom);
            EXPECT_EQ (corner.getPercent(), c.percent);
            EXPECT_EQ (panelHost().getHeight(), c.hostHeight);
        }
        editor.reset();
    }
}

TEST_F (EditorFrameTest, ResizedWithTheBankViewOpen)
{
    skipAboutPage();
    openEditor (1000, 644, 1000);
    frame().toggleBanksPanel();
    editor->setSize (800, 600);
    // Keyboard scale 800 / 1000: the view ends 20 x 0.8 above the bottom.
    EXPECT_EQ (panelHost().getY(), -2000);
    // The view runs from the tool bar to 600 - 16 = 584, so it is 560 high, and the keyboard bar
    // starts at its bottom edge.
    EXPECT_EQ (bounds (*frame().getBankView()), juce::Rectangle<int> (0, 24, 800, 560));
    EXPECT_EQ (bounds (frame().getKeyboardBar()), juce::Rectangle<int> (0, 584, 800, 137));
}
