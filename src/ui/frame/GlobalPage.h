#pragma once

#include "ui/controls/ListenerArray.h"
#include "ui/controls/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

class MidiCntrState;
class QelResor;

// One global parameter of the synthesizer on the global page: a knob, an
// on/off switch or a list box. Its value is always the hub's globals byte
// of its row, read at each use; every value set is stored there and sent to
// the synthesizer as the row's NRPN.
class GlbCont : public juce::Component,
                public juce::ChangeBroadcaster
{
public:
    GlbCont (MidiCntrState& hub, const QelResor& pictures);

    // Takes the row's place, size, range, kind and value texts.
    void bindGlobal (int row);

    // The pending value, clamped, is stored when it differs (with a
    // repaint), then the row's NRPN is sent with the stored value, also
    // when nothing changed.
    void setValue (int pendingValue);
    int getValue() const;
    int getRow() const { return row; }
    int getKind() const { return kind; }

    // The row's label, placed from the row's place moved back by (dx, dy).
    void drawLabel (juce::Graphics& g, int dx, int dy) const;

    // The value list of a list box: item v + 1 reads the text of value v.
    juce::PopupMenu buildValueMenu() const;
    // A chosen item (0: dismissed, nothing happens).
    void applyValueMenuChoice (int id);

    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    void paint (juce::Graphics&) override;

private:
    void proposeValue (int value);
    juce::String valueText() const;

    MidiCntrState& hub;
    const QelResor& pictures;
    juce::Point<int> place;
    int row = -1;
    int minimum = 0, maximum = 0;
    int textId = 0;
    int kind = 0;
    int dragStartValue = 0;
    bool dragging = false;
    bool menuArmed = false;
    juce::Point<int> pressPosition;
    juce::Image listBoxPicture, switchPicture;
};

// The global page: a panel with the eighteen global parameters of the
// synthesizer. A click on its close mark tells its listeners (2222), which
// close it a moment later, never from inside its own mouse handler.
class Global_Container : public juce::Component
{
public:
    static constexpr int kCloseRequest = 2222;

    Global_Container (MidiCntrState& hub, const QelResor& pictures);
    ~Global_Container() override;

    void addListener (Global_Listener* listener) { listeners.add (listener); }

    GlbCont& getControl (int row) { return *controls[row]; }
    int getNumControls() const { return controls.size(); }

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override {}

private:
    ListenerArray<Global_Listener> listeners;
    juce::OwnedArray<GlbCont> controls;
    juce::Image closePicture;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Global_Container)
};
