#pragma once

// Told after each message code the hub appends to its queue. Called on any
// thread: a listener only schedules work and never adds or removes listeners.
class stateListener
{
public:
    virtual ~stateListener() = default;
    virtual void stateChanged() = 0;
};

// Values that changed outside the host (panel, synthesizer) on their way to it.
class Cable_Listener
{
public:
    virtual ~Cable_Listener() = default;
    virtual void onSynthValue (int id, int value) = 0;
    virtual void flushSynthValues() = 0;
};
