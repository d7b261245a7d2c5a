#pragma once

#include <juce_core/juce_core.h>

// The listener list every widget sender keeps: a listener is added once,
// and an event reaches every listener, the one added last first. The list
// does not own its listeners. The walk runs over a copy taken under the lock
// and touches nothing of the list afterwards, so a listener may add another
// listener, or even delete the sender, during a call.
template <typename Listener>
class ListenerArray
{
public:
    void add (Listener* listener)
    {
        if (listener == nullptr)
            return;
        const juce::ScopedLock lock (listeners.getLock());
        listeners.addIfNotAlreadyThere (listener);
    }

    void remove (Listener* listener)
    {
        const juce::ScopedLock lock (listeners.getLock());
        listeners.removeFirstMatchingValue (listener);
    }

    int size() const { return listeners.size(); }

    // Calls fn (listener) on every listener, last added first.
    template <typename Fn>
    void call (Fn&& fn) const
    {
        const auto snapshot = copy();
        for (int i = snapshot.size(); --i >= 0;)
            fn (*snapshot.getUnchecked (i));
    }

    // As call, for callbacks that answer "handled": every listener is called,
    // and the result is true when at least one of them returned true.
    template <typename Fn>
    bool callAny (Fn&& fn) const
    {
        bool handled = false;
        const auto snapshot = copy();
        for (int i = snapshot.size(); --i >= 0;)
            handled = fn (*snapshot.getUnchecked (i)) || handled;
        return handled;
    }

private:
    juce::Array<Listener*> copy() const
    {
        juce::Array<Listener*> result;
        result.addArray (listeners);   // under the list's lock
        return result;
    }

    juce::Array<Listener*, juce::CriticalSection> listeners;
};
