#include "PanelTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// What the editor frame does with a graph's change message.
struct FrameRoad : juce::ChangeListener
{
    FrameRoad (PanelRig& r) : rig (r)
    {
        rig.envelopes.getFilterGraph().addChangeListener (this);
        rig.envelopes.getAmplifierGraph().addChangeListener (this);
    }
    ~FrameRoad() override
    {
        rig.envelopes.getFilterGraph().removeChangeListener (this);
        rig.envelopes.getAmplifierGraph().removeChangeListener (this);
    }
    void changeListenerCallback (juce::ChangeBroadcaster* source) override
    {
        codes.push_back (static_cast<Envel*> (source)->getChangeCode());
        if (auto* graph = rig.envelopes.findGraph (source))
            rig.surface.applyEnvelopeEdit (*graph);
    }
    PanelRig& rig;
    std::vector<int> codes;
};

void expectPoint (const Envel& graph, int index, float x, float y)
{
    EXPECT_NEAR (graph.getPoint (index).x, x, 0.05f) << "point " << index;
    EXPECT_NEAR (graph.getPoint (index).y, y, 0.05f) << "point " << index;
}

void setStages (Envel& graph, float a, float d, float s, float r)
{
    graph.setStage (Envel::attack, a);
    graph.setStage (Envel::decay, d);
    graph.setStage (Envel::sustain, s);
    graph.setStage (Envel::release, r);
}
} // namespace

TEST (EnvelopeGraph, GeometryAtConstructionAndAtFullSustain)
{
    QelResor pictures;
    Envel graph (pictures);
    expectPoint (graph, 0, 5.0f, 68.0f);
    expectPoint (graph, 1, 18.7f, 4.0f);
    expectPoint (graph, 2, 32.4f, 54.3f);
    expectPoint (graph, 3, 87.2f, 54.3f);
    expectPoint (graph, 4, 100.9f, 68.0f);

    graph.setStage (Envel::sustain, 120.0f);
    EXPECT_NEAR (graph.getPoint (2).y, 13.2f, 0.05f);
    EXPECT_NEAR (graph.getPoint (3).y, 13.2f, 0.05f);

    EXPECT_EQ (graph.handleAt (18.7f, 4.0f), Envel::attackPeak);
    EXPECT_EQ (graph.handleAt (100.0f, 66.0f), Envel::releaseEnd);
    EXPECT_EQ (graph.handleAt (60.0f, 15.0f), Envel::sustainSegment);
    EXPECT_EQ (graph.handleAt (18.7f + 8.0f, 4.0f), Envel::noHandle);
}

// However long, the envelope stays inside the 202-pixel graph with its
// release end grabbable; only then does the time scale shrink.
TEST (EnvelopeGraph, LongEnvelopesStayInsideTheGraph)
{
    QelResor pictures;
    Envel graph (pictures);
    setStages (graph, 127.0f, 127.0f, 127.0f, 127.0f);
    EXPECT_LE (graph.getPoint (4).x, 197.0f);
    EXPECT_GT (graph.getPoint (4).x, 190.0f);
    EXPECT_EQ (graph.handleAt (graph.getPoint (4).x, 68.0f), Envel::releaseEnd);
    EXPECT_NEAR (graph.getPoint (2).y, 68.0f - 58.0f, 0.05f);   // the sustain height keeps its scale

    setStages (graph, 60.0f, 60.0f, 30.0f, 60.0f);   // 5 + 300 x 0.457 = 142: fits as it is
    EXPECT_NEAR (graph.getPoint (4).x, 5.0f + 300.0f * 58.0f / 127.0f, 0.05f);
}

// Dragging the amplifier graph's peak sets all four amplifier knobs as panel
// edits: four NRPNs and four values to the host; the knobs follow.
TEST (EnvelopeGraph, DraggingTheAmplifierGraphSetsItsKnobs)
{
    PanelRig rig;
    FrameRoad road (rig);
    auto& graph = rig.envelopes.getAmplifierGraph();
    setStages (graph, 30.0f, 40.0f, 50.0f, 60.0f);
    for (auto [id, v] : { std::pair { 44, 30 }, std::pair { 46, 40 }, std::pair { 48, 50 }, std::pair { 50, 60 } })
        rig.hub.setEditBufferByte (id, v);
    rig.surface.refreshAllControls();

    const auto peak = graph.getPoint (1);
    graph.mouseDown (leftAt (graph, peak.x, peak.y));
    graph.mouseDrag (leftAt (graph, peak.x + 3.0f, peak.y));
    rig.settle();

    EXPECT_EQ (road.codes, (std::vector<int> { 1 }));   // the grab's 67 folds into the edit's message
    EXPECT_EQ (rig.byte (44), 32);
    EXPECT_EQ (rig.control (44).getShownValue(), 32);
    std::vector<Bytes> expected;
    for (auto [id, v] : { std::pair { 44, 32 }, std::pair { 46, 40 }, std::pair { 48, 50 }, std::pair { 50, 60 } })
        for (auto& m : fullNrpn (1, id, v))
            expected.push_back (m);
    EXPECT_EQ (rig.synth.takeReceived(), expected);
    EXPECT_EQ (rig.host.beginsAndValues(), "b46 v46 b48 v48 b50 v50 b52 v52");

    // the sustain segment: 3 up raises the sustain by 2, 3 right the decay by 2
    const auto sustain = (graph.getPoint (2) + graph.getPoint (3)) * 0.5f;
    graph.mouseDown (leftAt (graph, sustain.x, sustain.y));
    graph.mouseDrag (leftAt (graph, sustain.x + 3.0f, sustain.y - 3.0f));
    rig.settle();
    EXPECT_EQ (rig.byte (46), 42);
    EXPECT_EQ (rig.byte (48), 52);

    // the release end stops at 0 to the left
    const auto end = graph.getPoint (4);
    graph.mouseDown (leftAt (graph, end.x, end.y - 1.0f));
    graph.mouseDrag (leftAt (graph, end.x - 300.0f, end.y - 1.0f));
    rig.settle();
    EXPECT_EQ (rig.byte (50), 0);
    EXPECT_EQ (graph.getStage (Envel::release), 0.0f);
}

// Far to the right the graph stops at 127 and the knob at 120; the graph then
// follows the knob back to 120.
TEST (EnvelopeGraph, TheGraphEndsAtTheKnobsRange)
{
    PanelRig rig;
    FrameRoad road (rig);
    auto& graph = rig.envelopes.getFilterGraph();
    const auto end = graph.getPoint (4);
    graph.mouseDown (leftAt (graph, end.x, end.y - 1.0f));
    graph.mouseDrag (leftAt (graph, end.x + 400.0f, end.y - 1.0f));
    EXPECT_EQ (graph.getStage (Envel::release), 127.0f);
    rig.settle();
    EXPECT_EQ (rig.byte (49), 120);
    EXPECT_EQ (rig.control (49).getShownValue(), 120);
    EXPECT_EQ (graph.getStage (Envel::release), 120.0f);
}

// The knobs and the host move the graphs; a right click on a knob first
// does not stop that.
TEST (EnvelopeGraph, TheGraphFollowsItsKnobs)
{
    PanelRig rig;
    auto& knob = rig.control (43);
    auto& graph = rig.envelopes.getFilterGraph();
    knob.mouseDown (rightAt (knob, 30, 30));
    knob.mouseUp (rightAt (knob, 30, 30));
    rig.settle();

    rig.hub.setEditBufferByte (43, 10);
    rig.surface.refreshAllControls();
    knob.mouseDown (leftAt (knob, 30, 30));
    knob.mouseDrag (leftAt (knob, 30, 15));
    rig.settle();
    EXPECT_EQ (rig.byte (43), 20);
    EXPECT_EQ (graph.getStage (Envel::attack), 20.0f);

    // a host value moves knob and graph
    rig.surface.showParameterValue (43, 77);
    EXPECT_EQ (knob.getShownValue(), 77);
    EXPECT_EQ (graph.getStage (Envel::attack), 77.0f);

    // the program's values on a refresh
    rig.hub.setEditBufferByte (50, 90);
    rig.envelopes.refreshFromProgram();
    EXPECT_EQ (rig.envelopes.getAmplifierGraph().getStage (Envel::release), 90.0f);
}

// A press away from every handle grabs nothing; a right click changes
// nothing; each release reports 66 a hundred milliseconds later.
TEST (EnvelopeGraph, PressesThatGrabNothing)
{
    PanelRig rig;
    auto& graph = rig.envelopes.getFilterGraph();
    std::vector<int> codes;
    struct Codes : juce::ChangeListener
    {
        std::vector<int>& into;
        explicit Codes (std::vector<int>& c) : into (c) {}
        void changeListenerCallback (juce::ChangeBroadcaster* s) override { into.push_back (static_cast<Envel*> (s)->getChangeCode()); }
    } listener (codes);
    graph.addChangeListener (&listener);

    const auto peak = graph.getPoint (1);
    const auto attack = graph.getStage (Envel::attack);
    graph.mouseDown (leftAt (graph, peak.x + 8.0f, peak.y));
    graph.mouseDrag (leftAt (graph, peak.x + 30.0f, peak.y));
    pumpPendingMessages();
    EXPECT_TRUE (codes.empty());
    graph.mouseUp (leftAt (graph, peak.x + 30.0f, peak.y));
    ASSERT_TRUE (pumpMessagesUntil ([&] { return ! codes.empty(); }, 2000));
    EXPECT_EQ (codes, (std::vector<int> { 66 }));

    codes.clear();
    graph.mouseDown (rightAt (graph, peak.x, peak.y));
    graph.mouseDrag (rightAt (graph, peak.x + 30.0f, peak.y));
    pumpPendingMessages();
    EXPECT_EQ (codes, (std::vector<int> { 100 }));
    EXPECT_EQ (graph.getStage (Envel::attack), attack);
    graph.removeChangeListener (&listener);
}
