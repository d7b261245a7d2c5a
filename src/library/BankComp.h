#pragma once

#include "library/QelGrid.h"
#include "ui/controls/QelBut.h"
#include "ui/controls/SwitchLED.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class EditSurface;
class KorvexAudioProcessor;

// The bank view: the ten mirrored groups as buttons, the program grid of one
// group or of one category across the user groups, the FILE, MIDI and PRESETS
// menu buttons, "Use Loaded Data", and room for a small copy of the front
// panel. It lays out its children, lists a category itself and reports
// everything else as a BankViewCode with a change message; the editor acts on
// it (BankViewActions).
class BankComp : public juce::Component,
                 public juce::ChangeListener,
                 public qelbutListener,
                 public juce::ChangeBroadcaster
{
public:
    // BankViewCode
    static constexpr int kGroupSelected = 200;
    static constexpr int kPresetsMenu = 201;
    static constexpr int kToggleUseLoadedData = 206;
    static constexpr int kFileMenu = 890;
    static constexpr int kMidiMenu = 891;

    static constexpr int kNumCategoryButtons = 20;
    static constexpr int kRowHeight = 46;
    static constexpr juce::uint32 kBackground = 0xFF141414;
    // Buttons, grid and OK whole at this size; a smaller view shows them
    // scaled. The preview is made smaller where the view is narrower than it.
    static constexpr juce::Point<int> kDesignSize { 860, 400 };

    explicit BankComp (KorvexAudioProcessor& processor);
    ~BankComp() override;

    // Places the children for a view of w x h below the 24-pixel tool bar.
    void layoutForSize (int w, int h);
    // The layer that holds the children, laid out at the design size's scale.
    juce::Component& getContent() { return content; }

    // Before the view is shown: the switch shows the hub's flag, the grid the
    // hub's current group with its current slot selected and in view; the
    // preview is made the first time.
    void prepareToOpen();
    // Rebuilds the grid's cells with its own mode and value.
    void refreshGrid();

    // The front panel at 0.4 scale beside the grid; null until first opened.
    EditSurface* getPreview() const { return preview.get(); }

    int getCode() const { return code; }
    QelGrid& getGrid() { return grid; }
    QelBut& getOkButton() { return okButton; }
    QelBut& getFileButton() { return fileButton; }
    QelBut& getMidiButton() { return midiButton; }
    QelBut& getPresetsButton() { return presetsButton; }
    QelBut& getGroupButton (int group) { return *groupButtons[group]; }
    QelBut& getCategoryButton (int category) { return *categoryButtons[category]; }
    SwitchLED& getUseLoadedDataSwitch() { return useLoadedData; }

    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override { return false; }
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void qelButtonClicked (QelBut* button, int buttonId) override;

private:
    void report (int newCode);
    void makePreview();
    void placePreview();

    KorvexAudioProcessor& processor;
    juce::Component content;   // before the children: they leave it as they go
    std::unique_ptr<EditSurface> preview;
    QelBut okButton { "OK", 0, QelBut::kPictureFace };
    juce::OwnedArray<QelBut> groupButtons;
    QelBut fileButton { "FILE", 6, QelBut::kFlatFace };
    QelBut midiButton { "MIDI", 6, QelBut::kFlatFace };
    QelBut presetsButton { "PRESETS", 6, QelBut::kFlatFace };
    QelGrid grid;
    SwitchLED useLoadedData { "Use Loaded Data", 10.0f };
    int code = 0;
    juce::OwnedArray<QelBut> categoryButtons;
};
