#include "ui/keyboard/KeyPlayClass.h"

#include "synth/ComputerKeyPlayer.h"
#include "synth/MidiCntrState.h"
#include "ui/keyboard/KeyCommandMap.h"

namespace
{
// The letter of a key press in lower case, whatever case the window system
// delivered (Caps Lock turns Shift+Z into 'z'); 0 for any other key.
int letterOf (int keyCode)
{
    if (keyCode >= 'a' && keyCode <= 'z')
        return keyCode;
    if (keyCode >= 'A' && keyCode <= 'Z')
        return keyCode - 'A' + 'a';
    return 0;
}
} // namespace

KeyPlayClass::KeyPlayClass (MidiCntrState& h, int id) : hub (h), windowId (id)
{
    setWantsKeyboardFocus (true);
    setSize (10, 10);
}

KeyPlayClass::~KeyPlayClass() = default;

bool KeyPlayClass::notifyKeyListeners (int code, bool shift, bool alt, bool ctrl, bool command)
{
    const auto id = windowId;
    return listeners.callAny ([&] (KeyPlayListener& l) { return l.keyPlayKeyPressed (id, code & 0xFF, shift, alt, ctrl, command); });
}

bool KeyPlayClass::translateKey (const juce::KeyPress& key)
{
    auto& player = hub.getComputerKeyPlayer();
    player.setPlayerText ({});

    const auto mods = key.getModifiers();
    const bool shift = mods.isShiftDown(), alt = mods.isAltDown(), ctrl = mods.isCtrlDown();

    const auto command = KeyCommandMap::commandCodeFor (key.getKeyCode());
    if (command >= 0)
        return notifyKeyListeners (command, shift, alt, ctrl, ctrl);

    const auto k = key.getKeyCode();
    if ((shift || alt || ctrl) && notifyKeyListeners (k, shift, alt, ctrl, ctrl))
        return true;

    // Only letters reach the player: Space and the named keys never play.
    const auto letter = letterOf (k);
    if (letter != 0 && shift && player.isEnabled())
        return player.playKey (letter);

    return false;
}

bool KeyPlayClass::keyPressed (const juce::KeyPress& key)
{
    if (! translateKey (key))
        return false;

    shownText = hub.getComputerKeyPlayer().getPlayerText();   // empty when a listener used the key
    repaint();
    startTimer (kMessageMilliseconds);
    return true;
}

bool KeyPlayClass::keyStateChanged (bool)
{
    return hub.releaseComputerKeys();
}

// Key releases go to whoever has the focus, so a note still held now would
// never hear its key go up.
void KeyPlayClass::focusLost (FocusChangeType)
{
    hub.getComputerKeyPlayer().releaseAll();
}

void KeyPlayClass::timerCallback()
{
    stopTimer();
    shownText = {};
    repaint();
}

juce::Point<int> KeyPlayClass::inParent (const juce::MouseEvent& e) const
{
    return getPosition() + e.getPosition();
}

void KeyPlayClass::mouseDown (const juce::MouseEvent& e)
{
    const auto p = inParent (e);
    listeners.call ([p] (KeyPlayListener& l) { l.keyPlayMouseDown (p.x, p.y); });
}

void KeyPlayClass::mouseDrag (const juce::MouseEvent& e)
{
    const auto p = inParent (e);
    listeners.call ([p] (KeyPlayListener& l) { l.keyPlayMouseDrag (p.x, p.y); });
}

void KeyPlayClass::mouseUp (const juce::MouseEvent& e)
{
    const auto p = inParent (e);
    listeners.call ([p] (KeyPlayListener& l) { l.keyPlayMouseUp (p.x, p.y); });
}

void KeyPlayClass::paint (juce::Graphics& g)
{
    g.fillAll (backgroundColour);
    g.setColour (textColour);
    g.setFont (juce::Font ("Arial", textHeight, juce::Font::plain));
    g.drawText (shownText, juce::Rectangle<int> (0, 0, 400, getHeight()), juce::Justification::centredLeft, true);
}
