#pragma once

#include "ui/controls/AxBut.h"
#include "ui/controls/ListenerInterfaces.h"
#include "ui/controls/ListenerArray.h"

// The message box: darkens the whole editor and shows one centred line of
// text with an OK button, modal while it exists. Its listeners hear which
// button was released inside, or OK for Return and Escape; the owner then
// ends and deletes the box.
class MsgCont : public juce::Component,
                private AxButListener
{
public:
    static constexpr int kBoxWidth = 460;
    static constexpr int kBoxHeight = 100;
    static constexpr int kOkId = 1201;
    static constexpr int kCancelId = 1202;
    // The box with its shadow and a margin: a smaller editor shows it scaled.
    static constexpr juce::Point<int> kDesignSize { kBoxWidth + 30, kBoxHeight + 30 };

    // Built over an area of width x height (the editor's size): visible,
    // in front and modal.
    MsgCont (const juce::String& text, int width, int height);
    ~MsgCont() override;

    void addListener (msgListener* listener) { listeners.add (listener); }

    juce::Rectangle<int> getBoxBounds() const { return { boxX, boxY, kBoxWidth, kBoxHeight }; }
    AxBut& getOkButton() { return okButton; }
    AxBut& getCancelButton() { return cancelButton; }
    juce::String getText() const { return label.getText(); }
    int getRequestCode() const { return requestCode; }

    void paint (juce::Graphics&) override;
    // The box is centred in whatever the box covers.
    void resized() override;
    void parentHierarchyChanged() override;
    // Return and Escape answer as OK does. The box may be gone on return.
    bool keyPressed (const juce::KeyPress& key) override;

private:
    void axButtonEvent (int event, int buttonId) override;
    void answer (int buttonId);

    int boxX = 0, boxY = 0;
    const int requestCode = 0;
    juce::Label label;
    AxBut okButton { "OK", kOkId };
    AxBut cancelButton { "CANCEL", kCancelId };
    ListenerArray<msgListener> listeners;
};
