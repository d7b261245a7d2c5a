#include "EditorFrameFixture.h"
#include "PanelTestSupport.h"
#include "SheetOutput.h"

#include "support/HostEventRecorder.h"
#include "support/RepaintRecorder.h"

namespace
{
constexpr int kCutoff = 17, kCutoffHost = 19;

struct EditorPanelTest : EditorFrameTest
{
    void open (int width = 1000, int zoomTimes1000 = 1000, bool listen = false)
    {
        skipAboutPage();
        openEditor (width, 644, zoomTimes1000);
        if (! listen)
            silenceSynth();
        settleLayout();
        settle();
        rig.synth.takeReceived();
    }

    EditSurface& surface() { return panelHost().getSurface(); }
    EnvPanel& envelopes() { return frame().getProgramBar().getEnvelopePanel(); }
    QelCont& control (int id) { return *surface().getControl (id); }

    void settle()
    {
        pumpPendingMessages();
        ASSERT_TRUE (rig.settle());
        pumpPendingMessages();
    }
};
} // namespace

// A knob turned on the editor's panel: the edit buffer, the host inside one
// gesture and the synthesizer as one NRPN.
TEST_F (EditorPanelTest, APanelEditGoesToTheHostAndTheSynthesizerOnce)
{
    open();
    HostEventRecorder host (rig.processor);
    hub().setEditBufferByte (kCutoff, 60);
    frame().refreshViews();

    auto& knob = control (kCutoff);
    knob.mouseDown (leftAt (knob, 30, 30));
    knob.mouseDrag (leftAt (knob, 30, 27));
    knob.mouseUp (leftAt (knob, 30, 27));
    settle();

    EXPECT_EQ (hub().getEditBufferByte (kCutoff), 62);
    EXPECT_EQ (host.beginsAndValues(), "b19 v19");
    EXPECT_EQ (rig.synth.takeReceived(), fullNrpn (1, kCutoff, 62));
    ASSERT_TRUE (pumpMessagesUntil ([&] { return ! rig.processor.isGestureOpen (kCutoffHost); }, 5000));
    EXPECT_EQ (host.summary(), "b19 v19 e19");
}

// A host value reaches the panel through the message codes and is only shown:
// the one NRPN is the processor's own.
TEST_F (EditorPanelTest, AHostValueOnlyShowsOnThePanel)
{
    open();
    rig.processor.setParameter (kCutoffHost, 64.0f / 120.0f);
    settle();
    EXPECT_EQ (control (kCutoff).getShownValue(), 64);
    EXPECT_EQ (control (kCutoff).getValueText(), "64");
    EXPECT_EQ (rig.synth.takeReceived(), fullNrpn (1, kCutoff, 64));

    // an envelope parameter moves its graph too
    rig.processor.setParameter (45 + 2, 33.0f / 120.0f);   // host index of 45 (filter decay)
    settle();
    EXPECT_EQ (control (45).getShownValue(), 33);
    EXPECT_EQ (envelopes().getFilterGraph().getStage (Envel::decay), 33.0f);
}

// A knob turned on the synthesizer shows on the panel; the panel reports
// nothing of its own: the host hears the processor's one gesture, and the
// one NRPN going back is the processor's.
TEST_F (EditorPanelTest, ASynthesizerValueShowsOnThePanel)
{
    open (1000, 1000, true);
    HostEventRecorder host (rig.processor);
    rig.synth.sendNrpn (kCutoff, 50);
    ASSERT_TRUE (pumpMessagesUntil ([&] { return control (kCutoff).getShownValue() == 50; }, 5000));
    EXPECT_EQ (hub().getEditBufferByte (kCutoff), 50);
    EXPECT_EQ (control (kCutoff).getValueText(), "50");

    ASSERT_TRUE (pumpMessagesUntil ([&] { return ! rig.processor.isGestureOpen (kCutoffHost); }, 5000));
    settle();
    EXPECT_EQ (host.summary(), "b19 v19 e19");
    EXPECT_EQ (rig.synth.takeReceived(), fullNrpn (1, kCutoff, 50));
}

// Dragging a graph of the program bar sets the panel's four knobs through the frame.
TEST_F (EditorPanelTest, AnEnvelopeGraphEditReachesThePanelThroughTheFrame)
{
    open();
    auto& graph = envelopes().getAmplifierGraph();
    graph.setStage (Envel::attack, 30.0f);
    hub().setEditBufferByte (44, 30);
    const auto peak = graph.getPoint (1);
    graph.mouseDown (leftAt (graph, peak.x, peak.y));
    graph.mouseDrag (leftAt (graph, peak.x + 6.0f, peak.y));
    settle();

    EXPECT_EQ (hub().getEditBufferByte (44), 34);
    EXPECT_EQ (control (44).getShownValue(), 34);
    EXPECT_EQ (rig.synth.takeReceived().size(), 16u);   // four complete NRPNs
}

// Envelope bytes beyond the parameters' range (a program from elsewhere)
// show clamped on the knobs and on the graphs alike.
TEST_F (EditorPanelTest, OutOfRangeEnvelopeBytesShowClampedOnKnobsAndGraphs)
{
    open();
    auto record = hub().getEditBuffer();
    for (int id = 43; id <= 50; ++id)
        record[(size_t) id] = (juce::uint8) (121 + id);
    hub().setEditBuffer (record);
    post (MessageCode::editBufferLoaded);

    for (auto* graph : { &envelopes().getFilterGraph(), &envelopes().getAmplifierGraph() })
        for (const auto stage : { Envel::attack, Envel::decay, Envel::sustain, Envel::release })
            EXPECT_EQ (graph->getStage (stage), 120.0f) << graph->getSection() << " " << stage;
    for (int id = 43; id <= 50; ++id)
        EXPECT_EQ (control (id).getShownValue(), 120) << id;
}

// The host automating PROGRAM with the program-change option off moves only
// the location: the three digits and the program bar's display show it at
// once, though nothing else changed on the buffered panel host.
TEST_F (EditorPanelTest, HostProgramAutomationShowsTheNewLocation)
{
    open();
    ASSERT_FALSE (hub().getProgramChangeOption());
    auto& digits = surface().getProgramDisplay();
    const auto digitsInHost = panelHost().getLocalArea (&digits, digits.getLocalBounds());
    RepaintRecorder repaints (panelHost());

    rig.processor.setParameter (0, 127.0f / 399.0f);   // group 3, slot 7
    settle();

    EXPECT_EQ (hub().getCurrentLocation(), 127);
    const auto covered = std::any_of (repaints.areas.begin(), repaints.areas.end(),
                                      [&] (auto area) { return area.contains (digitsInHost); });
    EXPECT_TRUE (covered || repaints.wholeComponent) << "the digits are drawn again";
    EXPECT_EQ (frame().getProgramBar().getProgramDisplay().getLocationText(), "U: 4  1  8");
    EXPECT_TRUE (rig.synth.takeReceived().empty());
}

// F2, F3 and F4 scroll to the oscillators, the mixer and the filter.
TEST_F (EditorPanelTest, SectionKeysScrollToTheSections)
{
    open();
    const std::pair<int, int> keys[] = { { 201, 351 }, { 202, 711 }, { 203, 764 }, { 200, 0 } };
    for (auto [key, x] : keys)
    {
        EXPECT_TRUE (frame().keyPlayKeyPressed (0, key, false, false, false, false));
        EXPECT_EQ (surface().getX(), -x) << key;
    }
}

// The editor with its panel, for a person to look at.
TEST_F (EditorPanelTest, EditorWithThePanelSheets)
{
    const struct { int width, zoom; float device; const char* file; } cases[] = {
        { 1800, 1000, 1.0f, "editor-panel-x1.png" },
        { 1000, 500, 1.0f, "editor-panel-x0.5.png" },
        { 1000, 750, 2.0f, "editor-panel-x0.75-hidpi.png" },
    };
    for (const auto& c : cases)
    {
        open (c.width, c.zoom);
        hub().setCurrentLocation (2, 13);
        frame().refreshViews();
        envelopes().setVisible (true);
        frame().getProgramBar().repaint();
        const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, c.device);
        EXPECT_TRUE (writePng (image, sheetsFolder().getChildFile (c.file)));
        editor.reset();
    }
}
