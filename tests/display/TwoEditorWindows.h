#pragma once

#include "support/MessagePump.h"
#include "support/SynthRig.h"
#include "ui/frame/KorvexAudioProcessorEditor.h"

#include <gtest/gtest.h>

#include <memory>

// Editors of two instances of the plug-in, each in its own window on the
// display, and clicks delivered to a window the way the window system does.

// A left click through the editor's window at the centre of target.
inline void clickThroughWindow (juce::Component& editor, juce::Component& target)
{
    auto* peer = editor.getPeer();
    ASSERT_NE (peer, nullptr);
    const auto at = editor.getLocalPoint (&target, target.getLocalBounds().getCentre()).toFloat();
    const auto source = juce::MouseInputSource::InputSourceType::mouse;
    static juce::int64 now = juce::Time::currentTimeMillis();
    now += 1000;   // apart enough that no two clicks make a double click
    peer->handleMouseEvent (source, at, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                            juce::MouseInputSource::defaultPressure, 0.0f, now);
    peer->handleMouseEvent (source, at, juce::ModifierKeys(), juce::MouseInputSource::defaultPressure, 0.0f, now + 10);
    pumpPendingMessages();
}

// A later editor (no about page) at its smallest size in a window at (x, y):
// two fit side by side, so that a click lands where it is aimed.
inline std::unique_ptr<KorvexAudioProcessorEditor> showEditor (ProcessorRig& rig, int x, int y)
{
    rig.hub.getFrameState().firstOpeningDone = true;
    std::unique_ptr<KorvexAudioProcessorEditor> editor (static_cast<KorvexAudioProcessorEditor*> (rig.processor.createEditor()));
    editor->setBounds (x, y, 454, 298);
    editor->addToDesktop (0);
    editor->setVisible (true);
    return editor;
}
