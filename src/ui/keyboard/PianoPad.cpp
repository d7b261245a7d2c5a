#include "ui/keyboard/PianoPad.h"

#include "resources/PanelPictures.h"
#include "resources/ScaledPicture.h"
#include "synth/KeyboardSettings.h"

namespace
{
// A key's picture, drawn for the pixels it covers so keys stay sharp on a
// HiDPI display; (0, 0) is the key's top left.
void paintKeyPicture (juce::Graphics& g, bool black, bool held, float scale)
{
    const auto pictureScale = scale * ScaledPicture::deviceScale (g);
    using namespace PianoGeometry;
    const auto unscaled = juce::Rectangle<int> (black ? kUnscaledBlackWidth : kUnscaledWhiteWidth,
                                                black ? kUnscaledBlackHeight : kUnscaledKeyHeight).toFloat();
    ScaledPicture::drawRegionInto (g, keyPicture (black, held, pictureScale), pictureScale, unscaled, unscaled * scale);
}

// Over the keys past the playable ones: the octave selector's shade for the
// keys outside the range.
const juce::Colour outOfRangeShade { 0x66000000 };
} // namespace

// ---- PianoKey -------------------------------------------------------------------

PianoKey::PianoKey (MidiCntrState& h, int i) : hub (h), index (i), black (PianoGeometry::isBlack (i))
{
    setOpaque (true);
    setInterceptsMouseClicks (false, false);   // the overlay takes the mouse
}

void PianoKey::place (const PianoGeometry::Key& key, float s)
{
    scale = s;
    setBounds (key.x, 0, key.width, key.height);
}

void PianoKey::press (int y)
{
    if (isHeld())
        return;

    auto v = KeyboardSettings::noteVelocity (hub);
    if (v < KeyboardSettings::kFixedVelocityFrom)
    {
        // The height rule counts unscaled key pixels, so a smaller bar plays
        // the same velocities as a full-size one.
        v = PianoGeometry::velocityForHeight (black, (int) ((float) y / scale));
        if (v < 0)
            return;
    }

    const auto note = KeyboardSettings::baseNote (hub) + index;
    if (! KeyboardSettings::isNote (note))
        return;

    velocity = v;
    sentNote = note;
    sentChannel = hub.getMidiChannel();
    hub.sendNoteOn (sentChannel, sentNote, velocity);
    repaint();
}

void PianoKey::release()
{
    if (! isHeld())
        return;

    hub.sendNoteOff (sentChannel, sentNote);
    sentNote = -1;
    velocity = 0;
    repaint();
}

void PianoKey::paint (juce::Graphics& g)
{
    paintKeyPicture (g, black, isHeld(), scale);
}

// ---- KeyOverlay ----------------------------------------------------------------

KeyOverlay::KeyOverlay (juce::OwnedArray<PianoKey>& k, const PianoGeometry::Layout& l) : keys (k), layout (l)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

PianoKey* KeyOverlay::keyAt (juce::Point<int> p) const
{
    return keys[PianoGeometry::keyIndexAt (layout, p.x, p.y)];   // null for -1
}

void KeyOverlay::mouseDown (const juce::MouseEvent& e)
{
    // The pressed key is where a glide starts, so its note ends when the
    // glide moves on.
    auto* key = keyAt (e.getPosition());
    glideKey = key != nullptr ? key->getIndex() : -1;
    if (key != nullptr)
        key->press (e.y);
}

void KeyOverlay::mouseDrag (const juce::MouseEvent& e)
{
    auto* key = keyAt (e.getPosition());
    if (key == nullptr || key->getIndex() == glideKey)
        return;

    // A glide ends the old note on one movement and starts the new one on the next.
    if (glideKey < 0)
    {
        glideKey = key->getIndex();
        key->press (e.y);
    }
    else
    {
        keys[glideKey]->release();
        glideKey = -1;
    }
}

void KeyOverlay::mouseUp (const juce::MouseEvent&)
{
    for (auto* key : keys)
        key->release();
}

// ---- PianoPad ---------------------------------------------------------------------

PianoPad::PianoPad (MidiCntrState& hub) : layout (PianoGeometry::layoutFor (1.0f)), overlay (keys, layout)
{
    setOpaque (true);
    for (int i = 0; i < PianoGeometry::kNumKeys; ++i)
        addAndMakeVisible (keys.add (new PianoKey (hub, i)));
    addAndMakeVisible (overlay);
    setScale (1.0f, 0);
}

PianoPad::~PianoPad()
{
    releaseAll();
}

void PianoPad::releaseAll()
{
    for (auto* key : keys)
        key->release();
}

void PianoPad::setScale (float s, int barWidth)
{
    layout = PianoGeometry::layoutFor (s);
    scale = s;
    setBounds (layout.padX, layout.padY, juce::jmax (layout.padWidth, barWidth - layout.padX), layout.padHeight);

    for (auto* key : keys)
        key->place (layout.keys[(size_t) key->getIndex()], s);
    for (auto* key : keys)
        if (key->isBlack())
            key->toFront (false);

    // over the playable keys only: the dimmed ones past them play nothing
    overlay.setBounds (0, 0, layout.padWidth, layout.overlayHeight);
    overlay.toFront (false);
}

void PianoPad::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff111111));

    const int keysRight = layout.padWidth;
    if (getWidth() <= keysRight)
        return;

    // The keyboard goes on past its playable keys: white keys, then the
    // black ones over them, then the shade.
    for (const bool black : { false, true })
        for (int i = PianoGeometry::kNumKeys;; ++i)
        {
            const auto key = PianoGeometry::keyFor (i, scale);
            if (key.x >= getWidth())
                break;
            if (key.black != black)
                continue;
            juce::Graphics::ScopedSaveState state (g);
            g.setOrigin (key.x, 0);
            g.reduceClipRegion (0, 0, key.width, key.height);
            paintKeyPicture (g, black, false, scale);
        }

    g.setColour (outOfRangeShade);
    g.fillRect (keysRight, 0, getWidth() - keysRight, getHeight());
}
