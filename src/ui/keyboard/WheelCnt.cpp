#include "ui/keyboard/WheelCnt.h"

#include "resources/PanelPictures.h"
#include "synth/MidiCntrState.h"
#include "ui/controls/HeldPress.h"

#include <algorithm>

WheelCnt::WheelCnt (MidiCntrState& h, int initialValue, bool isPitch) : hub (h), pitch (isPitch)
{
    strip = wheelStripPicture();
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
    setWheelValue (initialValue, false);
}

WheelCnt::~WheelCnt()
{
    // Held or left where a scroll put it, a bend this wheel sent is undone;
    // one the synthesizer made is its own to undo, and one the host sent
    // there since (its PITCHBEND) the host's.
    if (bentChannel != 0 && hub.getPorts().getPitchBendsSent (bentChannel) == ownBendSent)
        send (kPitchCentre);
}

void WheelCnt::setWheelValue (int v, bool shouldSend)
{
    v = juce::jlimit (kMinimum, kMaximum, v);
    if (v == value)
        return;

    value = v;
    frame = v * (PictureLayout::wheelFrames - 1) / kMaximum;

    if (shouldSend)
        send (v);
    // At the centre by any road (let go, scrolled back, or a centre from the
    // synthesizer on the bend's channel) no bend of ours is left: the next
    // follows the channel.
    if (v == kPitchCentre)
        endOwnBend();
    repaint();
}

void WheelCnt::showReceived (int received, int channel)
{
    if (! pitch)
    {
        setWheelValue (received, false);
        return;
    }

    const int own = ownChannel();
    if (own != 0 && channel != own)
        return;   // another device's bend: ours stays on, shown and undone when the wheel goes
    if (channel == bentChannel)
    {
        // Echoes come back in the order sent: one of ours, and any sent
        // before it, has come back; the wheel already shows the latest.
        const auto echo = std::find (unanswered.begin(), unanswered.end(), received);
        if (echo != unanswered.end())
        {
            unanswered.erase (unanswered.begin(), echo + 1);
            return;
        }
        endOwnBend();   // the synthesizer moved its bend since ours: its own to undo
    }
    setWheelValue (received / 128, false);
}

int WheelCnt::ownChannel() const
{
    return heldChannel != 0 ? heldChannel : bentChannel;
}

void WheelCnt::endOwnBend()
{
    bentChannel = 0;
    unanswered.clear();
}

void WheelCnt::send (int v)
{
    auto& ports = hub.getPorts();
    if (! pitch)
    {
        ports.sendControlChange (hub.getMidiChannel(), 1, v);
        return;
    }

    const int own = ownChannel();
    const int channel = own != 0 ? own : hub.getMidiChannel();
    ownBendSent = ports.sendPitchBend (channel, v * 128);
    bentChannel = channel;   // until the wheel is at the centre
    unanswered.push_back (v * 128);
    if (unanswered.size() > kMaxUnanswered)
        unanswered.erase (unanswered.begin());
    if (held)
        heldChannel = channel;   // the rest of the hold, its release too, stays on it
}

void WheelCnt::setScale (float s)
{
    scale = s;
    setBounds ((int) ((float) baseBounds.getX() * s), (int) ((float) baseBounds.getY() * s),
               (int) ((float) baseBounds.getWidth() * s), (int) ((float) baseBounds.getHeight() * s));
}

void WheelCnt::mouseDown (const juce::MouseEvent& e)
{
    dragStartY = e.y;
    dragStartValue = value;
    held = true;
}

void WheelCnt::mouseDrag (const juce::MouseEvent& e)
{
    const auto v = dragStartValue + dragStartY - e.y;   // one step per pixel, upwards up
    if (v != value)
        setWheelValue (v, true);
}

void WheelCnt::mouseUp (const juce::MouseEvent&)
{
    // Springs back on the channel it was held on, whatever the synthesizer
    // sent meanwhile: a centre it already shows needs no sending. A hold
    // ended by the editor's closing is no let-go: the closing undoes a bend
    // only while it is still the wheel's own (see the destructor).
    if (pitch && ! isEndingHeldPress())
        setWheelValue (kPitchCentre, true);
    held = false;
    heldChannel = 0;
}

void WheelCnt::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY > 0.0f)
        setWheelValue (value + 1, true);
    else if (wheel.deltaY < 0.0f)
        setWheelValue (value - 1, true);
}

void WheelCnt::paint (juce::Graphics& g)
{
    using namespace PictureLayout;
    g.drawImage (strip, 0, 0, (int) (31.0f * scale), (int) (112.0f * scale),
                 frame * wheelFramePitch, 0, wheelFrameWidth, wheelFrameHeight);
}
