// The editor at its smallest size as a host shows it, the Preset Manager
// beside it, the display's own mouse and the synthesizer on channel 5: the
// keyboard bar's pitch wheel after the Preset Manager went under a press,
// and held while the host closes the editor.

#include "PresetManagerBesideTheEditor.h"

#include "synth/GlobalParameterTable.h"
#include "ui/keyboard/WheelCnt.h"

#include <algorithm>

namespace
{
using Sent = std::vector<Bytes>;

bool allOnChannel5 (const Sent& bends)
{
    return std::all_of (bends.begin(), bends.end(), [] (const Bytes& m) { return m.size() == 3 && m[0] == 0xE4; });
}

class PitchWheelBesideThePresetManager : public PresetManagerBesideTheEditorOnChannel5
{
protected:
    WheelCnt& wheel() { return frame().getKeyboardBar().getPitchWheel(); }

    // The synthesizer's messages reach the plug-in again; it answers no request.
    void listenToSynth()
    {
        rig.synth.setAnswer (SimulatedSynth::Answer::never);
        hub().chooseInputPort (1);
    }

    // The pitch bends the synthesizer received since the last call.
    Sent bendsSent()
    {
        rig.settle();
        Sent bends;
        for (auto& m : rig.synth.takeReceived())
            if (! m.empty() && (m[0] & 0xF0) == 0xE0)
                bends.push_back (m);
        return bends;
    }

    // The wheel pressed by hand and dragged up, still held: it bends.
    void pressAndBendTheWheel()
    {
        ASSERT_TRUE (isFound (wheel())) << "the pitch wheel is on the display";
        moveTo (wheel());
        const auto from = wheel().getScreenBounds().getCentre();
        ASSERT_TRUE (mouse.press());
        for (const int step : { 4, 8, 12 })
            ASSERT_TRUE (mouse.moveTo (from.x, from.y - step));
        ASSERT_TRUE (pumpMessagesUntil ([this] { return wheel().getWheelValue() > WheelCnt::kPitchCentre; }, 5000))
            << "the wheel took the press";
    }

    // pressAndBendTheWheel, and every bend it sent went out on channel 5.
    void holdTheWheelBentOnChannel5()
    {
        pressAndBendTheWheel();
        if (HasFatalFailure())
            return;
        const auto bent = bendsSent();
        ASSERT_FALSE (bent.empty());
        EXPECT_TRUE (allOnChannel5 (bent));
    }

    // The synthesizer sends bytes of its own; the frame shows them.
    void synthSends (const Bytes& bytes)
    {
        rig.synth.sendBytes (bytes);
        pumpPendingMessages();
    }

    Bytes globalDumpChoosingChannel (int channel)
    {
        const int before = rig.synth.getGlobal (GlobalParameters::kMidiChannelRow);
        rig.synth.setGlobal (GlobalParameters::kMidiChannelRow, channel);
        auto dump = rig.synth.globalDump();
        rig.synth.setGlobal (GlobalParameters::kMidiChannelRow, before);
        return dump;
    }
};

} // namespace

// DONE closes the Preset Manager on its press, let go beside the editor; the
// very next press, on the keyboard bar's pitch wheel, bends on channel 5, and
// its release springs back there. On either page.
TEST_F (PitchWheelBesideThePresetManager, TheFirstPressAfterDoneBendsOnChannel5)
{
    for (const bool libraryPage : { false, true })
    {
        SCOPED_TRACE (libraryPage ? "LIBRARY" : "PRESET BANK");
        openPresetManager (libraryPage);
        if (HasFatalFailure())
            return;
        auto& button = done (libraryPage);
        ASSERT_FALSE (editor->getScreenBounds().contains (button.getScreenBounds().getCentre()));
        moveTo (button);
        ASSERT_TRUE (mouse.press());
        ASSERT_TRUE (isWindowGone()) << "DONE closes on the press";
        ASSERT_TRUE (mouse.release());
        pumpMessagesFor (50);
        EXPECT_TRUE (bendsSent().empty());

        pressAndBendTheWheel();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE (mouse.release());
        ASSERT_TRUE (pumpMessagesUntil ([this] { return wheel().getWheelValue() == WheelCnt::kPitchCentre; }, 5000));

        const auto bends = bendsSent();
        ASSERT_GE (bends.size(), 2u);
        EXPECT_TRUE (allOnChannel5 (bends)) << "every bend on channel 5";
        EXPECT_GT (bends.front()[2], 0x40) << "bent up";
        EXPECT_EQ (bends.back(), Bytes ({ 0xE4, 0x00, 0x40 })) << "and back to the centre";
    }
}

// The wheel held, bent on channel 5, when the host closes the editor: the
// press ends with the editor, which is a closing, not a let-go. The bend is
// undone on channel 5, once, unless the synthesizer has since sent a bend of
// its own there (its bend is its own). A bend on another channel, or the
// channel chosen meanwhile by the synthesizer's global dump, leaves the
// bend the wheel's own.
TEST_F (PitchWheelBesideThePresetManager, HeldWhenTheHostClosesTheEditor)
{
    listenToSynth();
    const Sent centreOn5 { { 0xE4, 0x00, 0x40 } };
    struct Case
    {
        const char* what;
        Sent synthSends;   // while the wheel is held
        Sent sentWhenItCloses;
    };
    const Case cases[] = {
        { "nothing from the synthesizer", {}, centreOn5 },
        { "a bend of the synthesizer's own on 5", { { 0xE4, 0x00, 0x50 } }, {} },
        { "the synthesizer's centre on 5", { { 0xE4, 0x00, 0x40 } }, {} },
        { "a bend on channel 7", { { 0xE6, 0x00, 0x50 } }, centreOn5 },
        { "the synthesizer's global dump choosing channel 7", { globalDumpChoosingChannel (7) }, centreOn5 },
        { "channel 7 chosen by its dump, then a bend on 7", { globalDumpChoosingChannel (7), { 0xE6, 0x00, 0x50 } }, centreOn5 },
        { "channel 7 chosen by its dump, then a bend on 5", { globalDumpChoosingChannel (7), { 0xE4, 0x00, 0x50 } }, {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        if (editor == nullptr)
            showEditorWindow();
        hub().setMidiChannel (5);
        bendsSent();

        holdTheWheelBentOnChannel5();
        if (HasFatalFailure())
            return;
        for (const auto& bytes : c.synthSends)
            synthSends (bytes);

        editor.reset();
        ASSERT_TRUE (mouse.release());
        pumpMessagesFor (50);
        EXPECT_EQ (bendsSent(), c.sentWhenItCloses);
    }
}

// The wheel held, bent on channel 5, while the Preset Manager goes (by the
// frame, as Escape or the tool bar closes it): the hold is in the editor, not
// in the window, so it goes on, and letting go by hand springs the wheel back
// on channel 5. Then the host closes the editor: nothing more is sent.
TEST_F (PitchWheelBesideThePresetManager, HeldWhileThePresetManagerGoesSpringsBackWhenLetGo)
{
    openPresetManager (true);
    if (HasFatalFailure())
        return;
    window()->setTopLeftPosition (editor->getScreenBounds().getRight() + 10, 20);   // the wheel stays uncovered
    bendsSent();
    holdTheWheelBentOnChannel5();
    if (HasFatalFailure())
        return;

    frame().closeWindow (FrameWindow::presetManager);
    ASSERT_TRUE (isWindowGone());
    EXPECT_TRUE (bendsSent().empty()) << "the window's going ends no hold in the editor";
    EXPECT_GT (wheel().getWheelValue(), WheelCnt::kPitchCentre);

    ASSERT_TRUE (mouse.release());
    ASSERT_TRUE (pumpMessagesUntil ([this] { return wheel().getWheelValue() == WheelCnt::kPitchCentre; }, 5000));
    EXPECT_EQ (bendsSent(), Sent ({ { 0xE4, 0x00, 0x40 } }));
    editor.reset();
    EXPECT_TRUE (bendsSent().empty());
}

// Instance B's pitch wheel is held, bent on channel 5, while instance A's
// Preset Manager goes, by its closing or with A's editor: B's hold is no
// press of A's windows, so it goes on, bends further and springs back on
// channel 5 when let go by hand; A sends nothing.
TEST_F (PitchWheelBesideThePresetManager, AnotherInstancesHeldWheelGoesOnWhileThisInstancesWindowsGo)
{
    for (const bool withTheEditor : { false, true })
    {
        SCOPED_TRACE (withTheEditor ? "A's editor closed" : "A's Preset Manager closed");
        if (editor == nullptr)
            showEditorWindow();
        ProcessorRig rigB;
        rigB.hub.setMidiChannel (5);
        rigB.hub.closeInput();
        auto editorB = showEditor (rigB, 20, 340);
        openPresetManager (false);
        if (HasFatalFailure())
            return;
        window()->setTopLeftPosition (500, 20);   // clear of B's editor
        bendsSent();

        auto& wheelB = editorB->getMainComp().getKeyboardBar().getPitchWheel();
        ASSERT_TRUE (isFound (wheelB));
        moveTo (wheelB);
        const auto from = wheelB.getScreenBounds().getCentre();
        ASSERT_TRUE (mouse.press());
        ASSERT_TRUE (mouse.moveTo (from.x, from.y - 6));
        ASSERT_TRUE (pumpMessagesUntil ([&] { return wheelB.getWheelValue() > WheelCnt::kPitchCentre; }, 5000));
        const auto midway = wheelB.getWheelValue();

        if (withTheEditor)
            editor.reset();
        else
            frame().closeWindow (FrameWindow::presetManager);
        pumpPendingMessages();
        ASSERT_TRUE (mouse.moveTo (from.x, from.y - 12));
        ASSERT_TRUE (pumpMessagesUntil ([&] { return wheelB.getWheelValue() > midway; }, 5000)) << "B's hold went on";
        ASSERT_TRUE (mouse.release());
        ASSERT_TRUE (pumpMessagesUntil ([&] { return wheelB.getWheelValue() == WheelCnt::kPitchCentre; }, 5000));

        EXPECT_TRUE (bendsSent().empty()) << "A sent nothing";
        rigB.settle();
        Sent bendsOfB;
        for (auto& m : rigB.synth.takeReceived())
            if (! m.empty() && (m[0] & 0xF0) == 0xE0)
                bendsOfB.push_back (m);
        ASSERT_GE (bendsOfB.size(), 2u);
        EXPECT_TRUE (allOnChannel5 (bendsOfB));
        EXPECT_EQ (bendsOfB.back(), Bytes ({ 0xE4, 0x00, 0x40 }));
        editorB.reset();
    }
}
