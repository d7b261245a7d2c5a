#pragma once

#include "ui/controls/ListenerInterfaces.h"
#include "ui/keyboard/KeyPlayClass.h"
#include "ui/keyboard/OctaveKeyClass.h"
#include "ui/keyboard/PianoPad.h"
#include "ui/keyboard/VelIndClass.h"
#include "ui/keyboard/WheelCnt.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;

// The keyboard bar along the bottom of the editor: the link state line, the
// velocity selector, the pitch and modulation wheels, the octave selector,
// the five-octave on-screen keyboard and the key strip. Its top edge (or the
// key strip) drags it up and down; when a drag ends it sends a change
// message and the frame settles its final place.
class KeyBrd : public juce::Component,
               public KeyPlayListener,
               public juce::ChangeListener,
               public juce::ChangeBroadcaster
{
public:
    static constexpr int kUnscaledHeight = 172;
    // The highest the bar's top goes: it never covers the tool bar.
    static constexpr int kTopmost = 24;
    // The bar is at full size in an editor at least this wide.
    static constexpr int kFullSizeWidth = 1000;

    explicit KeyBrd (MidiCntrState& hub);
    ~KeyBrd() override;

    // The bar's scale in an editor of that width: it shrinks with a narrower
    // editor and never grows past full size. The same width always gives the
    // same scale, whatever sizes came before.
    static float scaleForWidth (int editorWidth);

    // scale at most 1; the bar becomes (0, y, width, height * scale): it
    // spans the width it is given (the editor's) at any scale, its keyboard
    // drawn to its right edge. It is brought to the front of its siblings.
    void setScaleAndBounds (float scale, int y, int width, int height);
    float getScale() const { return scale; }
    // Where the bar belongs (the frame sets it whenever it places the bar):
    // a drag goes down at least that far, so a bar dragged down as far as it
    // goes is home.
    void setHomeTop (int top) { homeTop = top; }
    // A top kept within the drag limits of a bar at that scale: from the tool
    // bar's bottom down to (editor height + 18) x scale, or to its home where
    // that lies lower.
    static int limitTop (int top, int editorHeight, float scale, int homeTop);

    void setStatusText (const juce::String& text);
    const juce::String& getStatusText() const { return statusText; }

    KeyPlayClass& getKeyStrip() { return keyStrip; }
    WheelCnt& getPitchWheel() { return pitchWheel; }
    WheelCnt& getModWheel() { return modWheel; }
    OctaveKeyClass& getOctaveSelector() { return octaveSelector; }
    VelIndClass& getVelocitySelector() { return velocitySelector; }
    PianoPad& getPad() { return pad; }

    // Ends every note the bar's keys and the computer keys hold.
    void releaseHeldNotes();

    // ---- KeyPlayListener: the key strip is a drag handle ---------------------------
    bool keyPlayKeyPressed (int, int, bool, bool, bool, bool) override { return false; }
    void keyPlayMouseDown (int x, int y) override;
    void keyPlayMouseUp (int x, int y) override;
    void keyPlayMouseDrag (int x, int y) override;

    void changeListenerCallback (juce::ChangeBroadcaster*) override {}

    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;

private:
    bool inTopStrip (int y) const { return (float) y < 20.0f * scale; }
    bool inRightMargin (int x) const { return x > getWidth() - 60; }
    void startDrag (int y);
    void dragTo (int y);
    void endDrag();
    // The link line: its font, its box and the part of it a text covers.
    juce::Font statusFont() const;
    juce::Rectangle<float> statusTextBox() const;
    juce::Rectangle<int> statusTextArea (const juce::String& text) const;

    MidiCntrState& hub;
    float scale = 1.0f;
    juce::String statusText { "OFF-LINE" };
    VelIndClass velocitySelector;
    PianoPad pad;
    WheelCnt pitchWheel;
    WheelCnt modWheel;
    OctaveKeyClass octaveSelector;
    KeyPlayClass keyStrip;
    juce::Image wellPicture;
    juce::Image stripPicture;
    bool dragging = false;
    int dragStartY = 0;
    int homeTop = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KeyBrd)
};
