/*
 * Converts between notes and x positions on the selector's picture, snaps the chosen base note and
 * darkens the picture outside the 65 keys from the base note up. A click or drag turns the mouse x
 * into a note, sets it through setBaseNote and writes the snapped value to the settings through
 * the hub.
 */
#include "ui/keyboard/OctaveKeyClass.h"

#include "resources/PanelPictures.h"
#include "storage/SettingsBlock.h"
#include "synth/MidiCntrState.h"

#include <array>

namespace
{
// x of each note of an octave on the picture, and the note of each white key.
constexpr std::array<int, 12> noteX { 0, 4, 6, 9, 10, 11, 14, 16, 20, 22, 23, 26 };
constexpr std::array<int, 7> whiteKeyNoteShift { 0, 1, 2, 2, 3, 4, 5 };
constexpr int octaveWidth = 25;
constexpr int pictureWidth = 269, pictureHeight = 18;
} // namespace

int octaveStripXForNote (int note)
{
    const auto x = note / 12 * octaveWidth;
    // Note 26 lies at 2 × 25 + noteX[2] = 56.
    return note < 0 ? x : x + noteX[(size_t) (note % 12)];
}

int octaveStripNoteAtX (float x)
{
    const auto w = x / PictureLayout::octaveWhiteKeyWidth;
    if (w < 0.0f)
        return 0;   // left of the picture: the lowest note
    const auto octave = (int) (w / 7.0f);
    const auto step = juce::jlimit (0, 6, (int) (w - (float) (octave * 7)));
    // w counts white keys; at w = 9.5 the octave is 1 and the step 2, giving int(9.5 + 2) + 5 =
    // 16.
    return (int) (w + (float) whiteKeyNoteShift[(size_t) step]) + 5 * octave;
}

OctaveKeyClass::OctaveKeyClass (MidiCntrState& h) : hub (h)
{
    picture = octaveStripPicture();
    setOpaque (true);
    setMouseCursor (juce::MouseCursor::LeftRightResizeCursor);
    setSize (pictureWidth, pictureHeight);
}

void OctaveKeyClass::setBaseNote (int n)
{
    // 37 gives 36, 90 gives 84 and then 72, and any negative n gives 0.
    baseNote = juce::jlimit (0, kHighestBaseNote, n < 0 ? 0 : n / 12 * 12);
    repaint();
}

void OctaveKeyClass::chooseAt (int x)
{
    // A drag past either edge is ignored, so the last note chosen stays.
    if (x < 0 || x > getWidth())
        return;
    setBaseNote (octaveStripNoteAtX ((float) x / scale - 25.0f * scale));
    hub.setSettingsByte (SettingsBlock::kBaseNote, baseNote);
}

void OctaveKeyClass::mouseDown (const juce::MouseEvent& e)
{
    chooseAt (e.x);
}

void OctaveKeyClass::mouseDrag (const juce::MouseEvent& e)
{
    chooseAt (e.x);
}

void OctaveKeyClass::paint (juce::Graphics& g)
{
    const auto e = scale;
    const auto h = (int) (18.0f * e);
    g.drawImage (picture, 0, 0, (int) (269.0f * e), h, 0, 0, picture.getWidth(), picture.getHeight());

    g.setColour (juce::Colour (0x66000000));
    g.fillRect (juce::jmax (0, (int) ((float) octaveStripXForNote (baseNote + kSpan) * e)), 0, juce::roundToInt (270.0f * e), h);
    g.fillRect (0, 0, (int) ((float) octaveStripXForNote (baseNote) * e), h);
}
