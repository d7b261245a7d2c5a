/*
 * Shows an editable program name and a clickable target box that names the preset to overwrite,
 * with OK and Cancel buttons. fillFromCurrentProgram loads the edit buffer's name under the
 * program lock and targets the current program. A click in the target box opens a popup of every
 * preset, and the choice returns through targetChosen. OK passes only the target index to
 * listeners.
 */
#include "library/TextSetCurCont.h"

#include "plugin/KorvexAudioProcessor.h"
#include "ui/controls/MenuLook.h"

TextSetCurCont::TextSetCurCont (KorvexAudioProcessor& p) : processor (p)
{
    nameField.setMultiLine (false);
    nameField.setFont (juce::Font (16.0f));
    nameField.setJustification (juce::Justification::centredLeft);
    // Escape goes on to the window (it closes the Preset Manager), as from
    // every other part of it.
    nameField.setEscapeAndReturnKeysConsumed (false);
    addAndMakeVisible (nameField);

    for (auto* button : { &okButton, &cancelButton })
    {
        button->addListener (this);
        addAndMakeVisible (button);
    }
}

juce::String TextSetCurCont::presetLine (int index) const
{
    // Preset numbers are shown one-based, so index 0 reads "1", then four blanks, then the name.
    return juce::String (index + 1) + "    " + processor.getProgramName (index);
}

void TextSetCurCont::setTarget (int index)
{
    target = index;
    targetText = presetLine (index);
    repaint();
}

void TextSetCurCont::fillFromCurrentProgram()
{
    juce::String name;
    {
        auto& hub = processor.getHub();
        // The lock is held only while the name is copied; the tidying below runs without it.
        const MidiCntrState::ProgramLock::ScopedLockType sl (hub.getProgramLock());
        name = hub.getProgramGroup().getCurrentName();
    }
    if (name.startsWith ("---") || name.trim().isEmpty())
        name = "Untitled";
    nameField.setText (name.trimEnd(), false);

    setTarget (processor.getCurrentProgram());   // a negative index becomes 0 there
    resized();
}

juce::PopupMenu TextSetCurCont::buildTargetMenu() const
{
    juce::PopupMenu menu;
    for (int i = 0; i < processor.getNumPrograms(); ++i)
        menu.addItem (kFirstTargetItem + i, presetLine (i));
    return menu;
}

void TextSetCurCont::targetChosen (int itemId)
{
    // Item 1005 gives index 5; ids below 1000, such as 0, give a negative index and are ignored,
    // as are indices past the last program.
    const int index = itemId - kFirstTargetItem;
    if (juce::isPositiveAndBelow (index, processor.getNumPrograms()))
        setTarget (index);
}

void TextSetCurCont::mouseDown (const juce::MouseEvent& e)
{
    const auto p = e.getPosition();
    const auto box = getTargetBox();
    if (p.x <= box.getX() || p.x >= box.getRight() || p.y <= box.getY() || p.y >= box.getBottom())
        return;

    showMenuAsync (buildTargetMenu(), *this, MenuPlacement::atMouse, [this] (int id) { targetChosen (id); });
}

void TextSetCurCont::resized()
{
    const int w = getWidth();
    // targetX is kept because paint and getTargetBox both use it, so both depend on resized having
    // run.
    targetX = (w - kTargetWidth) / 2;
    nameField.setBounds (targetX, 64, kTargetWidth, 24);
    okButton.placeAt ((w - 220) / 2, 256);
    cancelButton.placeAt ((w - 220) / 2 + 120, 256);
}

void TextSetCurCont::paint (juce::Graphics& g)
{
    const int w = getWidth();
    g.fillAll (juce::Colour (0xff191919));

    // The frame reaches one pixel past the box on the left, right and top, and three pixels below
    // it.
    const juce::Rectangle<int> frame (targetX - 1, kTargetY - 1, kTargetWidth + 2, kTargetHeight + 4);
    g.setColour (juce::Colours::black);
    g.fillRect (frame);
    g.setColour (juce::Colours::white);
    g.drawRect (frame, 1);

    g.setFont (juce::Font (20.0f));
    g.drawText (targetText, getTargetBox(), juce::Justification::centred, true);
    g.setFont (juce::Font (24.0f));
    g.drawText ("Preset name:", 20, 24, w - 40, 30, juce::Justification::centred, true);
    // Both labels are centred vertically in their rectangles: the 30-high one at y 39 and the
    // 180-high one at y 114, just above the target box at 140.
    g.drawText ("Replace:", 20, 24, w - 40, 180, juce::Justification::centred, true);
}

void TextSetCurCont::libButtonClicked (LibBut*, int id)
{
    // The target is read at the moment OK is pressed; Cancel carries nothing.
    if (id == kOkId)
        listeners.call ([t = target] (textSetCurListener& l) { l.setCurOk (t); });
    else if (id == kCancelId)
        listeners.call ([] (textSetCurListener& l) { l.setCurCancel(); });
}
