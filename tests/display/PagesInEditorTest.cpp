// The pages and menus in the real editor window, written as sheets for a
// person to look at: the MIDI setup page with the global page open, the
// program search over the front panel, and the EDIT menu open under its
// button.

#include "FakeKeyboard.h"
#include "NeedsDisplay.h"
#include "WindowClick.h"

#include "ui/EditorFrameFixture.h"
#include "ui/SheetOutput.h"
#include "ui/frame/FrameMenus.h"
#include "ui/frame/MIDI_Setup.h"
#include "ui/frame/ProgramSearch.h"

namespace
{
class PagesInEditor : public EditorFrameTest
{
protected:
    void SetUp() override
    {
        SKIP_WITHOUT_DISPLAY();
        skipAboutPage();
        openEditor (1000, 644);
        showOnDesktop();
        settleLayout();
        // the synthesizer's global dump answers the editor's request
        pumpMessagesUntil ([this] { return frame().getKeyboardBar().getStatusText().contains ("ON-LINE"); }, 3000);
    }

    juce::Image snapshot (float scale = 1.0f) { return editor->createComponentSnapshot (editor->getLocalBounds(), true, scale); }

    // The editor with every window of the desktop that lies over it (open menus).
    juce::Image screenOverEditor()
    {
        auto image = snapshot();
        juce::Graphics g (image);
        auto& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* window = desktop.getComponent (i); window != editor.get() && window->isVisible())
            {
                const auto at = window->getScreenPosition() - editor->getScreenPosition();
                g.drawImageAt (window->createComponentSnapshot (window->getLocalBounds(), true, 1.0f), at.x, at.y);
            }
        return image;
    }

    void writeSheet (const juce::Image& image, const char* name)
    {
        EXPECT_TRUE (writePng (image, sheetsFolder().getChildFile (name)));
    }
};

int openMenus()
{
    return juce::ModalComponentManager::getInstance()->getNumModalComponents();
}
} // namespace

TEST_F (PagesInEditor, MidiSetupPageWithTheGlobalPageOpen)
{
    frame().toggleMidiSettings();
    auto* page = frame().windowAs<MIDI_Setup> (FrameWindow::midiSetup);
    ASSERT_NE (page, nullptr);
    page->toggleGlobals();
    ASSERT_TRUE (pumpMessagesUntil ([page] { return page->getStatusText().contains ("ON-LINE"); }, 3000));
    pumpMessagesFor (50);
    writeSheet (snapshot(), "midi_setup_globals.png");
    writeSheet (snapshot (2.0f), "midi_setup_globals_2x.png");
    page->toggleGlobals();
    writeSheet (snapshot(), "midi_setup.png");
}

TEST_F (PagesInEditor, ProgramSearchOverTheFrontPanel)
{
    frame().openProgramSearch();
    auto* search = frame().windowAs<ContainerClass> (FrameWindow::programSearch);
    ASSERT_NE (search, nullptr);
    EXPECT_TRUE (pumpMessagesUntil ([search] { return search->hasKeyboardFocus (false); }, 3000));
    for (const int key : { 'B', 'A' })
        search->keyPressed (juce::KeyPress (key, juce::ModifierKeys::altModifier, 0));
    search->keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    pumpMessagesFor (50);
    writeSheet (snapshot(), "program_search.png");

    // Escape closes it and the keys go back to the key strip
    search->keyPressed (juce::KeyPress (juce::KeyPress::escapeKey));
    pumpPendingMessages();
    EXPECT_FALSE (frame().isOpen (FrameWindow::programSearch));
    auto& strip = frame().getKeyboardBar().getKeyStrip();
    EXPECT_TRUE (pumpMessagesUntil ([&strip] { return strip.hasKeyboardFocus (false); }, 3000));
}

TEST_F (PagesInEditor, EditMenuOpenUnderItsButton)
{
    FrameMenus::copyProgram (frame().menuContext());
    pumpPendingMessages();
    frame().runCommand (73);   // EDIT
    ASSERT_TRUE (pumpMessagesUntil ([] { return openMenus() == 1; }, 3000));
    pumpMessagesFor (300);     // the menu fades in
    writeSheet (screenOverEditor(), "edit_menu.png");
    juce::PopupMenu::dismissAllActiveMenus();
    EXPECT_TRUE (pumpMessagesUntil ([] { return openMenus() == 0; }, 3000));
}

TEST_F (PagesInEditor, EscapeTypedClosesTheMidiSetupPageAfterAClickOnIt)
{
    FakeKeyboard keyboard;
    ASSERT_TRUE (keyboard.isOpen());
    auto& strip = frame().getKeyboardBar().getKeyStrip();
    ASSERT_TRUE (pumpMessagesUntil ([&strip] { strip.grabKeyboardFocus(); return strip.hasKeyboardFocus (false); }, 3000));

    keyboard.press ("F7");
    keyboard.release ("F7");
    ASSERT_TRUE (pumpMessagesUntil ([this] { return frame().isOpen (FrameWindow::midiSetup); }, 3000));
    auto* page = frame().windowAs<MIDI_Setup> (FrameWindow::midiSetup);
    // a real click on the computer-key option, through the window
    clickThroughWindow (*editor, page->getComputerKeysBox(), juce::Point<int> (8, 8));
    EXPECT_TRUE (page->getComputerKeysBox().isChecked());
    EXPECT_TRUE (strip.hasKeyboardFocus (false));

    keyboard.press ("Escape");
    keyboard.release ("Escape");
    EXPECT_TRUE (pumpMessagesUntil ([this] { return ! frame().isOpen (FrameWindow::midiSetup); }, 3000));
    EXPECT_EQ (frame().getWindowId(), 0);
}
