// The about page that opens with a processor's first editor is made before
// the host puts the editor on screen: it gets the keys once it is shown,
// and Escape typed on the display's keyboard closes it.

#include "FakeKeyboard.h"
#include "NeedsDisplay.h"

#include "ui/EditorFrameFixture.h"
#include "ui/frame/AboutPanel.h"

TEST_F (EditorFrameTest, TheFirstAboutPageHasTheKeysOnceTheEditorIsShown)
{
    SKIP_WITHOUT_DISPLAY();
    FakeKeyboard keyboard;
    ASSERT_TRUE (keyboard.isOpen());
    silenceSynth();

    openEditor();
    auto* about = frame().windowAs<AboutPanel> (FrameWindow::about);
    ASSERT_NE (about, nullptr);
    about->stopDisplayTime();   // it stays until Escape
    EXPECT_FALSE (about->hasKeyboardFocus (false));

    showOnDesktop();
    ASSERT_TRUE (pumpMessagesUntil ([&] { return about->hasKeyboardFocus (false); }, 5000));

    ASSERT_TRUE (keyboard.press ("Escape"));
    ASSERT_TRUE (keyboard.release ("Escape"));
    EXPECT_TRUE (pumpMessagesUntil ([&] { return ! frame().isOpen (FrameWindow::about); }, 5000));
}
