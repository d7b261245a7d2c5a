#pragma once

#include "library/ProgBar.h"
#include "synth/MessageCode.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

class MidiCntrState;

// A group transfer as the editor runs it: the progress box over the editor,
// the hub's receive or transmit, the 100 ms transmit clock (running only
// while a transmit runs) and the end, by the hub's codes or by CANCEL.
// Message thread only. Destroyed with the editor, it ends a transfer still
// running, so nothing is left sending or waiting behind a closed editor.
class GroupTransferControl : private juce::Timer,
                             private qelbutListener
{
public:
    static constexpr int kTickMilliseconds = 100;

    enum class StartResult { started, busy, noOutput, unknownMode };

    // The box covers `editor`, the component it is added to.
    GroupTransferControl (MidiCntrState& hub, juce::Component& editor);
    ~GroupTransferControl() override;

    // GroupTransferMode 0, 7, 8, 9 (receive; group for mode 0) or 100, 107,
    // 108 (transmit; the destination group for mode 100). A transmit needs an
    // open output; a receive waits for the synthesizer without limit.
    StartResult start (int mode, int group);
    // Ends the transfer and removes the box. Harmless when none runs.
    void end();

    // The hub's codes for a transfer: progress (0x44...) moves the box,
    // bulkReceiveDone ends the transfer. Returns whether the code was one of them.
    bool handleMessageCode (MessageCode::Word code);

    bool isActive() const;
    ProgBar* getProgressBox() const { return box.get(); }
    bool isClockRunning() const { return isTimerRunning(); }
    int getClockInterval() const { return getTimerInterval(); }

private:
    void timerCallback() override;
    void qelButtonClicked (QelBut* button, int buttonId) override;
    void showBox();

    MidiCntrState& hub;
    juce::Component& editor;
    std::unique_ptr<ProgBar> box;
    // Had the keys before the box took them; gets them back afterwards.
    juce::Component::SafePointer<juce::Component> focusBefore;
};
