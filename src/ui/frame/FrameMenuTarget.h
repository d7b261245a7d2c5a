#pragma once

#include "synth/ProgramRecord.h"

#include <juce_core/juce_core.h>

#include <functional>

// What the frame's menus reach beyond the hub and the clipboard: the file
// dialogs, the pages and windows of the frame, the message box and the bank
// view's grid. The frame implements it; tests record the calls.
class FrameMenuTarget
{
public:
    virtual ~FrameMenuTarget() = default;

    // Asks for a single-program file; onLoaded gets its program, and is not
    // called when the user cancels or the file holds no program.
    virtual void loadProgramFile (std::function<void (const ProgramRecord&)> onLoaded) = 0;
    // Asks where to save the program as a single-program file, named `name`.
    virtual void saveProgramFile (const ProgramRecord& record, const juce::String& name) = 0;

    virtual void toggleAbout (int closeDelayMilliseconds) = 0;
    virtual void openProgramSearch() = 0;
    // Scrolls the front panel to section 1 (poly mode), 2 (oscillators), 3 (mixer) or 4 (filter).
    virtual void showPanelSection (int section) = 0;
    virtual void showMessage (const juce::String& text) = 0;

    // The bank view's grid shows what its slots hold now: repainted, or
    // built again when a whole program changed.
    virtual void bankGridChanged (bool rebuild) = 0;
    // The write window's program display shows category c.
    virtual void setWriteWindowCategory (int category) = 0;
};
