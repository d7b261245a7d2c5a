/*
 * Shows a prompt, an optional name field, an optional category strip and up to three buttons, and
 * passes the pressed button to listeners with the stored request code and kind. showDialog loads
 * everything and then calls resized, so the name field's visibility must be set before it is
 * called. The category strip is not a child component but a painted rectangle: mouseDown hit-tests
 * it and setCategory updates it.
 */
#include "library/TextInputCont.h"

#include "synth/ParameterTable.h"
#include "ui/controls/CategoryMenu.h"

namespace
{
const juce::Colour kBackground { 0xff191919 };
const juce::Colour kCategoryFill { 0xff272527 };
const juce::Colour kCategoryText { 0xfff2f0f0 };
constexpr int kFieldWidth = 280;
constexpr int kButtonPitch = 120;
} // namespace

TextInputCont::TextInputCont()
{
    nameField.setMultiLine (false);
    nameField.setFont (juce::Font (16.0f));
    nameField.setJustification (juce::Justification::centredLeft);
    nameField.setCaretVisible (true);
    // Stays hidden until setNameFieldVisible shows it; resized reads that visibility to size the
    // prompt.
    addChildComponent (nameField);

    prompt.setFont (juce::Font (24.0f));
    prompt.setColour (juce::Label::textColourId, juce::Colours::white);
    prompt.setEditable (false);
    addAndMakeVisible (prompt);

    for (auto* button : { &okButton, &cancelButton, &noButton })
    {
        button->addListener (this);
        addChildComponent (button);
    }
    // Only OK starts visible; showDialog later shows or hides all three according to their texts.
    okButton.setVisible (true);
}

LibBut& TextInputCont::getButton (int id)
{
    return id == kNoId ? noButton : (id == kCancelId ? cancelButton : okButton);
}

void TextInputCont::showDialog (const juce::String& text, const juce::String& name, const juce::String& first,
                                const juce::String& second, const juce::String& third, int newCategory, int newCode,
                                int newKind)
{
    prompt.setText (text, juce::dontSendNotification);
    nameField.setText (name, false);

    code = newCode;
    kind = newKind;
    // A negative category hides the strip and leaves categoryText empty, but category still keeps
    // the negative value.
    categoryShown = newCategory >= 0;
    category = newCategory;
    categoryText = categoryShown ? categoryName (newCategory).toUpperCase() : juce::String();

    // Ordered Cancel, OK, NO to match the first, second and third texts; an empty text only hides
    // its button and keeps that button's previous label.
    const std::pair<LibBut*, juce::String> texts[] = { { &cancelButton, first }, { &okButton, second }, { &noButton, third } };
    for (const auto& [button, buttonText] : texts)
    {
        if (buttonText.isNotEmpty())
            button->setText (buttonText);
        button->setVisible (buttonText.isNotEmpty());
    }

    // The layout depends on categoryShown and on which buttons are now visible, so it is
    // recomputed here rather than on the next size change.
    resized();
    repaint();
}

void TextInputCont::setCategory (int newCategory)
{
    category = newCategory;
    categoryText = categoryName (newCategory).toUpperCase();
    repaint (categoryField);
}

void TextInputCont::resized()
{
    const int w = getWidth();
    const int fieldX = (w - kFieldWidth) / 2;
    nameField.setBounds (fieldX, 64, kFieldWidth, 24);
    if (categoryShown)
        categoryField = { fieldX, 94, kFieldWidth, 30 };
    const int buttonY = categoryShown ? 136 : 116;
    // Above a name field the prompt is one line; a message or question alone
    // has the room down to the buttons, so a long one wraps, never cut short.
    const bool promptAlone = ! nameField.isVisible();
    prompt.setJustificationType (promptAlone ? juce::Justification::centredTop : juce::Justification::centred);
    prompt.setBounds (20, 24, w - 40, promptAlone ? buttonY - 32 : 30);

    if (noButton.isVisible())
    {
        // (w - 340) / 2 centres the three-button row; on a 400-wide box x is 30, which puts OK at
        // 30, NO at 150 and Cancel at 270.
        const int x = (w - 340) / 2;
        okButton.placeAt (x, buttonY);
        noButton.placeAt (x + kButtonPitch, buttonY);
        cancelButton.placeAt (x + 2 * kButtonPitch, buttonY);
    }
    else
    {
        const int x = (w - 220) / 2;
        okButton.placeAt (x, buttonY);
        cancelButton.placeAt (x + kButtonPitch, buttonY);
        noButton.placeAt (x + kButtonPitch, buttonY);
    }
}

void TextInputCont::mouseDown (const juce::MouseEvent& e)
{
    const auto p = e.getPosition();
    const auto& f = categoryField;
    if (! categoryShown || p.x <= f.getX() || p.x >= f.getRight() || p.y <= f.getY() || p.y >= f.getBottom())
        return;

    // The choice may arrive after this box is gone; the SafePointer then drops it.
    showCategoryMenu (nameField, false, [safeThis = juce::Component::SafePointer<TextInputCont> (this)] (int chosen) {
        if (safeThis != nullptr)
            safeThis->setCategory (chosen);
    });
}

void TextInputCont::paint (juce::Graphics& g)
{
    g.fillAll (kBackground);
    if (! categoryShown)
        return;
    g.setColour (kCategoryFill);
    g.fillRect (categoryField);
    g.setColour (kCategoryText);
    g.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
    g.drawText (categoryText, categoryField, juce::Justification::centred, true);
}

void TextInputCont::libButtonClicked (LibBut*, int id)
{
    // Code and kind are copied before notifying, so a listener that calls showDialog in its
    // callback cannot change what later listeners receive.
    const int c = code, k = kind;
    if (id == kOkId)
        listeners.call ([c, k] (textmsgListener& l) { l.textMsgOk (c, k); });
    else if (id == kNoId)
        listeners.call ([c, k] (textmsgListener& l) { l.textMsgNo (c, k); });
    else if (id == kCancelId)
        listeners.call ([c, k] (textmsgListener& l) { l.textMsgCancel (c, k); });
}
