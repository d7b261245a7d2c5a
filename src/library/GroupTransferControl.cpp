#include "library/GroupTransferControl.h"

#include "synth/MidiCntrState.h"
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
} // namespace

GroupTransferControl::GroupTransferControl (MidiCntrState& h, juce::Component& e) : hub (h), editor (e)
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
    if (isActive())
        return StartResult::busy;

    if (isTransmitMode (mode))
    {
        if (! hub.startGroupTransmit (mode, group))
            return hub.getPorts().isOutputOpen() ? StartResult::unknownMode : StartResult::noOutput;
        showBox();
        startTimer (kTickMilliseconds);
        return StartResult::started;
    }

    if (! isReceiveMode (mode) || (mode == GroupTransferState::kReceiveOne && ! juce::isPositiveAndBelow (group, kNumGroups)))
        return StartResult::unknownMode;

    // The box first: the synthesizer's first answer may come back at once.
    showBox();
    hub.startGroupReceive (mode, group);
    return StartResult::started;
}

void GroupTransferControl::showBox()
{
    focusBefore = juce::Component::getCurrentlyFocusedComponent();
    box = std::make_unique<ProgBar> (editor.getWidth(), editor.getHeight());
    box->setAlwaysOnTop (true);
    editor.addAndMakeVisible (*box);
    PageFit::coverParent (*box, ProgBar::kDesignSize);
    box->getCancelButton().addListener (this);
    // Nothing else of the editor takes clicks or keys while the box is up.
    box->enterModalState (box->isShowing());
}

void GroupTransferControl::end()
{
    stopTimer();
    hub.endGroupTransfer();

    if (box != nullptr)
    {
        box->setVisible (false);
        if (box->isCurrentlyModal (false))
            box->exitModalState (0);
        editor.removeChildComponent (box.get());
        box.reset();
        if (focusBefore != nullptr && focusBefore->isShowing())
            focusBefore->grabKeyboardFocus();
    }
}

bool GroupTransferControl::handleMessageCode (MessageCode::Word code)
{
    if (code == MessageCode::bulkReceiveDone)
    {
        end();
        return true;
    }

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
    if (! hub.transmitNextProgram())
        stopTimer();
}

void GroupTransferControl::qelButtonClicked (QelBut*, int buttonId)
{
    if (buttonId == ProgBar::kCancelId)
        end();
}
