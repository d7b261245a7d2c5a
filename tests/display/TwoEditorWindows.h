#pragma once

#include "WindowClick.h"

#include "support/SynthRig.h"
#include "ui/frame/KorvexAudioProcessorEditor.h"

#include <memory>

// Editors of two instances of the plug-in, each in its own window on the
// display.

// A later editor (no about page) at its smallest size in a window at (x, y):
// two fit side by side, so that a click lands where it is aimed.
inline std::unique_ptr<KorvexAudioProcessorEditor> showEditor (ProcessorRig& rig, int x, int y)
{
    rig.hub.getFrameState().firstOpeningDone = true;
    std::unique_ptr<KorvexAudioProcessorEditor> editor (static_cast<KorvexAudioProcessorEditor*> (rig.processor.createEditor()));
    editor->setBounds (x, y, 454, 298);
    editor->addToDesktop (0);
    editor->setVisible (true);
    return editor;
}
