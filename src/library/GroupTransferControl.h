#pragma once

#include "library/ProgBar.h"
#include "synth/MessageCode.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

class MidiCntrState;

// A group transfer as the editor runs it: the progress box over the editor,
// the hub's receive or transmit, the 100 ms clock (running only while a
// transfer runs: it sends a transmit's programs and watches a receive for a
// synthesizer that stopped answering) and the end, by the hub's codes, by
// CANCEL or by a receive left without an answer. Message thread only.
// Destroyed with the editor, it ends a transfer still running, so nothing is
// left sending or waiting behind a closed editor.
//
// The box blocks only the editor it covers (EditorVeil): other editors
// (other instances of the plug-in in the same host) stay free.
class GroupTransferControl : private juce::Timer,
                             private qelbutListener
{
public:
    static constexpr int kTickMilliseconds = 100;

    enum class StartResult { started, busy, noOutput, unknownMode };
    using ShowMessage = std::function<void (const juce::String& text)>;

    // The box covers `editor`, the component it is added to; messages to the
    // user go to showMessage.
    GroupTransferControl (MidiCntrState& hub, juce::Component& editor, ShowMessage showMessage = {});
    ~GroupTransferControl() override;

    // GroupTransferMode 0, 7, 8, 9 (receive; group for mode 0) or 100, 107,
    // 108 (transmit; the destination group for mode 100). Both need an open
    // output: without one the user is told and nothing starts.
    StartResult start (int mode, int group);
    // Ends the transfer and removes the box. Harmless when none runs.
    void end();

    // The hub's codes for a transfer: progress (0x44...) moves the box,
    // bulkReceiveDone ends the transfer. Returns whether the code was one of them.
    bool handleMessageCode (MessageCode::Word code);

    // One tick of the clock: the next program of a transmit goes out; a
    // receive whose answer is overdue ends with a message saying how many
    // programs arrived. (Tests drive the clock by hand.)
    void timerCallback() override;

    bool isActive() const;
    ProgBar* getProgressBox() const { return box.get(); }
    bool isClockRunning() const { return isTimerRunning(); }
    int getClockInterval() const { return getTimerInterval(); }

private:
    void qelButtonClicked (QelBut* button, int buttonId) override;
    void showBox();
    void tell (const juce::String& text) const;

    MidiCntrState& hub;
    juce::Component& editor;
    ShowMessage showMessage;
    std::unique_ptr<ProgBar> box;
};
