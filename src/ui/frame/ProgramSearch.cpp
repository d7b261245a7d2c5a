/*
 * Draws and drives the program search overlay on top of a ProgramSearchModel. Key presses change
 * the model; showModel copies its typed text and number into the two read-only fields and
 * repaints; paint draws the matches as rows scrolled so that the current one sits on the text
 * field. The fields never take the focus, so keys reach keyPressed. open must come after the
 * bounds are set, because it takes the focus and fills the model from the hub. Closing is left to
 * the owner, which is told by a change message.
 */
#include "ui/frame/ProgramSearch.h"

#include "plugin/KorvexAudioProcessor.h"
#include "synth/ComputerKeyPlayer.h"
#include "synth/ParameterTable.h"
#include "ui/frame/ProgramSearchKeys.h"

namespace
{
const juce::Colour kBackground (0xcc000000);
constexpr int kFieldHeight = 32;
constexpr int kNumberFieldWidth = 50;
constexpr int kTextFieldWidth = 320;
constexpr int kTextFieldOffset = 60;
// Rows this close to the top or bottom edge are not drawn.
constexpr int kRowMargin = 36;
constexpr int kComputerKeysOnByte = SettingsBlock::kComputerKeys;

const char* const kHelpLines[] = {
    "To search: Use Alt + letter keys.",
    "To navigate: Use Arrow-up and Arrow-down key.",
    "Select programs: > Arrow-right key.",
    "Close: Esc key.",
    "Select and close: Enter key.",
};

void setUpField (juce::TextEditor& field)
{
    field.setMultiLine (false);
    field.setReadOnly (true);
    field.setCaretVisible (false);
    field.setFont (juce::Font ("Arial", 24.0f, juce::Font::plain));
    field.setColour (juce::TextEditor::textColourId, juce::Colour (0xffe9e5e1));
    field.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00e9e5e1));
    field.setColour (juce::CaretComponent::caretColourId, juce::Colour (0xffe5e5e3));
    field.setColour (juce::TextEditor::highlightColourId, juce::Colour (0xffe9e5e1));
    field.setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    field.setColour (juce::TextEditor::focusedOutlineColourId, juce::Colours::transparentBlack);
    field.setColour (juce::TextEditor::shadowColourId, juce::Colours::transparentBlack);
    // The keys stay with the search, also after a click on a field.
    field.setWantsKeyboardFocus (false);
    field.setMouseClickGrabsKeyboardFocus (false);
}
} // namespace

ContainerClass::ContainerClass (KorvexAudioProcessor& p)
    : hub (p.getHub())
{
    setUpField (numberField);
    setUpField (textField);
    addAndMakeVisible (numberField);
    addAndMakeVisible (textField);
    // The container holds the keys, not the fields.
    setWantsKeyboardFocus (true);
}

// Key releases go to whoever has the keys, so a note played here and still
// held when the search loses them, or closes, would never hear its key go up.
ContainerClass::~ContainerClass()
{
    hub.getComputerKeyPlayer().releaseAll();
}

void ContainerClass::focusLost (FocusChangeType)
{
    hub.getComputerKeyPlayer().releaseAll();
}

void ContainerClass::open()
{
    numberField.setVisible (true);
    textField.setVisible (true);
    textField.setCaretPosition (0);
    // Rebuilt on every open, so names changed since the last search are found.
    model.setPrograms (ProgramSearchModel::buildProgramList (hub));
    showModel();
    grabKeyboardFocus();
}

void ContainerClass::resized()
{
    // Centres the text field's width: at 1000 x 298, x is 340 and y is 133, so the number field
    // spans 340 to 390 and the text field spans 400 to 720.
    const int x = (getWidth() - kTextFieldWidth) / 2;
    const int y = (getHeight() - kFieldHeight) / 2;
    numberField.setBounds (x, y, kNumberFieldWidth, kFieldHeight);
    textField.setBounds (x + kTextFieldOffset, y, kTextFieldWidth, kFieldHeight);
}

void ContainerClass::showModel()
{
    // false: setting the text sends no change notification.
    textField.setText (model.getTypedText(), false);
    numberField.setText (model.getNumberText(), false);
    // Reaches from the number column to past the category column (which ends 674 pixels right of
    // the number field), over the whole height, so rows scrolled by a move are redrawn.
    repaint (numberField.getX() - 5, 0, textField.getWidth() + 400, getHeight());
}

void ContainerClass::selectShownProgram()
{
    const int location = model.getShownLocation();
    // -1: the search shows no match.
    if (location < 0)
        return;
    // The location comes with the program, in one replacement.
    hub.selectProgram (location, true, true);
}

bool ContainerClass::keyPressed (const juce::KeyPress& key)
{
    const int code = key.getKeyCode();
    const auto mods = key.getModifiers();

    // Escape closes without loading anything.
    if (code == juce::KeyPress::escapeKey)
    {
        sendChangeMessage();
        return true;
    }
    if (code == juce::KeyPress::returnKey || code == juce::KeyPress::rightKey)
    {
        // The text is non-empty only while the model shows a match.
        if (textField.getText().isNotEmpty())
            selectShownProgram();
        if (code == juce::KeyPress::returnKey)
            sendChangeMessage();
        return true;
    }
    if (code == juce::KeyPress::upKey || code == juce::KeyPress::downKey)
    {
        model.move (code == juce::KeyPress::upKey ? -1 : 1);
        showModel();
        return true;
    }
    if (code == juce::KeyPress::backspaceKey || code == juce::KeyPress::deleteKey)
    {
        model.removeLastCharacter();
        showModel();
        return true;
    }
    // Consumed, so these keys reach no other component.
    if (code == juce::KeyPress::tabKey || code == juce::KeyPress::leftKey)
        return true;
    // Insert is passed on to the parents.
    if (code == juce::KeyPress::insertKey)
        return false;

    // Checked before Alt: while note play is on, Shift+Alt+key plays a note instead of typing a
    // shifted character.
    if (mods.isShiftDown() && hub.getSettingsByte (kComputerKeysOnByte) == 1)
        return hub.playComputerKey (computerKeyCharacter (code));

    if (mods.isAltDown())
    {
        model.type (searchKeyText (code, mods.isShiftDown()));
        showModel();
        return true;
    }
    return false;
}

bool ContainerClass::keyStateChanged (bool)
{
    return hub.releaseComputerKeys();
}

void ContainerClass::mouseDown (const juce::MouseEvent&)
{
    // Any click on the overlay itself closes the search.
    sendChangeMessage();
}

void ContainerClass::mouseDoubleClick (const juce::MouseEvent& e)
{
    mouseDown (e);
}

void ContainerClass::paint (juce::Graphics& g)
{
    g.fillAll (kBackground);

    g.setColour (juce::Colour (0xccffffff));
    g.setFont (juce::Font ("Arial", 18.0f, juce::Font::plain));
    // The title ends where the number field begins, right-aligned in the 300 pixels to its left.
    g.drawText ("Find Program by name: ", juce::Rectangle<int> (numberField.getX() - 300, numberField.getY(), 300, 30),
                juce::Justification::centredRight, true);

    paintMatches (g);
    paintHelp (g);
}

void ContainerClass::paintMatches (juce::Graphics& g)
{
    const auto field = textField.getBounds();
    g.setColour (juce::Colour (0x99000000));
    // A darker band behind the transparent text field marks the current row.
    g.fillRect (field);

    const auto& matches = model.getMatches();
    const int rowHeight = field.getHeight() + 2;
    const int current = model.getCurrentMatch();
    const auto nameFont = juce::Font ("Arial", 24.0f, juce::Font::plain);
    const auto categoryFont = juce::Font ("Arial", 20.0f, juce::Font::plain);

    for (int i = 0; i < matches.size(); ++i)
    {
        // Scrolls the list so that the current match lands on the field: with 34-pixel rows and
        // current match 2, row 0 is drawn 68 pixels above the field and row 3 is drawn 34 pixels
        // below it.
        const int y = field.getY() - rowHeight * current + rowHeight * i;
        if (y <= kRowMargin || y >= getHeight() - kRowMargin)
            continue;

        const auto& entry = matches[i];
        g.setFont (nameFont);
        g.setColour (juce::Colour (0x66ffffff));
        g.drawText (ProgramSearchModel::namePartOf (entry), juce::Rectangle<int> (field.getX() + 4, y, 300, rowHeight),
                    juce::Justification::centredLeft, true);
        // The current row's number is already in the number field.
        if (i != current)
            g.drawText (ProgramSearchModel::numberOf (entry), juce::Rectangle<int> (field.getX() - 55, y, 40, rowHeight),
                        juce::Justification::centredLeft, true);

        // The category is read from the slot that the entry's three-digit number names: with 40
        // slots a group, 123 is group 3, slot 3.
        const int location = ProgramSearchModel::numberOf (entry).getIntValue();
        const auto record = hub.getGroupSlot (location / kSlotsPerGroup, location % kSlotsPerGroup);
        g.setFont (categoryFont);
        g.setColour (juce::Colour (0x55ffffff));
        g.drawText (categoryName (record[kCategoryByte]), juce::Rectangle<int> (field.getX() + 314, y, 300, rowHeight),
                    juce::Justification::centredLeft, true);
    }
}

void ContainerClass::paintHelp (juce::Graphics& g)
{
    g.setColour (juce::Colour (0xddffffff));
    g.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
    // Five lines, 20 pixels apart, from the top-left corner.
    int y = 20;
    for (const auto* line : kHelpLines)
    {
        g.drawText (line, juce::Rectangle<int> (20, y, 300, 20), juce::Justification::centredLeft, true);
        y += 20;
    }
}
