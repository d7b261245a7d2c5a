#pragma once

#include "synth/MessageCode.h"
#include "ui/controls/ListenerInterfaces.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class BankComp;
class FileMan;
class GroupTransferControl;
class MidiCntrState;

// What the editor does with the bank view's reports and its grid's clicks:
// picks programs, switches groups, toggles "Use Loaded Data", opens the
// PRESETS, FILE and MIDI menus and carries out their choices. The grid's
// right clicks on a row (menus on one program) are for other listeners of
// the grid; a selection made by that same click is handled here.
class BankViewActions : private GridListener,
                        private juce::ChangeListener
{
public:
    using ShowMessage = std::function<void (const juce::String& text)>;

    BankViewActions (MidiCntrState& hub, BankComp& view, GroupTransferControl& transfer, FileMan& files,
                     ShowMessage showMessage);
    ~BankViewActions() override;

    // The view's BankViewCode.
    void actOnCode (int code);
    // A notification of the view's grid.
    void gridCellSelected (QelGrid* grid) override;

    // The menus' choices (0: dismissed, nothing happens).
    void presetsChosen (int id);
    void fileChosen (int id);
    void transferChosen (int id);
    // Starts a group transfer (refused with a message without an open output).
    void startTransfer (int mode, int group);

    // The hub's codes that concern the view: programStored rebuilds the grid
    // (open or not); transfer progress and end go to the transfer. Returns
    // whether the code was one of them.
    bool handleMessageCode (MessageCode::Word code);

private:
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void selectGroup();
    void showMenu (juce::PopupMenu menu, juce::Component& button, void (BankViewActions::*chosen) (int));

    MidiCntrState& hub;
    BankComp& view;
    GroupTransferControl& transfer;
    FileMan& files;
    ShowMessage showMessage;

    JUCE_DECLARE_WEAK_REFERENCEABLE (BankViewActions)
};
