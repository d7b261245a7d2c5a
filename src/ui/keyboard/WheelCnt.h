#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

class MidiCntrState;

// The pitch wheel or the modulation wheel. Dragging or scrolling sends pitch
// bend or controller 1 at once; the pitch wheel springs back to its centre
// when let go. The frame also moves a wheel without sending, to show what
// the synthesizer sends.
//
// A pitch wheel this editor bent stays with the channel it was bent on until
// it is back at the centre, as a held note ends on the channel it started
// on: a MIDI channel chosen meanwhile leaves no synthesizer bent. A hold
// bends on one channel from press to release. At the centre by any road it
// follows the channel again.
class WheelCnt : public juce::Component,
                 public juce::ChangeBroadcaster
{
public:
    static constexpr int kMinimum = 0, kMaximum = 127;
    static constexpr int kPitchCentre = 64;   // pitch bend 8192: where the wheel rests

    WheelCnt (MidiCntrState& hub, int initialValue, bool pitch);
    // A pitch wheel that goes (the editor closes) while a bend it sent is
    // still on, held or scrolled, sends the centre on that bend's channel: the
    // synthesizer is not left bent. A bend the synthesizer made, alone or on
    // that channel since, sends nothing; nor does one the host sent there
    // since (its PITCHBEND parameter).
    ~WheelCnt() override;

    // v limited to 0-127; nothing happens when it equals the value. With send,
    // the pitch wheel sends pitch bend v * 128, the modulation wheel
    // controller 1 with v.
    void setWheelValue (int v, bool send);

    // Shows, without sending, what the synthesizer sent on a MIDI channel
    // (1-16): to the pitch wheel a bend 0-16383, shown as its upper seven
    // bits; to the modulation wheel controller 1's value, from any channel.
    // A pitch wheel with a bend of its own on (held or scrolled) takes a bend
    // only from that bend's channel. There a bend it sent coming back, all
    // 14 bits the same (a MIDI merger or a thru loop on the input), changes
    // nothing; any other is the synthesizer's own: nothing is sent for it
    // when the wheel goes. A bend from any other channel neither moves it nor
    // frees it. At rest it shows a bend from any channel.
    void showReceived (int received, int channel);
    int getWheelValue() const { return value; }
    int getFrame() const { return frame; }
    bool isPitchWheel() const { return pitch; }

    // The unscaled bounds; placed at scale s as (x s, y s, w s, h s), truncated.
    void setBaseBounds (juce::Rectangle<int> bounds) { baseBounds = bounds; }
    void setScale (float s);

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void paint (juce::Graphics& g) override;
    void resized() override {}

private:
    void send (int v);
    // The channel the wheel bends on: the hold's, else that of its bend still
    // its own; 0: neither, the next bend follows the MIDI channel.
    int ownChannel() const;
    void endOwnBend();

    MidiCntrState& hub;
    const bool pitch;
    int value = -1;   // nothing shown yet: the first setWheelValue always takes
    int frame = 0;
    float scale = 1.0f;
    juce::Rectangle<int> baseBounds;
    int dragStartY = 0, dragStartValue = 0;
    int bentChannel = 0;   // the channel of a bend this wheel sent that is still its own; 0: none
    juce::uint32 ownBendSent = 0;   // the number of its last bend among those sent to that channel
    bool held = false;     // the mouse is down on the wheel
    int heldChannel = 0;   // the channel the hold bends on, from its first bend to the release; 0: none
    // The 14-bit values sent for the bend still its own that have not come
    // back yet, oldest first; only the latest few: an echo comes back at once.
    static constexpr size_t kMaxUnanswered = 16;
    std::vector<int> unanswered;
    juce::Image strip;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WheelCnt)
};
