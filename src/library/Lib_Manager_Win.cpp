#include "library/Lib_Manager_Win.h"

#include "library/Plugin_Bank.h"
#include "ui/controls/DesktopDisplay.h"
#include "ui/controls/HeldPress.h"

Lib_Manager_Win::Lib_Manager_Win (KorvexAudioProcessor& processor)
    : juce::DocumentWindow ({}, juce::Colour (0xff000000), 0, false), content (new Lib_Manager_Comp (processor))
{
    setTitleBarHeight (0);
    setContentOwned (content, true);
    content->setWindow (this);
}

Lib_Manager_Win::~Lib_Manager_Win()
{
    endPressesHeldIn (*this);   // while the content and the peer are still there
}

std::unique_ptr<Lib_Manager_Win> Lib_Manager_Win::create (KorvexAudioProcessor& processor,
                                                          winToolListener& closeListener, KeyPlayListener& keyListener)
{
    if (! DesktopDisplay::isAvailable())
        return nullptr;

    auto window = std::make_unique<Lib_Manager_Win> (processor);
    auto& content = window->getContent();
    content.getCloseButton().addListener (&closeListener);
    content.setSize (kWidth, kHeight);
    window->centreWithSize (kWidth, kHeight);
    content.getKeyStrip().addListener (&keyListener);   // after the content: it hears the keys first
    return window;
}

void Lib_Manager_Win::bringForward()
{
    if (! isOnDesktop())
        addToDesktop();   // a top-level window of its own; off the desktop until first opened and while hidden
    setAlwaysOnTop (false);
    setAlwaysOnTop (true);
    setVisible (true);
    toFront (true);
    content->getKeyStrip().grabKeyboardFocus();

    if (content->isPresetBankPageShowing())
    {
        content->showPresetBankPage();
        content->getPresetBankPage()->openSetCurrentDialog();
    }
    else if (content->getLibraryPage() != nullptr)
    {
        content->showLibraryPage();
    }
}

void Lib_Manager_Win::focusGained (FocusChangeType)
{
    content->getKeyTaker().grabKeyboardFocus();
}

void Lib_Manager_Win::visibilityChanged()
{
    juce::DocumentWindow::visibilityChanged();
    if (isVisible())
        return;
    endPressesHeldIn (*this);
    // Input the window system queued for the window before it went (the
    // second press of a quick double click on DONE) finds no window: it would
    // otherwise show the window again, dead, and start a press never ended.
    removeFromDesktop();
}
