#include "ui/frame/MainComp.h"

#include "library/BankComp.h"
#include "library/GroupTransferControl.h"
#include "plugin/KorvexAudioProcessor.h"
#include "ui/frame/AppBar.h"
#include "ui/frame/EditBar.h"
#include "ui/frame/EditorPanel.h"
#include "ui/frame/MIDI_Setup.h"
#include "ui/frame/MessageCodeWords.h"
#include "ui/keyboard/KeyBrd.h"

#include <algorithm>

// The one road from the core to the screen: the hub posts message codes from
// any thread; the frame drains them here, on the message thread, in order.

struct MainComp::StatusRow
{
    int group;   // the status code >> 20; 0x52n codes by their full value
    void (MainComp::*handle) (MessageCode::Word);
};

const MainComp::StatusRow MainComp::statusRows[] = {
    { 0x400, &MainComp::onEditBufferLoaded },
    { 0x410, &MainComp::onSynthOnline },
    { 0x420, &MainComp::onGlobalsRequested },
    { 0x430, &MainComp::onBulkReceiveDone },
    { 0x440, &MainComp::onBulkProgramReceived },
    { 0x460, &MainComp::onProgramStored },
    { 0x470, &MainComp::onLocationChanged },
    { 0x480, &MainComp::onMidiChannelChanged },
    { 0x500, &MainComp::onHostProgramSelected },
    { 0x521, &MainComp::onVelocityChanged },
    { 0x522, &MainComp::onOctaveChanged },
    { 0x523, &MainComp::onProgramSearchRequested },
};

void MainComp::stateChanged()
{
    // Any thread: only schedules the drain.
    triggerAsyncUpdate();
}

void MainComp::handleAsyncUpdate()
{
    // Codes posted meanwhile stay queued; their posting schedules the next drain.
    const auto codes = hub.getMessageCodeQueue().drain();

    // Each full refresh reads the edit buffer as it is now, so of several in
    // one batch only the last is needed: a burst of loads (a group dump, a
    // string of state reads) costs one refresh, not one each.
    const auto lastRefresh = std::find (codes.rbegin(), codes.rend(), MessageCode::editBufferLoaded);
    const auto* last = lastRefresh != codes.rend() ? &*lastRefresh : nullptr;
    for (const auto& code : codes)
        if (code != MessageCode::editBufferLoaded || &code == last)
            handleCode (code);
}

void MainComp::handleCode (MessageCode::Word code)
{
    const auto word = MessageCodeWords::read (code);
    switch (word.kind)
    {
        case MessageCodeWords::Kind::midiEvent:
            handleMidiEvent (code);
            break;
        case MessageCodeWords::Kind::parameter:
            if (word.id < 100)
            {
                panelHost->getSurface().showParameterValue (word.id, word.value);
                if (auto* preview = openBankPreview())
                    preview->showParameterValue (word.id, word.value);
            }
            break;
        case MessageCodeWords::Kind::status:
            handleStatusCode (code);
            break;
        case MessageCodeWords::Kind::ignored:
            break;
    }
}

void MainComp::handleStatusCode (MessageCode::Word code)
{
    const int full = (int) (code >> 20);
    for (const int group : { full, full & ~0xF })
        for (const auto& row : statusRows)
            if (row.group == group)
                return (this->*row.handle) (code);
}

void MainComp::handleMidiEvent (MessageCode::Word code)
{
    // The keyboard bar's wheels show the value without sending it; the pitch
    // wheel weighs the channel and the whole bend against a bend of its own.
    const auto wheel = MessageCodeWords::wheelShown (code);
    if (wheel.wheel == MessageCodeWords::Wheel::pitch)
        keyboardBar->getPitchWheel().showReceived (wheel.received, wheel.channel);
    else if (wheel.wheel == MessageCodeWords::Wheel::modulation)
        keyboardBar->getModWheel().showReceived (wheel.received, wheel.channel);
}

void MainComp::refreshViews()
{
    refreshMainViews();
    if (auto* preview = openBankPreview())
        preview->refreshAllControls();
}

void MainComp::refreshMainViews()
{
    panelHost->getSurface().refreshAllControls();
    programBar->getEnvelopePanel().refreshFromProgram();
    programBar->updateDisplay();
}

// ---- status handlers ------------------------------------------------------------

void MainComp::onEditBufferLoaded (MessageCode::Word)
{
    refreshViews();
}

void MainComp::onLocationChanged (MessageCode::Word)
{
    // The digits read the location when they paint; the panel host is
    // buffered, so they repaint only when asked.
    panelHost->getSurface().getProgramDisplay().repaint();
    if (auto* preview = openBankPreview())
        preview->getProgramDisplay().repaint();
    programBar->updateDisplay();
}

void MainComp::showLinkText (const juce::String& text)
{
    keyboardBar->setStatusText (text);
    if (auto* page = windowAs<MIDI_Setup> (FrameWindow::midiSetup))
        page->setStatusText (text);
}

void MainComp::onSynthOnline (MessageCode::Word)
{
    showLinkText ("SEQUENTIAL:  PROPHET~5/10 ON-LINE");
    // A global dump came in: an open global page shows its values.
    if (auto* page = windowAs<MIDI_Setup> (FrameWindow::midiSetup))
        page->globalsChanged();
}

void MainComp::onGlobalsRequested (MessageCode::Word)
{
    showLinkText ("OFF-LINE");
}

void MainComp::onMidiChannelChanged (MessageCode::Word)
{
    toolBar->showChannel (hub.getMidiChannel());
}

void MainComp::onProgramSearchRequested (MessageCode::Word)
{
    openProgramSearch();
}

// The handlers below serve screens that plug in later; until their
// component exists they do nothing beyond what the hub itself needs.

void MainComp::onBulkReceiveDone (MessageCode::Word)
{
    endGroupTransfer();
}

void MainComp::onBulkProgramReceived (MessageCode::Word code)
{
    // Moves the progress box of a running transfer; without one, nothing.
    groupTransfer->handleMessageCode (code);
}

void MainComp::onProgramStored (MessageCode::Word)
{
    // The bank view's grid rebuilds its cells, open or not.
    if (auto* view = getBankView())
        view->refreshGrid();
}

void MainComp::onVelocityChanged (MessageCode::Word)
{
    keyboardBar->getVelocitySelector().setVelocity (hub.getSettingsByte (SettingsBlock::kVelocity));
}

void MainComp::onOctaveChanged (MessageCode::Word)
{
    keyboardBar->getOctaveSelector().setBaseNote ((juce::int8) hub.getSettingsByte (SettingsBlock::kBaseNote));
}

void MainComp::timerCallback()
{
    // The transmit clock of a group transfer runs in GroupTransferControl.
    stopTimer();
}
