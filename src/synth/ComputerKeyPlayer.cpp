/*
 * Turns the player keys into MIDI through the hub. A note key sends a note-on and records its note
 * and channel in sounding, at its note offset; the matching note-off later uses that record.
 * Octave and velocity keys rewrite the kBaseNote and kVelocity settings bytes and post a message
 * code. Repeat presses of a held key are ignored, so releaseKeysThatAreUp must be polled with the
 * key-down query to end notes whose keys have been let go. playerText keeps the latest status
 * line.
 */
#include "synth/ComputerKeyPlayer.h"

#include "synth/KeyboardSettings.h"
#include "synth/MIDI_PORTS_Control.h"
#include "synth/MessageCode.h"
#include "synth/MidiCntrState.h"

namespace
{
constexpr int kOctave = 12;
// The same top base note that loadFrom accepts.
constexpr int kHighestBaseNoteFromKeys = 120;
constexpr int kVelocityStep = 5;

// Until the window system's record is put in, no key counts as down, so
// nothing is left sounding.
bool noKeyIsDown (char) { return false; }
} // namespace

juce::String noteNameWithOctave (int note)
{
    static const char* const names[] { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    if (! KeyboardSettings::isNote (note))
        return {};
    // Note 60 gives "C" + "5" = "C5"; note 61 gives "C#5".
    return juce::String (names[note % 12]) + juce::String (note / 12);
}

ComputerKeyPlayer::ComputerKeyPlayer (MidiCntrState& h) : hub (h), keyIsDown (noKeyIsDown)
{
}

void ComputerKeyPlayer::setKeyDownQuery (KeyDownQuery query)
{
    // A null query brings back noKeyIsDown, so the next release pass ends every held note.
    keyIsDown = query ? std::move (query) : KeyDownQuery (noKeyIsDown);
}

bool ComputerKeyPlayer::isEnabled() const
{
    // Only the value 1 turns the player on.
    return hub.getSettingsByte (SettingsBlock::kComputerKeys) == 1;
}

bool ComputerKeyPlayer::playKey (int c)
{
    const auto* key = ComputerKeyMap::findPlayerKey (c);
    if (key == nullptr)
        return false;

    using A = ComputerKeyMap::PlayerAction;
    switch (key->action)
    {
        case A::note:          playNote (key->noteOffset); break;
        case A::octaveDown:
        case A::octaveUp:      shiftOctave (key->action); break;
        case A::velocityDown:
        case A::velocityUp:    stepVelocity (key->action); break;
        case A::allNotesOff:   allNotesOff(); break;
    }
    // The key is reported as handled even when its action sent nothing, such as a repeat of a held
    // note.
    return true;
}

bool ComputerKeyPlayer::playNote (int offset)
{
    // A key already sounding is refused, so auto-repeat does not retrigger its note.
    if (! juce::isPositiveAndBelow (offset, ComputerKeyMap::kNumNoteKeys) || isNoteKeyHeld (offset))
        return false;   // a key held down repeats: the note goes on sounding

    // A base note near the top can push the sum out of the range isNote accepts; then nothing is
    // sent and the key stays free.
    const auto note = KeyboardSettings::baseNote (hub) + offset;
    if (! KeyboardSettings::isNote (note))
        return false;

    // the velocity as sent, also where the stored one cannot be (0)
    const auto velocity = MIDI_PORTS_Control::noteOnVelocity (KeyboardSettings::noteVelocity (hub));
    const auto channel = hub.getMidiChannel();
    // The note and channel are recorded before sending, so the release ends this exact note even
    // if the base note or channel changes meanwhile.
    sounding[(size_t) offset] = { note, channel };
    hub.sendNoteOn (channel, note, velocity);

    playerText = "Play Chn: " + juce::String (channel) + " Key: " + noteNameWithOctave (note) + " Vel: " + juce::String (velocity);
    return true;
}

void ComputerKeyPlayer::shiftOctave (ComputerKeyMap::PlayerAction action)
{
    auto base = KeyboardSettings::baseNote (hub);
    // At base 0 a step down stays at 0; 108 steps up to 120, but 120 stays, since 132 is past the
    // limit.
    if (action == ComputerKeyMap::PlayerAction::octaveDown && base > 0)
        base -= kOctave;
    else if (action == ComputerKeyMap::PlayerAction::octaveUp && base + kOctave <= kHighestBaseNoteFromKeys)
        base += kOctave;
    hub.setSettingsByte (SettingsBlock::kBaseNote, base);

    // Base 60 shows "Octave 3" (60 / 12 - 2).
    playerText = "Octave " + juce::String (base / kOctave - 2);
    hub.postMessageCode (MessageCode::octaveChanged);
}

void ComputerKeyPlayer::stepVelocity (ComputerKeyMap::PlayerAction action)
{
    auto velocity = KeyboardSettings::noteVelocity (hub);
    // 3 stays 3 on a step down; 120 steps up to 125; 122 and above stay put, so a step never
    // passes 126.
    if (action == ComputerKeyMap::PlayerAction::velocityDown && velocity >= kVelocityStep)
        velocity -= kVelocityStep;
    else if (action == ComputerKeyMap::PlayerAction::velocityUp && velocity < 122)
        velocity += kVelocityStep;
    hub.setSettingsByte (SettingsBlock::kVelocity, velocity);

    playerText = "Note Velocity: " + juce::String (velocity);
    hub.postMessageCode (MessageCode::velocityChanged);
}

void ComputerKeyPlayer::allNotesOff()
{
    // Tracked notes end first on their own channels; then every note 0-127 gets a note-off on the
    // current channel.
    releaseAll();
    const auto channel = hub.getMidiChannel();
    for (int note = 0; note <= 127; ++note)
        hub.sendNoteOff (channel, note);
}

bool ComputerKeyPlayer::isNoteKeyHeld (int offset) const
{
    // A note of -1 marks a key that holds nothing.
    return juce::isPositiveAndBelow (offset, ComputerKeyMap::kNumNoteKeys) && sounding[(size_t) offset].note >= 0;
}

void ComputerKeyPlayer::releaseKey (int offset)
{
    // After the note-off the entry goes back to note -1, channel 0.
    auto& held = sounding[(size_t) offset];
    hub.sendNoteOff (held.channel, held.note);
    held = {};
}

bool ComputerKeyPlayer::releaseKeysThatAreUp()
{
    // A note played before the option was switched off still ends with its key.
    if (isEnabled())
        playerText = {};
    // The status text is cleared only while the player is on; releases happen either way.
    bool released = false;
    const auto& keys = ComputerKeyMap::playerKeys();
    for (int offset = 0; offset < ComputerKeyMap::kNumNoteKeys; ++offset)
        if (isNoteKeyHeld (offset) && ! keyIsDown (keys[(size_t) offset].character))
        {
            releaseKey (offset);
            released = true;
        }
    return released;
}

void ComputerKeyPlayer::releaseAll()
{
    for (int offset = 0; offset < ComputerKeyMap::kNumNoteKeys; ++offset)
        if (isNoteKeyHeld (offset))
            releaseKey (offset);
}
