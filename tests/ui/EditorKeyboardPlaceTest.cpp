// Where the keyboard bar sits when the user has dragged it up over the
// panel: it stays there when the editor is closed and opened again, and in
// the next session; it grows and shrinks with the editor, gives way to its
// home under the program bar while a zoom brings home too close, and never
// leaves its drag limits. A bar never dragged keeps its home (the frame's
// layout tests).

#include "EditorFrameFixture.h"
#include "SheetOutput.h"
#include "WidgetTestSupport.h"

#include <functional>

namespace
{
class EditorKeyboardPlace : public EditorFrameTest
{
protected:
    void SetUp() override
    {
        skipAboutPage();
        silenceSynth();
    }

    KeyBrd& bar() { return frame().getKeyboardBar(); }
    juce::Rectangle<int> barBounds() { return bar().getBounds(); }

    // Drags the bar by its top strip; its change message settles it.
    void dragBarBy (int dy)
    {
        bar().mouseDown (mouseAt (bar(), 100, 10));
        bar().mouseDrag (mouseAt (bar(), 100, 10 + dy));
        bar().mouseUp (mouseAt (bar(), 100, 10 + dy));
        pumpPendingMessages();
    }

    // The zoom corner released where it reports this host height.
    void zoomTo (int cornerHeightValue)
    {
        auto& corner = panelHost().getZoomCorner();
        corner.setBaseSize (1000, cornerHeightValue);
        corner.mouseDown (mouseAt (corner, 45, 5));
        corner.mouseUp (mouseAt (corner, 45, 5));
        pumpPendingMessages();
    }

    void reopen()
    {
        editor.reset();
        editor.reset (static_cast<KorvexAudioProcessorEditor*> (rig.processor.createEditor()));
    }

    // Within the bar's drag limits: from the tool bar's bottom (24) down to
    // (editor height + 18) x the bar's scale, or to its home where that lies
    // lower; and wholly inside the editor.
    void expectWithinDragLimits()
    {
        EXPECT_GE (bar().getY(), 24);
        EXPECT_LE ((float) bar().getY(),
                   juce::jmax ((float) (frame().getHeight() + 18) * bar().getScale(), (float) homeTop()));
        EXPECT_LE (bar().getBottom(), frame().getHeight());
    }

    // Under the program bar.
    int homeTop() { return frame().getProgramBar().getBottom(); }
};
} // namespace

TEST_F (EditorKeyboardPlace, ALiftedBarComesBackWhereItWasLeft)
{
    openEditor (1000, 644, 1000);
    dragBarBy (-200);
    ASSERT_EQ (barBounds(), juce::Rectangle<int> (0, 268, 1000, 172));
    EXPECT_EQ (hub().getSettingsInt32 (SettingsBlock::kKeyboardY), 268);
    EXPECT_EQ (hub().getSettingsInt32 (SettingsBlock::kKeyboardScale), 1000);

    reopen();
    EXPECT_EQ (barBounds(), juce::Rectangle<int> (0, 268, 1000, 172));

    // Dragged down again it falls back home, and opens there next time.
    dragBarBy (150);
    EXPECT_EQ (bar().getY(), 468);
    reopen();
    EXPECT_EQ (barBounds(), juce::Rectangle<int> (0, 468, 1000, 172));
}

TEST_F (EditorKeyboardPlace, ALiftedBarFollowsZoomAndSize)
{
    // Each case starts at 1000 x 644, zoom 1, with the bar lifted from its
    // home at 468; then the editor is zoomed, resized, or a window opens over
    // it. The next editor opens at the same size with the same bar, where
    // the user left it.
    struct Case
    {
        const char* what;
        int liftedBy;
        std::function<void()> change;
        juce::Rectangle<int> expected;
        int topWhenReopened;
    };
    const Case cases[] = {
        { "zoom 0.5: home at 303 is too close, the bar waits there", 200, [this] { zoomTo (100); },
          { 0, 303, 1000, 172 }, 303 },
        { "zoom 0.5 and back to 1", 200, [this] { zoomTo (100); zoomTo (344); }, { 0, 268, 1000, 172 }, 268 },
        { "zoom 0.5 with the bar at the top: stays", 444, [this] { zoomTo (100); }, { 0, 24, 1000, 172 }, 24 },
        { "800 x 600: scaled with the bar", 200, [this] { editor->setSize (800, 600); }, { 0, 214, 800, 137 }, 214 },
        // At 454 x 298 the bars shrink to fit under the panel (scale 0.242).
        { "454 x 298: scaled with the bar", 200, [this] { editor->setSize (454, 298); }, { 0, 65, 454, 41 }, 65 },
        { "454 x 298 with the bar low: scaled with the bar", 140, [this] { editor->setSize (454, 298); },
          { 0, 79, 454, 41 }, 79 },
        // 500 high: the panel shows at the zoom that fits, home at 328 is too
        // close, and the bar waits there; a taller editor brings it back.
        { "height only: home comes too close", 200, [this] { editor->setSize (1000, 500); }, { 0, 328, 1000, 172 }, 328 },
        { "height only and back", 200, [this] { editor->setSize (1000, 500); editor->setSize (1000, 644); },
          { 0, 268, 1000, 172 }, 268 },
        { "bank view opened and closed", 200,
          [this] {
              frame().toggleBanksPanel();
              EXPECT_EQ (bar().getY(), 624) << "under the bank view meanwhile";
              frame().closeBanksPanel();
          },
          { 0, 268, 1000, 172 }, 268 },
        { "MIDI setup page opened and closed", 200, [this] { frame().toggleMidiSettings(); frame().closeMidiSettings(); },
          { 0, 268, 1000, 172 }, 268 },
        { "never dragged, zoom 0.5", 0, [this] { zoomTo (100); }, { 0, 303, 1000, 172 }, 303 },
        // 600 high is 5 pixels short for the panel at zoom 1: it shows at 98 %.
        { "never dragged, 800 x 600", 0, [this] { editor->setSize (800, 600); }, { 0, 463, 800, 137 }, 463 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        openEditor (1000, 644, 1000);
        dragBarBy (1000);   // home, whatever the case before left
        if (c.liftedBy != 0)
            dragBarBy (-c.liftedBy);
        c.change();
        EXPECT_EQ (barBounds(), c.expected);
        expectWithinDragLimits();

        reopen();
        EXPECT_EQ (bar().getY(), c.topWhenReopened);
        expectWithinDragLimits();
        editor.reset();
    }
}

TEST_F (EditorKeyboardPlace, AfterReopeningAtAnotherZoomTheBarStillGoesBackUp)
{
    openEditor (1000, 644, 1000);
    dragBarBy (-200);
    zoomTo (100);
    reopen();
    EXPECT_EQ (bar().getY(), 303);
    zoomTo (344);
    EXPECT_EQ (bar().getY(), 268);
}

TEST_F (EditorKeyboardPlace, TheNextSessionOpensWithTheBarWhereItWasShown)
{
    openEditor (1000, 644, 1000);
    dragBarBy (-200);
    editor.reset();
    hub().loadSaveSettings (1);   // as when the processor goes

    SimulatedSynth otherSynth;
    KorvexAudioProcessor next { otherSynth };
    std::unique_ptr<juce::AudioProcessorEditor> nextEditor (next.createEditor());
    auto& nextFrame = static_cast<KorvexAudioProcessorEditor&> (*nextEditor).getMainComp();
    EXPECT_EQ (nextFrame.getKeyboardBar().getBounds(), juce::Rectangle<int> (0, 268, 1000, 172));
}

TEST_F (EditorKeyboardPlace, TheStoredPlaceReadByTheFirstEditor)
{
    // The first editor of a processor at zoom 1, where the bar's home is 468.
    struct Case { int storedTop, storedScale, expectedTop; };
    const Case cases[] = {
        { 0, 1, 468 },             // a new settings block: home
        { 268, 1000, 268 },        // lifted by 200
        { 24, 1000, 24 },          // as high as it goes
        { 400, 1000, 468 },        // only 68 above home: it would have fallen back
        { 700, 1000, 468 },        // below home
        { 214, 800, 268 },         // shown at scale 0.8: 268 at scale 1
        { -5, 1000, 468 },         // damaged
        { 0x7fffffff, 1000, 468 }, // damaged
    };
    for (const auto& c : cases)
    {
        SimulatedSynth otherSynth;
        KorvexAudioProcessor processor { otherSynth };
        auto& settings = processor.getHub();
        settings.setSettingsInt32 (SettingsBlock::kEditorWidth, 1000);
        settings.setSettingsInt32 (SettingsBlock::kEditorHeight, 644);
        settings.setSettingsInt32 (SettingsBlock::kZoom, 1000);
        settings.setSettingsInt32 (SettingsBlock::kKeyboardY, c.storedTop);
        settings.setSettingsInt32 (SettingsBlock::kKeyboardScale, c.storedScale);
        std::unique_ptr<juce::AudioProcessorEditor> firstEditor (processor.createEditor());
        auto& firstFrame = static_cast<KorvexAudioProcessorEditor&> (*firstEditor).getMainComp();
        EXPECT_EQ (firstFrame.getKeyboardBar().getBounds(), juce::Rectangle<int> (0, c.expectedTop, 1000, 172))
            << c.storedTop;
    }
}

// editor_keyboard_lifted.png: an editor 500 high, where the panel shows at
// the zoom that fits, with the bar lifted by 140 over it, opened again.
TEST_F (EditorKeyboardPlace, SheetOfAShortEditorWithTheBarLifted)
{
    openEditor (1000, 500, 1000);
    dragBarBy (-140);
    reopen();
    ASSERT_EQ (barBounds(), juce::Rectangle<int> (0, 188, 1000, 172));
    settleLayout();
    bar().setStatusText ("SEQUENTIAL:  PROPHET~5/10 ON-LINE");
    EXPECT_TRUE (writePng (editor->createComponentSnapshot (editor->getLocalBounds()),
                           sheetsFolder().getChildFile ("editor_keyboard_lifted.png")));
}

// Lifted at the default size (its top strip dragged up to y 300), then the
// editor is made smaller: dragged down as far as it goes, through its top
// strip where it is drawn, the bar is home under the program bar, and stays
// there when the editor grows again.
TEST_F (EditorKeyboardPlace, ALiftedBarDraggedDownAsFarAsItGoesIsHomeAtEverySize)
{
    for (const auto& size : { juce::Point<int> { 700, 450 }, juce::Point<int> { 454, 298 } })
    {
        SCOPED_TRACE (size.toString());
        openShownAt (1000, 644, 1000);
        dragBarBy (300 - 468);
        ASSERT_EQ (bar().getY(), 300);

        editor->setSize (size.x, size.y);
        settleLayout();
        ASSERT_LT (bar().getY(), homeTop()) << "lifted over the panel";

        const juce::Point<int> topStrip { 100, (int) (10.0f * bar().getScale()) };
        EXPECT_EQ (dragWhereDrawn (bar(), topStrip, size.y), &bar());
        EXPECT_EQ (bar().getY(), homeTop());
        expectWithinDragLimits();

        editor->setSize (1000, 644);
        EXPECT_EQ (bar().getY(), 468);
        editor.reset();
    }
}
