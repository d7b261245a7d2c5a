// The keyboard bar inside the editor: keys on its key strip reach the
// frame's key table with the window that has the keys, closing the editor
// ends every note the bar holds and every bend its pitch wheel sent, and the
// pitch wheel follows the synthesizer's centre.

#include "EditorFrameFixture.h"
#include "SheetOutput.h"
#include "WidgetTestSupport.h"

#include "synth/ComputerKeyPlayer.h"
#include "synth/GlobalParameterTable.h"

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

    // Several messages on the input before the frame drains any: a batch.
    void synthSendsAtOnce (const Sent& messages)
    {
        for (const auto& bytes : messages)
            rig.synth.sendBytes (bytes);
        pumpPendingMessages();
    }

    // The synthesizer sends bytes of its own; the frame shows them.
    void synthSends (const Bytes& bytes) { synthSendsAtOnce ({ bytes }); }

    // Scrolled by steps: up when positive, down when negative.
    void scrollPitchWheel (int steps)
    {
        auto& wheel = bar().getPitchWheel();
        for (int i = 0; i < std::abs (steps); ++i)
            wheel.mouseWheelMove (mouseAt (wheel, 15, 60),
                                  juce::MouseWheelDetails { 0.0f, steps > 0 ? 0.5f : -0.5f, false, false, false });
    }

    // Everything the synthesizer received since the last call.
    Sent takeSent()
    {
        EXPECT_TRUE (rig.settle());
        return rig.synth.takeReceived();
    }

    // An editor open on the channel (a new one once a case closed the last),
    // with what its opening sent taken.
    void editorOpenOn (int channel)
    {
        hub().setMidiChannel (channel);
        if (editor == nullptr)
            openEditor();
        takeSent();
    }

    // How the user bends the pitch wheel: dragged to 104 and still held, or
    // scrolled up three steps to 67 (and, for the third, down again).
    enum class Road { none, drag, scroll, scrollThereAndBack };
    void bendPitchWheel (Road road)
    {
        if (road == Road::drag)
        {
            auto& wheel = bar().getPitchWheel();
            wheel.mouseDown (mouseAt (wheel, 15, 100));
            wheel.mouseDrag (mouseAt (wheel, 15, 60));
        }
        else if (road != Road::none)
        {
            scrollPitchWheel (3);
            if (road == Road::scrollThereAndBack)
                scrollPitchWheel (-3);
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
// channel the bend went to; a bend the synthesizer makes on that channel (a
// centre or not) is the synthesizer's own to undo, one on another channel
// changes nothing, and a wheel at the centre by any road sends nothing. A
// held wheel let go springs back to the centre on the channel it was held
// on, whatever the synthesizer sent meanwhile.
TEST_F (EditorKeyboardBar, ClosingTheEditorWithThePitchWheelBentLeavesTheSynthesizerInTune)
{
    listenToSynth();
    const Sent centreOn5 { { 0xE4, 0x00, 0x40 } };
    struct Case
    {
        const char* what;
        Road bentBy;
        int channelChosen;   // while it is bent, before the synthesizer sends
        Bytes synthSends;    // while it is bent; none: nothing
        bool letGo;          // the held wheel is let go before the editor closes
        Sent sentWhenItCloses;
    };
    const Case cases[] = {
        { "held", Road::drag, 5, {}, false, centreOn5 },
        { "held, channel 7 chosen", Road::drag, 7, {}, false, centreOn5 },
        { "scrolled", Road::scroll, 5, {}, false, centreOn5 },
        { "scrolled, channel 7 chosen", Road::scroll, 7, {}, false, centreOn5 },
        { "scrolled back to the centre", Road::scrollThereAndBack, 5, {}, false, {} },
        { "scrolled, then centred by the synthesizer", Road::scroll, 7, { 0xE4, 0x00, 0x40 }, false, {} },
        { "held, then centred by the synthesizer", Road::drag, 5, { 0xE4, 0x00, 0x40 }, false, {} },
        { "bent by the synthesizer alone", Road::none, 5, { 0xE4, 0x00, 0x68 }, false, {} },
        { "scrolled, then bent by the synthesizer", Road::scroll, 5, { 0xE4, 0x00, 0x50 }, false, {} },
        { "held, then bent by the synthesizer", Road::drag, 5, { 0xE4, 0x00, 0x50 }, false, {} },
        { "held, bent by the synthesizer, channel 7 chosen, let go", Road::drag, 7, { 0xE4, 0x00, 0x50 }, true, centreOn5 },
        { "scrolled, channel 7 chosen, centred on channel 7", Road::scroll, 7, { 0xE6, 0x00, 0x40 }, false, centreOn5 },
        { "held, channel 7 chosen, centred on channel 7", Road::drag, 7, { 0xE6, 0x00, 0x40 }, false, centreOn5 },
        { "held, channel 7 chosen, centred on channel 7, let go", Road::drag, 7, { 0xE6, 0x00, 0x40 }, true, centreOn5 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        editorOpenOn (5);
        bendPitchWheel (c.bentBy);
        takeSent();

        hub().setMidiChannel (c.channelChosen);
        if (! c.synthSends.empty())
            synthSends (c.synthSends);
        if (c.letGo)
        {
            auto& wheel = bar().getPitchWheel();
            wheel.mouseUp (mouseAt (wheel, 15, 60));
        }
        editor.reset();
        EXPECT_EQ (takeSent(), c.sentWhenItCloses);
    }
}

// What the pitch wheel shows of a bend from the synthesizer, by its channel,
// and what closing the editor then sends. The wheel scrolled to 67 on a
// channel takes a bend only from that channel, which then is the
// synthesizer's own; bends on other channels (a second device on the input)
// neither move it nor free it. A wheel at rest shows a bend from any
// channel, as the input has no channel filter. The modulation wheel shows
// controller 1 from any channel and sends nothing when the editor closes.
TEST_F (EditorKeyboardBar, APitchWheelBentByTheUserTakesTheSynthesizersBendOnlyFromItsOwnChannel)
{
    listenToSynth();
    struct Case
    {
        const char* what;
        int channel;   // the wheel bends, and the editor closes, on this channel
        Road bentBy;
        Bytes synthSends;
        int pitchShown, modulationShown;
        Sent sentWhenItCloses;
    };
    const Case cases[] = {
        { "on 1, a bend on 1", 1, Road::scroll, { 0xE0, 0x00, 0x50 }, 80, 0, {} },
        { "on 1, a bend on 5", 1, Road::scroll, { 0xE4, 0x00, 0x50 }, 67, 0, { { 0xE0, 0x00, 0x40 } } },
        { "on 5, a bend on 6", 5, Road::scroll, { 0xE5, 0x00, 0x50 }, 67, 0, { { 0xE4, 0x00, 0x40 } } },
        { "on 5, a bend on 4", 5, Road::scroll, { 0xE3, 0x00, 0x50 }, 67, 0, { { 0xE4, 0x00, 0x40 } } },
        { "on 5, a bend on 1", 5, Road::scroll, { 0xE0, 0x00, 0x50 }, 67, 0, { { 0xE4, 0x00, 0x40 } } },
        { "on 5, a fine bend on 5", 5, Road::scroll, { 0xE4, 0x7F, 0x42 }, 66, 0, {} },
        { "on 16, a bend on 16", 16, Road::scroll, { 0xEF, 0x00, 0x50 }, 80, 0, {} },
        { "at rest on 5, a bend on 7", 5, Road::none, { 0xE6, 0x00, 0x50 }, 80, 0, {} },
        { "at rest on 5, a bend on 1", 5, Road::none, { 0xE0, 0x00, 0x30 }, 48, 0, {} },
        { "on 5, modulation on 5", 5, Road::scroll, { 0xB4, 0x01, 0x5A }, 67, 90, { { 0xE4, 0x00, 0x40 } } },
        { "on 5, modulation on 7", 5, Road::scroll, { 0xB6, 0x01, 0x5A }, 67, 90, { { 0xE4, 0x00, 0x40 } } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        editorOpenOn (c.channel);
        bendPitchWheel (c.bentBy);
        takeSent();

        synthSends (c.synthSends);
        EXPECT_EQ (bar().getPitchWheel().getWheelValue(), c.pitchShown);
        EXPECT_EQ (bar().getModWheel().getWheelValue(), c.modulationShown);
        editor.reset();
        EXPECT_EQ (takeSent(), c.sentWhenItCloses);
    }
}

// A MIDI merger or a thru loop on the input brings every bend the wheel sent
// back to it, in order, one by one or several at once: such a bend, the very
// 14 bits the wheel sent on the bend's channel, is the wheel's own and leaves
// its bend its own, so closing still centres it. The synthesizer's bend that
// differs from every one sent (by its lower seven bits too) is its own. A
// channel chosen from the synthesizer's global dump is another road to a
// channel chosen.
TEST_F (EditorKeyboardBar, APitchWheelsOwnBendComingBackThroughAMergerStaysItsOwn)
{
    listenToSynth();
    constexpr int held = 0;   // dragged to 104 and held
    const Bytes channel7Dump = [this] {
        const int before = rig.synth.getGlobal (GlobalParameters::kMidiChannelRow);
        rig.synth.setGlobal (GlobalParameters::kMidiChannelRow, 7);
        auto dump = rig.synth.globalDump();
        rig.synth.setGlobal (GlobalParameters::kMidiChannelRow, before);
        return dump;
    }();
    struct Case
    {
        const char* what;
        int channel;
        int scrolled;   // steps up (down when negative); held: dragged and held
        Sent synthSends;   // in one batch
        int pitchShown;
        Sent sentWhenItCloses;
    };
    const Case cases[] = {
        { "scrolled once, echoed", 5, 1, { { 0xE4, 0x00, 0x41 } }, 65, { { 0xE4, 0x00, 0x40 } } },
        { "scrolled three times, all echoed at once", 5, 3, { { 0xE4, 0x00, 0x41 }, { 0xE4, 0x00, 0x42 }, { 0xE4, 0x00, 0x43 } }, 67, { { 0xE4, 0x00, 0x40 } } },
        { "scrolled three times, the first echoed", 5, 3, { { 0xE4, 0x00, 0x41 } }, 67, { { 0xE4, 0x00, 0x40 } } },
        { "held, echoed", 5, held, { { 0xE4, 0x00, 0x68 } }, 104, { { 0xE4, 0x00, 0x40 } } },
        { "scrolled once, echoed, then the synthesizer's bend", 5, 1, { { 0xE4, 0x00, 0x41 }, { 0xE4, 0x00, 0x50 } }, 80, {} },
        { "scrolled once, the synthesizer's bend, then an echo late", 5, 1, { { 0xE4, 0x00, 0x50 }, { 0xE4, 0x00, 0x41 } }, 65, {} },
        { "scrolled once, the synthesizer's fine bend with the same upper bits", 5, 1, { { 0xE4, 0x01, 0x41 } }, 65, {} },
        { "scrolled to the top, echoed", 5, 63, { { 0xE4, 0x00, 0x7F } }, 127, { { 0xE4, 0x00, 0x40 } } },
        { "scrolled to the top, the synthesizer's full bend", 5, 63, { { 0xE4, 0x7F, 0x7F } }, 127, {} },
        { "scrolled to the bottom, echoed", 5, -64, { { 0xE4, 0x00, 0x00 } }, 0, { { 0xE4, 0x00, 0x40 } } },
        { "scrolled to the bottom, the synthesizer's fine bend", 5, -64, { { 0xE4, 0x01, 0x00 } }, 0, {} },
        { "scrolled on 16, echoed", 16, 1, { { 0xEF, 0x00, 0x41 } }, 65, { { 0xEF, 0x00, 0x40 } } },
        { "scrolled once, echoed, a centre on 7", 5, 1, { { 0xE4, 0x00, 0x41 }, { 0xE6, 0x00, 0x40 } }, 65, { { 0xE4, 0x00, 0x40 } } },
        { "scrolled once, the synthesizer's dump chooses 7, a bend on 7", 5, 1, { channel7Dump, { 0xE6, 0x00, 0x50 } }, 65, { { 0xE4, 0x00, 0x40 } } },
        { "scrolled once, the synthesizer's dump chooses 7, a bend on 5", 5, 1, { channel7Dump, { 0xE4, 0x00, 0x50 } }, 80, {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        editorOpenOn (c.channel);
        if (c.scrolled == held)
            bendPitchWheel (Road::drag);
        else
            scrollPitchWheel (c.scrolled);
        takeSent();

        synthSendsAtOnce (c.synthSends);
        EXPECT_EQ (bar().getPitchWheel().getWheelValue(), c.pitchShown);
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
