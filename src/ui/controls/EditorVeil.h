#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A box over the whole of its parent (the editor's frame) that blocks that
// frame and nothing else. It enters no modal state, which would block every
// editor in the host: its veil takes the clicks and wheel turns aimed at the
// frame beneath it, and it keeps the keys.
//
// Keys: the veil takes them once it shows, unless they are in another
// window; while it shows, keys that land anywhere else in its frame (as when
// its window gets the focus back) come to it, unless a veil in front of it
// holds them. When it is hidden or deleted they go back to where they were
// before, within the same frame only.
class EditorVeil : public juce::Component,
                   private juce::FocusChangeListener
{
public:
    EditorVeil();
    ~EditorVeil() override;

    bool keyPressed (const juce::KeyPress&) override { return true; }
    bool keyStateChanged (bool) override { return true; }
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override {}
    void mouseMagnify (const juce::MouseEvent&, float) override {}

    void parentHierarchyChanged() override;
    void visibilityChanged() override;

private:
    void globalFocusChanged (juce::Component* focused) override;
    // The keys come to the veil unless a veil in front of it or another
    // window has them.
    void takeKeys();
    // Keys on the veil or beneath it go back where they were before.
    void returnKeys();
    // Where c lies in the frame: on this veil, on a shown veil in front of
    // it, or anywhere else in the frame (beneath); outside the frame.
    enum class Place { outside, onThis, inFront, beneath };
    Place placeOf (juce::Component* c) const;

    juce::Component::SafePointer<juce::Component> keysBefore;
};
