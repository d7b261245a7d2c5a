// The editor at its smallest size and the Preset Manager beside it, as the
// display shows them, for a person to look at: the window open, then gone by
// DONE with the editor's first click (MIDI) answered.

#include "PresetManagerBesideTheEditor.h"
#include "ui/SheetOutput.h"

namespace
{
// The display's pixels of the area given, as X shows them, into a PNG.
bool writeScreen (juce::Rectangle<int> area, const juce::String& name)
{
    const auto file = sheetsFolder().getChildFile (name);
    file.deleteFile();
    juce::ChildProcess grab;
    const auto crop = juce::String (area.getWidth()) + "x" + juce::String (area.getHeight()) + "+" + juce::String (area.getX())
                      + "+" + juce::String (area.getY());
    if (! grab.start (juce::StringArray { "import", "-window", "root", "-crop", crop, "+repage", file.getFullPathName() }))
        return false;
    return grab.waitForProcessToFinish (20000) && grab.getExitCode() == 0 && file.existsAsFile();
}
} // namespace

TEST_F (PresetManagerBesideTheEditor, ScreenSheetsBeforeAndAfterDone)
{
    openPresetManager (true);
    pumpMessagesFor (300);
    const auto both = editor->getScreenBounds().getUnion (window()->getScreenBounds()).expanded (10);
    EXPECT_TRUE (writeScreen (both, "screen-preset-manager-beside-smallest-editor.png"));

    moveTo (done (true));
    ASSERT_TRUE (mouse.press() && mouse.release());
    ASSERT_TRUE (isWindowGone());
    ASSERT_TRUE (midiButtonClickActs());
    pumpMessagesFor (300);
    EXPECT_TRUE (writeScreen (both, "screen-smallest-editor-after-done-and-midi.png"));
}
