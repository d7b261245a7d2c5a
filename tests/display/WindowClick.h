#pragma once

#include "support/MessagePump.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <optional>

// A left click through the editor's window, delivered the way the window
// system does, at the point of target (its centre when none is given).
inline void clickThroughWindow (juce::Component& editor, juce::Component& target,
                                std::optional<juce::Point<int>> point = std::nullopt)
{
    auto* peer = editor.getPeer();
    ASSERT_NE (peer, nullptr);
    const auto at = editor.getLocalPoint (&target, point.value_or (target.getLocalBounds().getCentre())).toFloat();
    const auto source = juce::MouseInputSource::InputSourceType::mouse;
    static juce::int64 now = juce::Time::currentTimeMillis();
    now += 1000;   // apart enough that no two clicks make a double click
    peer->handleMouseEvent (source, at, juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier),
                            juce::MouseInputSource::defaultPressure, 0.0f, now);
    peer->handleMouseEvent (source, at, juce::ModifierKeys(), juce::MouseInputSource::defaultPressure, 0.0f, now + 10);
    pumpPendingMessages();
}
