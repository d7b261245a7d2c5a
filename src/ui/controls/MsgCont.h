#pragma once

#include "ui/controls/AxBut.h"
#include "ui/controls/EditorVeil.h"
#include "ui/controls/ListenerInterfaces.h"
#include "ui/controls/ListenerArray.h"

// The message box: darkens the whole editor and shows one centred line of
// text with an OK button; while it exists it blocks that editor and no other
// (EditorVeil). Its listeners hear which button was released inside, or OK
// for Return and Escape; the owner then deletes the box.
class MsgCont : public EditorVeil,
                private AxButListener
{
public:
    static constexpr int kBoxWidth = 460;
    static constexpr int kBoxHeight = 100;
    static constexpr int kOkId = 1201;
    static constexpr int kCancelId = 1202;
    // The box with its shadow and a margin: a smaller editor shows it scaled.
    static constexpr juce::Point<int> kDesignSize { kBoxWidth + 30, kBoxHeight + 30 };

    // Built over an area of width x height (the editor's size): visible and
    // in front; it takes the keys once its owner shows it.
    MsgCont (const juce::String& text, int width, int height);

    void addListener (msgListener* listener) { listeners.add (listener); }

    // Centred in whatever the box covers.
    juce::Rectangle<int> getBoxBounds() const { return getLocalBounds().withSizeKeepingCentre (kBoxWidth, kBoxHeight); }
    AxBut& getOkButton() { return okButton; }
    AxBut& getCancelButton() { return cancelButton; }
    juce::String getText() const { return label.getText(); }
    int getRequestCode() const { return requestCode; }

    void paint (juce::Graphics&) override;
    void resized() override;
    // Return and Escape answer as OK does. The box may be gone on return.
    bool keyPressed (const juce::KeyPress& key) override;

private:
    void axButtonEvent (int event, int buttonId) override;
    void answer (int buttonId);

    const int requestCode = 0;
    juce::Label label;
    AxBut okButton { "OK", kOkId };
    AxBut cancelButton { "CANCEL", kCancelId };
    ListenerArray<msgListener> listeners;
};
