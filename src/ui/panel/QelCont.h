#pragma once

#include "resources/ScaledPicture.h"

#include <juce_gui_basics/juce_gui_basics.h>

class KorvexAudioProcessor;
class MidiCntrState;
class ParameterTable;

// One control of the front panel, bound to one program parameter: a knob
// with its value text, or a push switch with one or two LEDs, as the layout
// table says (ControlKind).
//
// A change made with the mouse is limited to the parameter's range, written
// into the edit buffer through the hub, shown, reported to the processor (so
// the host hears it inside a gesture) and sent to the synthesizer as one
// NRPN. A value from the host or the synthesizer is only shown (showValue):
// it never writes the edit buffer and is never reported or sent.
class QelCont : public juce::Component,
                public juce::ChangeBroadcaster
{
public:
    explicit QelCont (KorvexAudioProcessor& processor);
    ~QelCont() override;

    // Binds the control and places it at scale 1.0 from the layout tables.
    void bindToParameter (int parameterIndex);

    int getParameterIndex() const { return parameter; }
    int getKind() const { return kind; }
    // Place and size at scale 1.0, relative to the panel.
    juce::Rectangle<float> getUnscaledBounds() const { return unscaledBounds; }

    // The surface sets the panel's scale and then the control's bounds.
    void setScale (float newScale);
    float getScale() const { return scale; }

    // A change chosen on the panel (mouse, wheel, envelope graph): written,
    // shown, reported and sent, even when it equals what the buffer holds.
    void setValue (int value);
    // Writes and shows a clamped value unless the edit buffer already holds it.
    void setValueAndText (int value, const juce::String& text);
    // Shows a value from the host or the synthesizer; nothing else.
    void showValue (int value, const juce::String& text);

    int clampValue (int value) const;
    int knobFrameForValue (int value) const;
    // How far a knob drag moves for one step of a parameter with this maximum.
    static float pixelsPerStep (float maximum) { return maximum < 15.0f ? 15.0f : 1.5f; }

    int getShownValue() const { return shownValue; }
    int getLastValue() const { return lastValue; }
    void setLastValue (int value) { lastValue = value; }
    int getKnobFrame() const { return knobFrame; }
    const juce::String& getValueText() const { return valueText; }
    // Why the last change message was sent (PanelChangeCode).
    int getChangeCode() const { return changeCode; }

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    // A knob's knob alone; what lies under it (cap and shadow) is part of
    // the panel's background, drawn once per scale with drawKnobBase.
    void paint (juce::Graphics& g) override;
    // What lies under this control whatever its value, in its own coordinates.
    void drawKnobBase (juce::Graphics& g) const;

private:
    MidiCntrState& hub() const;
    const ParameterTable& table() const;
    int editBufferByte() const;
    // What a stored byte shows as: clamped into the range; a three-state
    // switch shows anything outside 0-2 as 0.
    int shownValueFor (int byte) const;
    // Where a press, a drag or a wheel step starts: the edit buffer's byte
    // as this control reads it, whichever panel or road wrote it last.
    int currentValue() const;
    void take (int value, const juce::String& text);
    void toggle();
    void paintKnob (juce::Graphics& g);
    void paintSwitch (juce::Graphics& g);
    void paintLed (juce::Graphics& g, float x, int row, bool lit);

    KorvexAudioProcessor& processor;
    int parameter = -1;
    int kind = 0;
    int displayType = 0;
    juce::Rectangle<float> unscaledBounds;
    int unscaledWidth = 0, unscaledHeight = 0;
    float scale = 1.0f;
    int shownValue = 0;
    int lastValue = 0;
    int dragStartValue = 0;
    juce::Point<int> dragStart;
    int knobFrame = 0;
    static constexpr int knobCap = 0;
    juce::String valueText;
    bool dragging = false;
    bool pressed = false;
    int changeCode = 0;
    ScaledPictureHolder switchBody;
    ScaledPictureHolder ledSheet;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QelCont)
};
