/*
 * Helpers for driving the front panel in tests: builders for synthetic left-button, right-button
 * and wheel input, and PanelRig. PanelRig wires a processor to a simulated synthesizer, a host
 * event recorder, an edit surface and an envelope panel. Its constructor loads the pictures, lays
 * out and refreshes the panel, settles the message traffic and then takes what the synth received.
 * Tests reach a control through control(id) and read the edit buffer through byte(id).
 */
#pragma once

#include "WidgetTestSupport.h"

#include "support/HostEventRecorder.h"
#include "support/SynthRig.h"
#include "ui/panel/EditSurface.h"
#include "ui/panel/EnvPanel.h"
#include "ui/panel/QelCont.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

// A mouse event at (x, y) in c's own coordinates with the given buttons.
inline juce::MouseEvent mouseWith (juce::Component& c, float x, float y, juce::ModifierKeys mods)
{
    // One point serves as both the event position and the mouse-down position, and one time as
    // both event time and down time. With a click count of 1 and no drag, the event reads as a
    // fresh single press on c.
    const juce::Point<float> p (x, y);
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), p, mods,
                             juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY, &c, &c, now, p, now, 1, false);
}

inline juce::MouseEvent leftAt (juce::Component& c, float x, float y)
{
    return mouseWith (c, x, y, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
}

inline juce::MouseEvent rightAt (juce::Component& c, float x, float y)
{
    return mouseWith (c, x, y, juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier));
}

inline juce::MouseWheelDetails wheelBy (float deltaY)
{
    // Value-initialised, so every field except deltaY is zero or false.
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = deltaY;
    return wheel;
}

// The processor with its simulated synthesizer, what the host hears, and the
// front panel with its envelope graphs, as the editor builds them.
struct PanelRig
{
    explicit PanelRig (float zoom = 1.0f)
    {
        processor.getPictures().loadKnobImages();
        processor.getPictures().loadGridImage();
        surface.setShadingColour (juce::Colour (0xaa030403));
        surface.setVisible (true);
        surface.setScale (zoom);
        surface.setBounds (0, 0, (int) (1764 * zoom), (int) (330 * zoom));
        envelopes.setBounds (220, 4, 500, 100);
        surface.setEnvelopePanel (&envelopes);
        surface.refreshAllControls();
        envelopes.refreshFromProgram();
        // Refreshing can queue change messages, so they are settled first. Taking the received log
        // afterwards means a test sees only what it causes itself.
        settle();
        synth.takeReceived();
    }

    QelCont& control (int id) { return *surface.getControl (id); }
    int byte (int id) { return hub.getEditBufferByte (id); }

    // Change messages delivered and what they sent finished.
    void settle()
    {
        pumpPendingMessages();
        // A false result from SynthRig::settle fails the test without stopping it. Messages are
        // then pumped again to deliver anything the settling posted.
        EXPECT_TRUE (SynthRig::settle (hub));
        pumpPendingMessages();
    }

    // Declared first, so it is created before every other member and destroyed after all of them.
    ScratchFolder firstRun;
    SimulatedSynth synth;
    KorvexAudioProcessor processor { synth };
    // The ports are chosen inside a lambda during member initialisation. This runs after processor
    // exists and before host, surface and envelopes, which are declared later, are built.
    MidiCntrState& hub = [this]() -> MidiCntrState& { SynthRig::choosePorts (processor.getHub()); return processor.getHub(); }();
    HostEventRecorder host { processor };
    // Built at zoom 1; the constructor then applies the rig's zoom through setScale.
    EditSurface surface { processor, 1.0f };
    EnvPanel envelopes { processor };
};
