/*
 * Gives the editor's opening size from the stored settings width and height, passed through
 * EditorSize together with the frame's user-area size.
 */
#include "synth/MidiCntrState.h"

int MidiCntrState::getEditorWidth() const
{
    return EditorSize::openingWidth (getSettingsInt32 (SettingsBlock::kEditorWidth), frameState.userAreaWidth);
}

int MidiCntrState::getEditorHeight() const
{
    return EditorSize::openingHeight (getSettingsInt32 (SettingsBlock::kEditorHeight), frameState.userAreaHeight);
}
