#pragma once

#include "ui/controls/QelBut.h"
#include "ui/controls/QelLabel.h"

#include <juce_gui_basics/juce_gui_basics.h>

class KorvexAudioProcessor;

// The three-bar button at the tool bar's left that opens the Preset Manager:
// any release sends a change message.
class AppSetBarBut : public juce::Component,
                     public juce::ChangeBroadcaster,
                     public juce::SettableTooltipClient
{
public:
    AppSetBarBut();

    void paint (juce::Graphics&) override;
    void resized() override {}
    void mouseUp (const juce::MouseEvent&) override;
};

// The tool bar along the top of the editor: the Preset Manager button, the
// nine command buttons of the command table and the MIDI channel label.
// The frame listens to all of them.
class AppBar : public juce::Component,
               public juce::ChangeBroadcaster
{
public:
    static constexpr int kFirstButtonX = 40;
    static constexpr int kButtonPitch = 54;
    // Up to the channel label's right edge and a little room: a narrower bar
    // shows its buttons and the label scaled, all of them whole.
    static constexpr juce::Point<int> kDesignSize { 620, 24 };

    AppBar (int barHeight, KorvexAudioProcessor& processor);

    QelBut* getButton (int index) const { return buttons[index]; }
    int getNumButtons() const { return buttons.size(); }
    // The button of a command id; null when the bar has none.
    QelBut* findButton (int commandId) const;

    AppSetBarBut& getPresetManagerButton() { return presetManagerButton; }
    QelLabel& getChannelLabel() { return channelLabel; }
    // "Channel: n" for the hub's MIDI channel.
    void showChannel (int channel);

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::Component content;   // holds the buttons and the label; before them
    AppSetBarBut presetManagerButton;
    const int barHeight;
    juce::OwnedArray<QelBut> buttons;
    QelLabel channelLabel;
    juce::Image barPicture;
};
