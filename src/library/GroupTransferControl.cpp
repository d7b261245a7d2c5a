/*
 * Runs one group transfer for an editor. start checks the mode and asks the hub to begin; it then
 * covers the editor with a progress box and starts the clock. While the transfer runs,
 * handleMessageCode moves the box from the hub's codes, and timerCallback either sends a
 * transmit's next program or watches a receive for a stall. Every way of ending goes through end,
 * which stops the clock, ends the hub's transfer and removes the box: bulkReceiveDone, CANCEL, a
 * stall, and destruction.
 */
#include "library/GroupTransferControl.h"

#include "synth/MidiCntrState.h"
#include "ui/controls/NoOutputText.h"
#include "ui/controls/PageFit.h"
#include "ui/frame/MessageCodeWords.h"

namespace
{
bool isTransmitMode (int mode)
{
    return mode == GroupTransferState::kTransmitOne || mode == GroupTransferState::kTransmitUser
           || mode == GroupTransferState::kTransmitFactory;
}

bool isReceiveMode (int mode)
{
    return mode == GroupTransferState::kReceiveOne || mode == GroupTransferState::kReceiveUser
           || mode == GroupTransferState::kReceiveFactory || mode == GroupTransferState::kReceiveAll;
}

// The message for a receive that ended without an answer.
juce::String stalledText (int received, int total)
{
    return "No answer: " + juce::String (received) + " of " + juce::String (total) + " programs arrived.";
}
} // namespace

GroupTransferControl::GroupTransferControl (MidiCntrState& h, juce::Component& e, ShowMessage show)
    : hub (h), editor (e), showMessage (std::move (show))
{
}

GroupTransferControl::~GroupTransferControl()
{
    end();
}

bool GroupTransferControl::isActive() const
{
    return hub.getGroupTransfer().active.load();
}

GroupTransferControl::StartResult GroupTransferControl::start (int mode, int group)
{
    // The hub's active flag refuses a second transfer while one runs.
    if (isActive())
        return StartResult::busy;

    const bool transmit = isTransmitMode (mode);
    // A mode that is neither transmit nor receive is unknown. Receive-one also needs a group in 0
    // .. kNumGroups - 1, and the other modes pass the group on unchecked.
    if (! transmit && (! isReceiveMode (mode) || (mode == GroupTransferState::kReceiveOne && ! juce::isPositiveAndBelow (group, kNumGroups))))
        return StartResult::unknownMode;

    const bool started = transmit ? hub.startGroupTransmit (mode, group) : hub.startGroupReceive (mode, group);
    if (! started)
    {
        // If the output is open, the hub refused for some other reason, and that is reported as an
        // unknown mode. Only a closed output is told to the user.
        if (hub.getPorts().isOutputOpen())
            return StartResult::unknownMode;
        // Nothing could be asked for or sent: a box would wait for ever.
        tell (noOutputText (transmit ? NoOutputRefusal::groupsNotSent : NoOutputRefusal::nothingReceived));
        return StartResult::noOutput;
    }

    // The hub's answers reach the box as codes on this thread, after this.
    showBox();
    // The clock starts only after the hub has started, so its first tick finds the transfer
    // active.
    startTimer (kTickMilliseconds);
    return StartResult::started;
}

void GroupTransferControl::showBox()
{
    box = std::make_unique<ProgBar> (editor.getWidth(), editor.getHeight());
    editor.addAndMakeVisible (*box);
    PageFit::coverParent (*box, ProgBar::kDesignSize);
    box->getCancelButton().addListener (this);
}

void GroupTransferControl::end()
{
    // The clock is stopped first, so no tick sends or checks for a stall on a transfer that is
    // being ended.
    stopTimer();
    hub.endGroupTransfer();

    if (box != nullptr)
    {
        box->setVisible (false);
        editor.removeChildComponent (box.get());
        // Once the box is null, handleMessageCode ignores late progress codes.
        box.reset();
    }
}

bool GroupTransferControl::handleMessageCode (MessageCode::Word code)
{
    if (code == MessageCode::bulkReceiveDone)
    {
        end();
        return true;
    }

    // Progress codes are recognised by their top byte alone. The lower bytes carry what
    // MessageCodeWords::progressOf reads.
    if ((code & 0xFF000000u) == MessageCode::kBulkProgramReceivedBase)
    {
        // Late codes of a cancelled transfer find no box and change nothing.
        if (box != nullptr)
        {
            const auto progress = MessageCodeWords::progressOf (code);
            box->setProgress (progress.value, progress.text);
        }
        return true;
    }
    return false;
}

void GroupTransferControl::timerCallback()
{
    if (! isActive())
    {
        // The transfer already ended some other way, so the clock only stops.
        stopTimer();
        return;
    }

    if (hub.getGroupTransfer().receiving.load())
    {
        if (hub.receiveHasStalled())
        {
            // The counts are read before end(), which ends the hub's transfer. The message is sent
            // only after the box has gone.
            const int received = hub.programsReceived();
            const int total = hub.transferLength();
            end();
            tell (stalledText (received, total));
        }
        return;
    }

    // A transmit sends one program per tick. False means nothing more goes out: the clock stops,
    // but the transfer is not ended here.
    if (! hub.transmitNextProgram())
        stopTimer();
}

void GroupTransferControl::tell (const juce::String& text) const
{
    // Without a ShowMessage callback, the text is dropped.
    if (showMessage)
        showMessage (text);
}

void GroupTransferControl::qelButtonClicked (QelBut*, int buttonId)
{
    if (buttonId == ProgBar::kCancelId)
        end();
}
