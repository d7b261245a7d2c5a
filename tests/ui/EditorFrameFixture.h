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

#include <functional>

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

    // The editor in a window of its own on the display, in front.
    void showOnDesktop()
    {
        editor->setTopLeftPosition (20, 20);
        editor->addToDesktop (0);
        editor->setVisible (true);
        editor->toFront (true);
    }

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

    // An editor the host shows at a size of its own choosing (not the stored
    // one), at a stored zoom, laid out.
    void openShownAt (int width, int height, int zoomTimes1000)
    {
        openEditor (1000, 644, zoomTimes1000);
        editor->setSize (width, height);
        editor->setVisible (true);   // found by a click only when shown
        settleLayout();
    }

    // c's area in the editor's coordinates, through every scaling on the way.
    juce::Rectangle<int> inEditor (juce::Component& c, juce::Rectangle<int> area)
    {
        return editor->getLocalArea (&c, area);
    }
    juce::Rectangle<int> inEditor (juce::Component& c) { return inEditor (c, c.getLocalBounds()); }

    // What the editor finds where c draws its point p: what a click there reaches.
    juce::Component* foundAt (juce::Component& c, juce::Point<int> p)
    {
        return editor->getComponentAt (editor->getLocalPoint (&c, p));
    }

    // A press where c draws its point p, a drag by dy (none: a click), then
    // the release, each sent to whatever the editor finds at the press, in
    // its own coordinates, as the window would send them; whileHeld runs
    // before the release. Returns the component that took them.
    juce::Component* dragWhereDrawn (juce::Component& c, juce::Point<int> p, int dy = 0,
                                     const std::function<void()>& whileHeld = {})
    {
        const auto at = editor->getLocalPoint (&c, p);
        auto* hit = editor->getComponentAt (at);
        if (hit == nullptr || hit->isCurrentlyBlockedByAnotherModalComponent())
        {
            ADD_FAILURE() << "nothing takes a click at " << at.toString();
            return nullptr;
        }
        const auto local = hit->getLocalPoint (editor.get(), at);
        const auto event = [&] (int y) {
            const juce::Point<float> q ((float) local.x, (float) y);
            const auto now = juce::Time::getCurrentTime();
            return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), q, juce::ModifierKeys::leftButtonModifier,
                                     juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                     juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                                     juce::MouseInputSource::defaultTiltY, hit, hit, now, local.toFloat(), now, 1, dy != 0);
        };
        // Nothing is delivered while the button is down: a deferred layout
        // would move what is dragged under a mouse that stands still.
        hit->mouseDown (event (local.y));
        if (dy != 0)
            hit->mouseDrag (event (local.y + dy));
        if (whileHeld)
            whileHeld();
        hit->mouseUp (event (local.y + dy));
        pumpPendingMessages();
        return hit;
    }

    // A click at the centre of c as it is drawn.
    juce::Component* clickWhereDrawn (juce::Component& c) { return dragWhereDrawn (c, c.getLocalBounds().getCentre()); }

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
