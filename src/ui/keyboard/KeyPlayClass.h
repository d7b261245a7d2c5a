#pragma once

#include "ui/controls/ListenerArray.h"
#include "ui/controls/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// The key strip: a small component that takes the keyboard focus, turns key
// presses into key command codes for its listeners (the frame's shortcuts,
// a window's Escape), hands Shift + letter presses to the hub's computer-key
// player when that option is on, and shows the player's last message for a
// moment. It also serves as a drag handle: presses on it go to its listeners
// in its parent's coordinates.
//
// It carries the id of the window that has the keys (0 the frame itself).
class KeyPlayClass : public juce::Component,
                     private juce::Timer
{
public:
    KeyPlayClass (MidiCntrState& hub, int windowId);
    ~KeyPlayClass() override;

    void addListener (KeyPlayListener* listener) { listeners.add (listener); }

    void setWindowId (int id) { windowId = id; }
    int getWindowId() const { return windowId; }

    void setBackgroundColour (juce::Colour c) { backgroundColour = c; }
    void setTextColour (juce::Colour c) { textColour = c; }
    void setTextHeight (float h) { textHeight = h; }

    // True when the key was used (by a listener or by the player).
    bool translateKey (const juce::KeyPress& key);
    // Every listener hears the key, last added first; true when any used it.
    // Only the low 8 bits of the code are passed on.
    bool notifyKeyListeners (int code, bool shift, bool alt, bool ctrl, bool command);

    const juce::String& getShownText() const { return shownText; }
    // How long the shown message stays from now, 0 when none is timed.
    int getMessageInterval() const { return isTimerRunning() ? getTimerInterval() : 0; }

    // How long the player's message stays, in milliseconds.
    static constexpr int kMessageMilliseconds = 750;

    bool keyPressed (const juce::KeyPress& key) override;
    bool keyStateChanged (bool isKeyDown) override;
    void focusLost (FocusChangeType cause) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

private:
    void timerCallback() override;
    juce::Point<int> inParent (const juce::MouseEvent& e) const;

    MidiCntrState& hub;
    int windowId;
    ListenerArray<KeyPlayListener> listeners;
    juce::Colour backgroundColour { 0xff000000 };
    juce::Colour textColour { 0xffffffff };
    float textHeight = 12.0f;
    juce::String shownText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyPlayClass)
};
