#pragma once

#include "library/QelGrid.h"
#include "ui/controls/LCD_Comp.h"
#include "ui/controls/QelBut.h"
#include "ui/controls/RenameCnt.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class KorvexAudioProcessor;

// The write window: where in the synthesizer's memory the edit buffer is
// written, and under which name and category. A grid cell sets the
// destination; the display's name opens a rename box, its category the
// category menu. The editor listens to WRITE and CANCEL: WRITE calls
// writeToSynth, and either closes the window.
class WriteSnd : public juce::Component,
                 public juce::ChangeListener,
                 public qelbutListener,
                 public GridListener,
                 public juce::ChangeBroadcaster
{
public:
    static constexpr int kButtonId = 999;
    static constexpr int kRowHeight = 46;
    // Group buttons, grid, WRITE and CANCEL whole at this size; a smaller
    // window shows them scaled.
    static constexpr juce::Point<int> kDesignSize { 660, 430 };

    // Opens on the destination (group, slot) with the edit buffer's name and category.
    WriteSnd (KorvexAudioProcessor& processor, int group, int slot, const juce::String& name, int category);
    ~WriteSnd() override;

    // Places the children for a window of w x h below the 24-pixel tool bar.
    void layoutForSize (int w, int h);
    // The layer that holds the children, laid out at the design size's scale.
    juce::Component& getContent() { return content; }

    // The window's name: text cut to 16 characters, padded with blanks; the
    // display shows the text itself.
    void setProgramName (const juce::String& text);
    const juce::String& getProgramName() const { return name; }

    // The edit buffer with the display's name and category goes to the
    // destination: sent as a program dump, stored in the mirrored slot and
    // in the edit buffer, and the destination becomes the current location.
    // false, and nothing changed, when no MIDI output is open.
    bool writeToSynth();

    // What the display's name zone and category zone do.
    void openRenameBox();
    void chooseCategory();

    QelGrid& getGrid() { return grid; }
    LCD_Comp& getDisplay() { return display; }
    QelBut& getWriteButton() { return writeButton; }
    QelBut& getCancelButton() { return cancelButton; }
    QelBut& getGroupButton (int group) { return *groupButtons[group]; }
    RenameCnt* getRenameBox() const { return renameBox.get(); }

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void qelButtonClicked (QelBut* button, int buttonId) override;
    void gridCellSelected (QelGrid* grid) override;

private:
    void closeRenameBox();

    KorvexAudioProcessor& processor;
    juce::Component content;   // before the children: they leave it as they go
    juce::OwnedArray<QelBut> groupButtons;
    QelGrid grid;
    QelBut writeButton { "WRITE", kButtonId, QelBut::kPictureFace };
    QelBut cancelButton { "CANCEL", kButtonId, QelBut::kPictureFace };
    LCD_Comp display;
    std::unique_ptr<RenameCnt> renameBox;
    juce::String name;
};
