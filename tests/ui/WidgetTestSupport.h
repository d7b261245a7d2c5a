#pragma once

#include "support/MessagePump.h"
#include "ui/controls/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// A mouse event at (x, y) in c's own coordinates, as the framework would
// deliver it to c; no display needed.
inline juce::MouseEvent mouseAt (juce::Component& c, int x, int y,
                                 int modifiers = juce::ModifierKeys::leftButtonModifier)
{
    const juce::Point<float> p ((float) x, (float) y);
    const auto now = juce::Time::getCurrentTime();
    return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), p,
                             juce::ModifierKeys (modifiers),
                             juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                             juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                             juce::MouseInputSource::defaultTiltY, &c, &c, now, p, now, 1, false);
}

// A press and a release at (x, y): a click.
inline void clickAt (juce::Component& c, int x, int y)
{
    c.mouseDown (mouseAt (c, x, y));
    c.mouseUp (mouseAt (c, x, y));
}

// Counts the change messages of one broadcaster.
struct ChangeCounter : juce::ChangeListener
{
    explicit ChangeCounter (juce::ChangeBroadcaster& b) : broadcaster (b) { broadcaster.addChangeListener (this); }
    ~ChangeCounter() override { broadcaster.removeChangeListener (this); }

    // Delivers pending change messages, then returns the count so far.
    int count()
    {
        pumpPendingMessages();
        return received;
    }

    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++received; }

    juce::ChangeBroadcaster& broadcaster;
    int received = 0;
};

// Records the ids of the QelBut clicks it hears.
struct ClickLog : qelbutListener
{
    void qelButtonClicked (QelBut*, int id) override { ids.push_back (id); }
    std::vector<int> ids;
};
