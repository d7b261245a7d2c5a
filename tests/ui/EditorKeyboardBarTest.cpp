// The keyboard bar inside the editor: keys on its key strip reach the
// frame's key table with the window that has the keys, closing the editor
// ends every note the bar holds and every bend its pitch wheel sent, and the
// pitch wheel follows the synthesizer's centre.

#include "EditorFrameFixture.h"
#include "SheetOutput.h"
#include "WidgetTestSupport.h"

#include "synth/ComputerKeyPlayer.h"

namespace
{
using Sent = std::vector<Bytes>;

class EditorKeyboardBar : public EditorFrameTest
{
protected:
    // Notes and wheels play on channel 5, where a status byte built from the
    // channel and one built from channel - 1 differ.
    void SetUp() override
    {
        skipAboutPage();
        silenceSynth();
        hub().setMidiChannel (5);
        openEditor();
    }

    KeyBrd& bar() { return frame().getKeyboardBar(); }
    KeyPlayClass& strip() { return bar().getKeyStrip(); }
    bool press (int keyCode) { return strip().keyPressed (juce::KeyPress (keyCode)); }

    // The synthesizer's messages reach the plug-in again; it answers no request.
    void listenToSynth()
    {
        rig.synth.setAnswer (SimulatedSynth::Answer::never);
        hub().chooseInputPort (1);
    }

    // The synthesizer sends bytes of its own; the frame shows them.
    void synthSends (const Bytes& bytes)
    {
        rig.synth.sendBytes (bytes);
        pumpPendingMessages();
    }

    // Everything the synthesizer received since the last call.
    Sent takeSent()
    {
        EXPECT_TRUE (rig.settle());
        return rig.synth.takeReceived();
    }

    // How the user bends the pitch wheel: dragged to 104 and still held, or
    // scrolled up three steps to 67 (and, for the third, down again).
    enum class Road { none, drag, scroll, scrollThereAndBack };
    void bendPitchWheel (Road road)
    {
        auto& wheel = bar().getPitchWheel();
        const auto scroll = [&wheel] (float deltaY, int steps) {
            for (int i = 0; i < steps; ++i)
                wheel.mouseWheelMove (mouseAt (wheel, 15, 60), juce::MouseWheelDetails { 0.0f, deltaY, false, false, false });
        };
        if (road == Road::drag)
        {
            wheel.mouseDown (mouseAt (wheel, 15, 100));
            wheel.mouseDrag (mouseAt (wheel, 15, 60));
        }
        else if (road != Road::none)
        {
            scroll (0.5f, 3);
            if (road == Road::scrollThereAndBack)
                scroll (-0.5f, 3);
        }
    }
};
} // namespace

TEST_F (EditorKeyboardBar, KeysOnTheStripReachTheFrameWithTheWindowThatHasThem)
{
    frame().toggleAbout (0);
    EXPECT_EQ (strip().getWindowId(), 108);
    EXPECT_TRUE (press (juce::KeyPress::escapeKey));
    EXPECT_FALSE (frame().isOpen (FrameWindow::about));
    EXPECT_EQ (strip().getWindowId(), 0);

    EXPECT_TRUE (press (juce::KeyPress::F8Key)) << "handled, does nothing";
    EXPECT_FALSE (strip().keyPressed (juce::KeyPress ('q', 0, 'q'))) << "goes on to the parent";
}

TEST_F (EditorKeyboardBar, ClosingTheEditorEndsEveryHeldNote)
{
    hub().setSettingsByte (SettingsBlock::kComputerKeys, 1);
    hub().setSettingsByte (SettingsBlock::kBaseNote, 48);
    hub().setSettingsByte (SettingsBlock::kVelocity, 100);
    hub().getComputerKeyPlayer().setKeyDownQuery ([] (char) { return true; });
    sentNotes();

    auto& overlay = bar().getPad().getOverlay();
    overlay.mouseDown (mouseAt (overlay, 30, 120));   // D, the second white key
    strip().keyPressed (juce::KeyPress ('M', juce::ModifierKeys::shiftModifier, 'M'));
    EXPECT_EQ (sentNotes(), std::vector<Bytes> ({ { 0x94, 50, 100 }, { 0x94, 59, 100 } }));

    editor.reset();
    EXPECT_EQ (sentNotes(), std::vector<Bytes> ({ { 0x84, 50, 0 }, { 0x84, 59, 0 } }));
}

// A wheel bent by the user, and what may happen to it before the editor
// closes: closing leaves the synthesizer in tune, the centre going to the
// channel the bend went to; a bend the plug-in did not send (one the
// synthesizer made) is the synthesizer's to undo, and a wheel at the centre
// by any road sends nothing.
TEST_F (EditorKeyboardBar, ClosingTheEditorWithThePitchWheelBentLeavesTheSynthesizerInTune)
{
    listenToSynth();
    const Sent centreOn5 { { 0xE4, 0x00, 0x40 } };
    struct Case
    {
        const char* what;
        Road bentBy;
        Bytes synthSends;   // while it is bent; none: nothing
        int channelWhenItCloses;
        Sent sentWhenItCloses;
    };
    const Case cases[] = {
        { "held", Road::drag, {}, 5, centreOn5 },
        { "held, channel 7 chosen", Road::drag, {}, 7, centreOn5 },
        { "scrolled", Road::scroll, {}, 5, centreOn5 },
        { "scrolled, channel 7 chosen", Road::scroll, {}, 7, centreOn5 },
        { "scrolled back to the centre", Road::scrollThereAndBack, {}, 5, {} },
        { "scrolled, then centred by the synthesizer", Road::scroll, { 0xE4, 0x00, 0x40 }, 7, {} },
        { "held, then centred by the synthesizer", Road::drag, { 0xE4, 0x00, 0x40 }, 5, {} },
        { "bent by the synthesizer alone", Road::none, { 0xE4, 0x00, 0x68 }, 5, {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        hub().setMidiChannel (5);
        if (editor == nullptr)
            openEditor();
        takeSent();   // what opening the editor sent
        bendPitchWheel (c.bentBy);
        takeSent();
        if (! c.synthSends.empty())
            synthSends (c.synthSends);

        hub().setMidiChannel (c.channelWhenItCloses);
        editor.reset();
        EXPECT_EQ (takeSent(), c.sentWhenItCloses);
    }
}

// Bent on channel 5, centred by the synthesizer, then channel 7 is chosen:
// the next bend and its centre go to channel 7, not to the channel of the
// bend the synthesizer centred.
TEST_F (EditorKeyboardBar, APitchWheelCentredByTheSynthesizerFollowsTheNextChannel)
{
    listenToSynth();
    struct Case { const char* what; Road bentBy; Sent sentByTheBend; };
    const Case cases[] = {
        { "dragged", Road::drag, { { 0xE4, 0x00, 0x68 } } },   // 104: bend 13312
        { "scrolled", Road::scroll, { { 0xE4, 0x00, 0x41 }, { 0xE4, 0x00, 0x42 }, { 0xE4, 0x00, 0x43 } } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        hub().setMidiChannel (5);
        takeSent();
        auto& wheel = bar().getPitchWheel();
        bendPitchWheel (c.bentBy);
        EXPECT_EQ (takeSent(), c.sentByTheBend);

        synthSends ({ 0xE4, 0x00, 0x40 });
        EXPECT_EQ (wheel.getWheelValue(), WheelCnt::kPitchCentre);
        wheel.mouseUp (mouseAt (wheel, 15, 60));   // a dragged wheel is let go; at the centre already
        EXPECT_TRUE (takeSent().empty());

        hub().setMidiChannel (7);
        wheel.mouseDown (mouseAt (wheel, 15, 100));
        wheel.mouseDrag (mouseAt (wheel, 15, 80));   // 84: bend 10752
        wheel.mouseUp (mouseAt (wheel, 15, 80));
        EXPECT_EQ (takeSent(), Sent ({ { 0xE6, 0x00, 0x54 }, { 0xE6, 0x00, 0x40 } }));
    }
}

// editor_keyboard.png: the whole editor with a key held, to see the bar in
// its place under the panel.
TEST_F (EditorKeyboardBar, SheetOfTheEditorWithAKeyHeld)
{
    settleLayout();
    auto& overlay = bar().getPad().getOverlay();
    overlay.mouseDown (mouseAt (overlay, 30, 120));
    bar().setStatusText ("SEQUENTIAL:  PROPHET~5/10 ON-LINE");
    EXPECT_TRUE (writePng (editor->createComponentSnapshot (editor->getLocalBounds()),
                           sheetsFolder().getChildFile ("editor_keyboard.png")));
    overlay.mouseUp (mouseAt (overlay, 30, 120));
}
