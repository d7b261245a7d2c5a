/*
 * Lays out the keyboard bar's children from fixed unscaled rectangles multiplied by the bar's
 * scale, paints the strip texture, wheel wells and status line, and moves the whole bar when its
 * top strip or the key strip is dragged. The scale that setScaleAndBounds sets is shared by
 * layout, painting, the status font and the top-strip hit test; the constructor sets it to 1.
 * Drags from the bar's own mouse events and from the key strip's relayed events both run through
 * startDrag, dragTo and endDrag, which share dragging and dragStartY.
 */
#include "ui/keyboard/KeyBrd.h"

#include "resources/PanelPictures.h"
#include "synth/MidiCntrState.h"
#include "synth/ComputerKeyPlayer.h"
#include "synth/KeyboardSettings.h"

namespace
{
// Unscaled places of the bar's children.
const juce::Rectangle<int> velocitySelectorBounds { 35, 38, 70, 120 };
const juce::Rectangle<int> pitchWheelBounds { 110, 45, 31, 112 };
const juce::Rectangle<int> modWheelBounds { 170, 45, 31, 112 };
const juce::Rectangle<int> octaveSelectorBounds { 55, 37, 269, 16 };   // at 0.7 of the bar's scale
const juce::Rectangle<int> keyStripBounds { 400, 4, 200, 12 };         // above the keys at every scale
constexpr float keyStripTextHeight = 10.0f;
const juce::Rectangle<float> wellBounds[] { { 109, 43, 43, 116 }, { 169, 43, 43, 116 } };
constexpr float octaveSelectorScale = 0.7f;
constexpr int topStripHeight = 20;

juce::Rectangle<int> scaled (juce::Rectangle<int> r, float s)
{
    // Each coordinate is truncated on its own, so at scale 0.5 the velocity selector's {35, 38,
    // 70, 120} becomes {17, 19, 35, 60}.
    return { (int) ((float) r.getX() * s), (int) ((float) r.getY() * s), (int) ((float) r.getWidth() * s),
             (int) ((float) r.getHeight() * s) };
}
} // namespace

KeyBrd::KeyBrd (MidiCntrState& h)
    : hub (h),
      velocitySelector (h),
      pad (h),
      pitchWheel (h, WheelCnt::kPitchCentre, true),
      modWheel (h, 0, false),
      octaveSelector (h),
      keyStrip (h, 0)
{
    setOpaque (true);
    wellPicture = wheelWellPicture();
    stripPicture = toolBarPicture();

    velocitySelector.setVelocity (KeyboardSettings::noteVelocity (hub));
    pitchWheel.setBaseBounds (pitchWheelBounds);
    modWheel.setBaseBounds (modWheelBounds);
    octaveSelector.setBaseNote (24);
    // The stored base note replaces the one just set; setBaseNote snaps it to a multiple of 12
    // within 0 to 72.
    octaveSelector.setBaseNote (KeyboardSettings::baseNote (hub));

    // The bar listens to its own key strip so presses on the strip drag the bar; its
    // keyPlayKeyPressed returns false and never claims a key.
    keyStrip.addListener (this);
    keyStrip.setMouseCursor (juce::MouseCursor::UpDownResizeCursor);
    keyStrip.setBackgroundColour (juce::Colour (0x000a0a0a));
    keyStrip.setTextColour (juce::Colour (0xffffffff));

    for (auto* child : std::initializer_list<juce::Component*> { &velocitySelector, &pad, &pitchWheel, &modWheel,
                                                                 &octaveSelector, &keyStrip })
        addAndMakeVisible (child);

    setScaleAndBounds (1.0f, 0, kFullSizeWidth, kUnscaledHeight);
}

KeyBrd::~KeyBrd()
{
    // Ends the notes the pad and the computer-key player hold, so none is left sounding once the
    // bar is gone.
    releaseHeldNotes();
}

void KeyBrd::releaseHeldNotes()
{
    pad.releaseAll();
    hub.getComputerKeyPlayer().releaseAll();
}

float KeyBrd::scaleForWidth (int editorWidth)
{
    // An 800-wide editor gives 0.8; a 1200-wide one gives 1.
    return juce::jmin (1.0f, (float) editorWidth / (float) kFullSizeWidth);
}

void KeyBrd::setScaleAndBounds (float s, int y, int width, int height)
{
    scale = juce::jmin (1.0f, s);
    setBounds (0, y, width, (int) ((float) height * scale));

    velocitySelector.setScale (scale);
    velocitySelector.setBounds (scaled (velocitySelectorBounds, scale));
    pitchWheel.setScale (scale);
    modWheel.setScale (scale);
    const auto e = octaveSelectorScale * scale;
    octaveSelector.setScale (e);
    octaveSelector.setBounds (scaled (octaveSelectorBounds, e));
    // The pad gets the whole width so it can draw keys on to the bar's right edge.
    pad.setScale (scale, width);
    keyStrip.setBounds (scaled (keyStripBounds, scale));
    keyStrip.setTextHeight (keyStripTextHeight * scale);

    toFront (false);
    repaint();
}

void KeyBrd::setStatusText (const juce::String& text)
{
    // what the old text covered and what the new one covers, nothing more
    const auto before = statusTextArea (statusText);
    statusText = text;
    // Repainting the union clears what a longer old text left beyond a shorter new one.
    repaint (before.getUnion (statusTextArea (statusText)));
}

juce::Font KeyBrd::statusFont() const
{
    return juce::Font ("Arial", 12.0f * scale, juce::Font::plain);
}

juce::Rectangle<float> KeyBrd::statusTextBox() const
{
    return { 20.0f * scale, 0.0f, 1200.0f * scale, (float) topStripHeight * scale };
}

juce::Rectangle<int> KeyBrd::statusTextArea (const juce::String& text) const
{
    // the text's advance, a pixel to spare either side for smoothed edges
    const auto box = statusTextBox();
    const auto width = juce::jmin (box.getWidth(), statusFont().getStringWidthFloat (text));
    return box.withWidth (width).getSmallestIntegerContainer().expanded (1, 0);
}

// ---- dragging the bar ------------------------------------------------------------

void KeyBrd::startDrag (int y)
{
    dragStartY = y;
    dragging = true;
}

int KeyBrd::limitTop (int top, int editorHeight, float barScale, int home)
{
    // where the two limits cross, the tool bar's wins
    const auto lowest = juce::jmax ((int) ((float) (editorHeight + 18) * barScale), home);
    // With editor height 600, scale 0.8 and home 400 the lowest top is max(int(494.4), 400) = 494,
    // so a top of 520 becomes 494 and a top of 10 becomes 24.
    return juce::jmax (kTopmost, juce::jmin (top, lowest));
}

void KeyBrd::dragTo (int y)
{
    if (dragging)
        setTopLeftPosition (0, limitTop (getY() + y - dragStartY, hub.getEditorHeight(), scale, homeTop));
}

void KeyBrd::endDrag()
{
    // dragging is not cleared here but by the next mouseDown, so only a gesture that began a drag
    // sends the message.
    if (dragging)
        sendChangeMessage();
}

void KeyBrd::mouseMove (const juce::MouseEvent& e)
{
    setMouseCursor (inTopStrip (e.y) && e.x < getWidth() - 60 ? juce::MouseCursor::UpDownResizeCursor
                                                               : juce::MouseCursor::NormalCursor);
}

void KeyBrd::mouseDown (const juce::MouseEvent& e)
{
    toFront (false);
    // Cleared first so a press below the top strip leaves dragTo inert.
    dragging = false;
    if (inTopStrip (e.y))
        startDrag (e.y);
}

void KeyBrd::mouseDrag (const juce::MouseEvent& e)
{
    // Entering the right 60-pixel margin ends the drag for the rest of the gesture: later moves
    // are ignored and mouseUp sends no change message.
    if (inRightMargin (e.x))
        dragging = false;
    else
        dragTo (e.y);
}

void KeyBrd::mouseUp (const juce::MouseEvent&)
{
    endDrag();
}

void KeyBrd::keyPlayMouseDown (int, int y)
{
    toFront (false);
    startDrag (y);
}

void KeyBrd::keyPlayMouseDrag (int, int y)
{
    dragTo (y);
}

void KeyBrd::keyPlayMouseUp (int, int)
{
    endDrag();
}

// ---- painting -----------------------------------------------------------------------

void KeyBrd::paint (juce::Graphics& g)
{
    const auto s = scale;
    const auto w = (float) getWidth();
    g.fillAll (juce::Colour (0xff111214));

    const auto stripHeight = (float) topStripHeight * s;
    g.drawImage (stripPicture, 0, 0, getWidth(), (int) stripHeight, 0, 0, 1746, 23);   // the bars' texture
    g.setColour (juce::Colour (0x66010101));
    g.fillRect (juce::Rectangle<float> (0.0f, 0.0f, w + 0.1f, stripHeight));

    for (const auto& well : wellBounds)
        g.drawImage (wellPicture, well * s, juce::RectanglePlacement::stretchToFit);

    g.setColour (juce::Colour (0xfff0e5e5));
    g.setFont (statusFont());
    g.drawText (statusText, statusTextBox(), juce::Justification::centredLeft, true);
}
