#pragma once

#include "library/BankComp.h"
#include "library/BankViewActions.h"
#include "library/GroupTransferControl.h"
#include "plugin/KorvexAudioProcessor.h"
#include "ui/frame/FileMan.h"

// The bank view as the editor hangs it, in an editor of 1100 x 600, with the
// group transfers and the actions on its codes.
struct EditorBankView
{
    explicit EditorBankView (KorvexAudioProcessor& processor)
        : view (processor), transfer (processor.getHub(), editor), actions (processor.getHub(), view, transfer, files, {})
    {
        editor.setSize (1100, 600);
        editor.addChildComponent (view);
        view.layoutForSize (1100, 400);
    }

    juce::Component editor;
    BankComp view;
    FileMan files;
    GroupTransferControl transfer;
    BankViewActions actions;
};
