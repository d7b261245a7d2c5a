// The main view at the sizes a host may give the editor, down to the
// smallest: the tool bar, the front panel's scroll bar and zoom corner, the
// program bar with ENVELOPES, and the keyboard bar's keys and wheels all lie
// inside the editor, each is what a click where it is drawn reaches, and the
// click does its job. A short editor shows the panel at a smaller zoom and
// the lower bars smaller; the zoom the user chose stays stored.

#include "EditorFrameFixture.h"
#include "SheetOutput.h"
#include "WidgetTestSupport.h"

#include "synth/KeyboardSettings.h"
#include "ui/controls/DesktopDisplay.h"
#include "ui/frame/MainViewFit.h"

namespace
{
class EditorMainView : public EditorFrameTest
{
protected:
    void SetUp() override
    {
        skipAboutPage();
        silenceSynth();
        hub().setMidiChannel (5);
    }

    KeyBrd& keyboardBar() { return frame().getKeyboardBar(); }

    // c lies inside the editor and is what a click at its centre reaches.
    void expectWholeAndOnTop (juce::Component& c, const juce::String& what)
    {
        SCOPED_TRACE (what);
        EXPECT_TRUE (editor->getLocalBounds().contains (inEditor (c))) << inEditor (c).toString();
        auto* found = foundAt (c, c.getLocalBounds().getCentre());
        EXPECT_TRUE (found == &c || c.isParentOf (found)) << (found != nullptr ? typeid (*found).name() : "nothing");
    }

    void writeSheet (const juce::String& name)
    {
        for (const float density : { 1.0f, 2.0f })
        {
            const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, density);
            EXPECT_TRUE (writePng (image, sheetsFolder().getChildFile (name + (density > 1.0f ? "_x2.png" : ".png"))));
        }
    }
};

struct ViewCase
{
    int width, height, zoom;
    // after the zoom corner is dragged by cornerDrag pixels
    int cornerDrag, storedZoomAfter, percentAfter;
};

// A drag up at zoom 100 %, down at 50 %. At 454 x 298 the panel shows 50 %
// whatever the zoom, and a drag cannot show less: neither drag changes what
// shows, so neither changes the stored zoom.
const ViewCase kViewCases[] = {
    { 454, 298, 1000, -20, 1000, 50 }, { 454, 298, 500, 20, 500, 50 },
    { 700, 450, 1000, -20, 521, 52 },  { 700, 450, 500, 20, 560, 56 },
    { 1000, 644, 1000, -20, 939, 93 }, { 1000, 644, 500, 20, 560, 56 },
};

// The tool bar buttons whose click opens a window over the frame.
struct OpensWindow
{
    int commandId;
    FrameWindow window;
};
const OpensWindow kWindowButtons[] = { { 99, FrameWindow::bankView }, { 77, FrameWindow::midiSetup },
                                       { 969, FrameWindow::writeWindow } };
} // namespace

TEST_F (EditorMainView, EveryPartIsClickedWhereItIsDrawnAtEverySizeAndZoom)
{
    // Menus answer at once, with or without a display: the clicks on FILE,
    // EDIT, PARAM, SEND, MODEL and the channel leave nothing over the frame.
    const DesktopDisplay::ScopedAbsence menusAnswerAtOnce;

    for (const auto& c : kViewCases)
    {
        const auto name = juce::String (c.width) + "x" + juce::String (c.height) + "_zoom" + juce::String (c.zoom / 10);
        SCOPED_TRACE (name);
        ClickLog clicks;
        openShownAt (c.width, c.height, c.zoom);
        writeSheet ("main_view_" + name);

        // ---- tool bar: each button reports its click, three open their window
        auto& toolBar = frame().getToolBar();
        for (int i = 0; i < toolBar.getNumButtons(); ++i)
        {
            auto& button = *toolBar.getButton (i);
            button.addListener (&clicks);
            expectWholeAndOnTop (button, button.getText());
            clicks.ids.clear();
            clickWhereDrawn (button);
            EXPECT_EQ (clicks.ids, std::vector<int> { button.getId() }) << button.getText();
            for (const auto& row : kWindowButtons)
                if (row.commandId == button.getId())
                {
                    EXPECT_TRUE (frame().isOpen (row.window)) << button.getText();
                    frame().closeBanksPanel();
                    frame().closeMidiSettings();
                    frame().closeWriteWindow();
                    settleLayout();
                }
        }
        for (auto* broadcaster : std::initializer_list<juce::Component*> { &toolBar.getChannelLabel(),
                                                                          &toolBar.getPresetManagerButton() })
        {
            expectWholeAndOnTop (*broadcaster, typeid (*broadcaster).name());
            ChangeCounter changes (*dynamic_cast<juce::ChangeBroadcaster*> (broadcaster));
            clickWhereDrawn (*broadcaster);
            EXPECT_EQ (changes.count(), 1);
        }

        // ---- the panel's scroll bar: a press on its track scrolls the panel
        auto& host = panelHost();
        auto& scrollBar = host.getScrollBar();
        if ((float) host.getWidth() > host.getZoom() * (float) EditorPanel::kPanelWidth)
        {
            EXPECT_FALSE (scrollBar.isVisible()) << "the whole panel shows: nothing to scroll";
        }
        else
        {
            expectWholeAndOnTop (scrollBar, "scroll bar");
            dragWhereDrawn (scrollBar, { scrollBar.getWidth() * 3 / 4, 7 });
            EXPECT_GT (scrollBar.getPosition(), 0);
            EXPECT_LT (host.getSurface().getX(), 0);
            host.scrollTo (0);
        }

        // ---- the program bar's ENVELOPES shows and hides the envelopes
        auto& programBar = frame().getProgramBar();
        auto& envelopes = programBar.getEnvelopesButton();
        expectWholeAndOnTop (envelopes, "ENVELOPES");
        clickWhereDrawn (envelopes);
        EXPECT_TRUE (programBar.getEnvelopePanel().isVisible());
        EXPECT_TRUE (editor->getLocalBounds().contains (inEditor (programBar.getEnvelopePanel())));
        clickWhereDrawn (envelopes);
        EXPECT_FALSE (programBar.getEnvelopePanel().isVisible());

        // ---- keys: a white key struck low, a black key, on channel 5 (the
        // five octaves reach past the right edge of a bar at full height
        // narrower than 1182, as they always have)
        auto& pad = keyboardBar().getPad();
        sentNotes();
        for (const int index : { 12, 25 })
        {
            auto& key = pad.getKey (index);
            SCOPED_TRACE (index);
            const juce::Point<int> strike { key.getWidth() / 2, key.getHeight() * (key.isBlack() ? 1 : 4) / 5 };
            EXPECT_TRUE (editor->getLocalBounds().contains (inEditor (key)));
            EXPECT_EQ (foundAt (key, strike), &pad.getOverlay());
            dragWhereDrawn (key, strike);
            const auto notes = sentNotes();
            const int note = KeyboardSettings::baseNote (hub()) + index;
            ASSERT_EQ (notes.size(), 2u);
            EXPECT_EQ (notes[0][0], 0x94);
            EXPECT_EQ ((int) notes[0][1], note);
            EXPECT_EQ ((int) notes[1][1], note);
            EXPECT_TRUE (notes[1][0] == 0x84 || (notes[1][0] == 0x94 && notes[1][2] == 0)) << "note off";
        }

        // ---- wheels: dragged up ten pixels
        auto& pitchWheel = keyboardBar().getPitchWheel();
        expectWholeAndOnTop (pitchWheel, "pitch wheel");
        dragWhereDrawn (pitchWheel, pitchWheel.getLocalBounds().getCentre(), -10,
                        [&] { EXPECT_EQ (pitchWheel.getWheelValue(), WheelCnt::kPitchCentre + 10); });
        EXPECT_EQ (pitchWheel.getWheelValue(), WheelCnt::kPitchCentre) << "back at rest when let go";
        auto& modWheel = keyboardBar().getModWheel();
        expectWholeAndOnTop (modWheel, "modulation wheel");
        rig.settle();
        rig.synth.takeReceived();
        dragWhereDrawn (modWheel, modWheel.getLocalBounds().getCentre(), -10);
        EXPECT_EQ (modWheel.getWheelValue(), 10);
        rig.settle();
        const auto sent = rig.synth.takeReceived();
        ASSERT_FALSE (sent.empty());
        EXPECT_EQ (sent.back(), (Bytes { 0xB4, 1, 10 }));

        // ---- the zoom corner: a drag from its grip zooms; the panel shows
        // the user's zoom where it fits, the largest that fits where not
        auto& corner = host.getZoomCorner();
        const juce::Point<int> grip { 45, 7 };
        EXPECT_TRUE (editor->getLocalBounds().contains (inEditor (corner)));
        EXPECT_EQ (foundAt (corner, grip), &corner);
        dragWhereDrawn (corner, grip, c.cornerDrag);
        settleLayout();
        EXPECT_EQ (hub().getSettingsInt32 (SettingsBlock::kZoom), c.storedZoomAfter);
        EXPECT_EQ (corner.getPercent(), c.percentAfter);
        EXPECT_EQ ((int) (host.getZoom() * 100.0f), c.percentAfter);
        EXPECT_LE (keyboardBar().getBottom(), c.height);

        editor.reset();
    }
}

// The zoom the user chose is kept while the editor is too short for it:
// the panel shows smaller, a click on the zoom corner changes nothing, and
// a taller editor (or the next one) shows the chosen zoom again.
TEST_F (EditorMainView, AShortEditorKeepsTheUsersZoom)
{
    openShownAt (1000, 644, 1000);
    for (const auto& size : { juce::Point<int> { 700, 450 }, juce::Point<int> { 454, 298 } })
    {
        SCOPED_TRACE (size.toString());
        editor->setSize (size.x, size.y);
        settleLayout();
        auto& corner = panelHost().getZoomCorner();
        EXPECT_LT (panelHost().getZoom(), 1.0f);
        EXPECT_EQ (corner.getPercent(), (int) (panelHost().getZoom() * 100.0f));
        for (int click = 0; click < 2; ++click)
            dragWhereDrawn (corner, { 45, 7 });
        EXPECT_EQ (hub().getSettingsInt32 (SettingsBlock::kZoom), 1000);

        editor->setSize (1000, 644);
        settleLayout();
        EXPECT_EQ (panelHost().getHeight(), 344);
        EXPECT_EQ (corner.getPercent(), 100);
    }
}

// A drag of the zoom corner changes the stored zoom only by what the panel
// shows. In an editor too short for the stored zoom, a drag toward more than
// fits leaves the panel and the stored zoom as they were, and the editor
// grown back shows the stored zoom again; a drag to less than shows shows and
// is stored. A drag past what an editor can show from a zoom that fits it
// stores the zoom shown. The editor made short again shows the panel as the
// drag left it.
TEST_F (EditorMainView, AZoomCornerDragStoresOnlyWhatThePanelShows)
{
    struct Case { int width, height, zoom, cornerDrag, percentShown, storedAfter, percentGrownBack; };
    const Case cases[] = {
        { 700, 450, 860, 20, 58, 860, 86 },  // toward more than fits
        { 454, 298, 830, 20, 50, 830, 83 },
        { 454, 298, 830, -20, 50, 830, 83 }, // the corner gives nothing below 50 %
        { 700, 450, 860, -20, 52, 521, 52 }, // to less than shows
        { 800, 600, 800, 100, 98, 986, 98 }, // from a zoom that fits to more than fits
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + "x" + juce::String (c.height) + " zoom " + juce::String (c.zoom)
                      + " drag " + juce::String (c.cornerDrag));
        openShownAt (c.width, c.height, c.zoom);
        auto& corner = panelHost().getZoomCorner();
        dragWhereDrawn (corner, { 45, 7 }, c.cornerDrag);
        settleLayout();
        EXPECT_EQ (corner.getPercent(), c.percentShown);
        EXPECT_EQ ((int) (panelHost().getZoom() * 100.0f), c.percentShown);
        EXPECT_EQ (hub().getSettingsInt32 (SettingsBlock::kZoom), c.storedAfter);
        const int shownHeight = panelHost().getHeight();

        editor->setSize (1000, 644);
        settleLayout();
        EXPECT_EQ (corner.getPercent(), c.percentGrownBack);
        EXPECT_EQ ((int) (panelHost().getZoom() * 100.0f), c.percentGrownBack);
        editor->setSize (c.width, c.height);
        settleLayout();
        EXPECT_EQ (panelHost().getHeight(), shownHeight) << "the panel as the drag left it";
        editor.reset();
    }
}

// One gesture on the zoom corner, with the panel laid out after each step as
// a host lays it out while the button is held (the corner moves with the
// panel's bottom; the mouse stays where it is on the screen). What it leaves
// stored is where it ends, in this editor and in the settings the next
// session reads: a gesture in a short editor that goes to a smaller zoom and
// comes back to where it began, and on toward more than fits, leaves the
// stored zoom as it was; a release after the last step's layout ends the
// drag where that step showed it.
TEST_F (EditorMainView, AGestureOnTheZoomCornerStoresWhereItEnds)
{
    struct Step { int dy, percent, stored; };
    struct Case { int width, height, zoom; std::vector<Step> steps; int percentGrownBack; };
    const Case cases[] = {
        { 700, 450, 860, { { -20, 52, 521 }, { 0, 58, 860 }, { 20, 58, 860 } }, 86 },
        { 454, 298, 830, { { -20, 50, 830 }, { 20, 50, 830 }, { 0, 50, 830 } }, 83 },
        { 700, 450, 1000, { { -20, 52, 521 } }, 52 },
        { 1000, 644, 500, { { 20, 56, 560 } }, 56 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + "x" + juce::String (c.height) + " zoom " + juce::String (c.zoom));
        openShownAt (c.width, c.height, c.zoom);
        auto& corner = panelHost().getZoomCorner();
        ASSERT_EQ (foundAt (corner, { 45, 7 }), &corner);
        const auto pressedAt = editor->getLocalPoint (&corner, juce::Point<int> { 45, 7 });
        // The mouse dy below where it was pressed, in the corner's place now.
        const auto mouse = [&] (int dy) {
            const auto p = corner.getLocalPoint (editor.get(), pressedAt.translated (0, dy));
            return mouseAt (corner, p.x, p.y);
        };
        const auto expectShownAndStored = [&] (int percent, int stored) {
            EXPECT_EQ (corner.getPercent(), percent);
            EXPECT_EQ ((int) (panelHost().getZoom() * 100.0f), percent);
            EXPECT_EQ (hub().getSettingsInt32 (SettingsBlock::kZoom), stored);
        };

        corner.mouseDown (mouse (0));
        for (const auto& step : c.steps)
        {
            SCOPED_TRACE (step.dy);
            corner.mouseDrag (mouse (step.dy));
            pumpPendingMessages();
            settleLayout();
            expectShownAndStored (step.percent, step.stored);
        }
        const auto& last = c.steps.back();
        corner.mouseUp (mouse (last.dy));
        pumpPendingMessages();
        settleLayout();
        expectShownAndStored (last.percent, last.stored);

        editor->setSize (1000, 644);
        settleLayout();
        EXPECT_EQ (corner.getPercent(), c.percentGrownBack);

        editor.reset();
        hub().loadSaveSettings (1);   // as when the processor goes
        SimulatedSynth otherSynth;
        KorvexAudioProcessor next { otherSynth };
        EXPECT_EQ (next.getHub().getSettingsInt32 (SettingsBlock::kZoom), last.stored);
    }
}

// Where the parts' own layout fits it is kept to the pixel; in a shorter
// editor the panel shows at the largest zoom that fits, never below the
// corner's 50 % (a zoom stored below it stays), and where even that is too
// tall the program bar and the keyboard bar shrink together. Everything
// ends inside the editor at every height.
TEST (MainViewFit, TheMainViewFitsEveryHeight)
{
    struct Case { int width, height, zoom; int percent, hostHeight, programBarHeight, keyboardHeight; };
    const Case cases[] = {
        { 1000, 644, 1000, 100, 344, 100, 172 }, // the parts' layout
        { 1000, 644, 500, 50, 179, 100, 172 },
        { 2426, 644, 1000, 100, 344, 100, 172 },
        { 1000, 640, 1000, 100, 344, 100, 172 }, // just fits
        { 1000, 639, 1000, 99, 343, 100, 172 },
        { 700, 450, 1000, 58, 206, 100, 120 },
        { 700, 450, 500, 50, 179, 100, 120 },
        { 800, 600, 1000, 98, 339, 100, 137 },
        { 454, 298, 1000, 50, 179, 53, 41 },
        { 454, 298, 380, 38, 139, 75, 59 },     // a stored zoom below the corner's range
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + "x" + juce::String (c.height) + " zoom " + juce::String (c.zoom));
        const auto fit = MainViewFit::forEditor (c.width, c.height, (float) c.zoom / 1000.0f);
        EXPECT_EQ ((int) (fit.zoom * 100.0f), c.percent);
        EXPECT_EQ (fit.hostHeight, c.hostHeight);
        EXPECT_EQ (fit.programBarHeight, c.programBarHeight);
        EXPECT_EQ ((int) (172.0f * fit.keyboardScale), c.keyboardHeight);
    }

    for (const int width : { 454, 700, 1000, 2426 })
        for (const int zoom : { 380, 500, 750, 1000 })
            for (int height = 298; height <= 644; ++height)
            {
                const auto fit = MainViewFit::forEditor (width, height, (float) zoom / 1000.0f);
                const int bottom = fit.keyboardTop() + (int) (172.0f * fit.keyboardScale);
                ASSERT_LE (bottom, height) << width << "x" << height << " zoom " << zoom;
                ASSERT_LE (fit.zoom, (float) zoom / 1000.0f);
            }
}
