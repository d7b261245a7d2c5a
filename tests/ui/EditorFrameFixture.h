#pragma once

#include "support/MessagePump.h"
#include "support/SynthRig.h"
#include "ui/frame/AppBar.h"
#include "ui/frame/EditBar.h"
#include "ui/frame/EditorPanel.h"
#include "ui/frame/KorvexAudioProcessorEditor.h"
#include "ui/frame/MainComp.h"
#include "ui/keyboard/KeyBrd.h"

#include <gtest/gtest.h>

// A processor wired to the simulated synthesizer and the editor the host
// would get from it. The stored editor size and zoom are set before the
// editor is built.
class EditorFrameTest : public ::testing::Test
{
protected:
    void openEditor (int storedWidth = 1000, int storedHeight = 644, int zoomTimes1000 = 1000)
    {
        auto& hub = rig.hub;
        hub.setSettingsInt32 (SettingsBlock::kEditorWidth, storedWidth);
        hub.setSettingsInt32 (SettingsBlock::kEditorHeight, storedHeight);
        hub.setSettingsInt32 (SettingsBlock::kZoom, zoomTimes1000);
        editor.reset (static_cast<KorvexAudioProcessorEditor*> (rig.processor.createEditor()));
    }

    void TearDown() override { editor.reset(); }

    // The synthesizer's answers no longer arrive (its global dump would set
    // the link line and the MIDI channel while a test looks at them).
    void silenceSynth() { rig.hub.closeInput(); }

    // Later editors of a processor: no about page over the frame.
    void skipAboutPage() { rig.hub.getFrameState().firstOpeningDone = true; }

    // A later editor with the synthesizer silent, everything its opening
    // sent already taken: what a test sends next is all there is.
    void openQuietEditor()
    {
        skipAboutPage();
        silenceSynth();
        openEditor();
        pumpPendingMessages();
        ASSERT_TRUE (rig.settle());
        rig.synth.takeReceived();
    }

    MainComp& frame() { return editor->getMainComp(); }
    MidiCntrState& hub() { return rig.hub; }
    EditorPanel& panelHost() { return frame().getPanelHost(); }

    // Lets the front-panel host's deferred layout run.
    void settleLayout()
    {
        pumpMessagesUntil ([this] { return ! panelHost().isTimerRunning(); }, 10000);
    }

    void post (MessageCode::Word code)
    {
        hub().postMessageCode (code);
        pumpPendingMessages();
    }

    // The note ons and offs the synthesizer received since the last call.
    std::vector<Bytes> sentNotes()
    {
        rig.settle();
        std::vector<Bytes> notes;
        for (auto& m : rig.synth.takeReceived())
            if ((m[0] & 0xE0) == 0x80)
                notes.push_back (m);
        return notes;
    }

    ProcessorRig rig;
    std::unique_ptr<KorvexAudioProcessorEditor> editor;
};
