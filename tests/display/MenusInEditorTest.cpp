// The menus in the editor's real window at its smallest, default and widest
// sizes: every one lies wholly inside the editor (the long ones take columns
// there), each tool-bar menu opens under its own button, and each is written
// as a sheet for a person to look at.

#include "NeedsDisplay.h"

#include "support/MessagePump.h"
#include "ui/EditorFrameFixture.h"
#include "ui/EditorSizes.h"
#include "ui/SheetOutput.h"
#include "ui/WidgetTestSupport.h"
#include "library/BankComp.h"
#include "library/WriteSnd.h"
#include "ui/frame/FrameCommands.h"
#include "ui/frame/MIDI_Setup.h"

namespace
{
int openMenus()
{
    return juce::ModalComponentManager::getInstance()->getNumModalComponents();
}

class MenusInEditor : public EditorFrameTest
{
protected:
    void openAt (const EditorDimensions& size)
    {
        editor.reset();
        skipAboutPage();
        silenceSynth();
        openEditor();
        editor->setSize (size.width, size.height);
        showOnDesktop();
        settleLayout();
    }

    // The open menu: a window of the framework's inside the editor.
    juce::Component* openMenu()
    {
        for (auto* child : editor->getChildren())
            if (child->getName() == "menu" && child->isVisible())
                return child;
        return nullptr;
    }

    void closeMenu()
    {
        juce::PopupMenu::dismissAllActiveMenus();
        EXPECT_TRUE (pumpMessagesUntil ([] { return openMenus() == 0; }, 3000));
    }
};

struct MenuRow
{
    const char* name;
    // Opens the menu; returns the component it belongs to (tool-bar menus: their button).
    std::function<juce::Component* (MainComp&)> open;
    bool underItsButton;
};

juce::Component* toolBarMenu (MainComp& frame, int commandId)
{
    frame.runCommand (commandId);
    return frame.getToolBar().findButton (commandId);
}

// A press on a clickable label opens its menu.
juce::Component* pressLabel (QelLabel& label)
{
    label.mouseDown (mouseAt (label, 10, 8));
    return &label;
}

const MenuRow kMenus[] = {
    { "file", [] (MainComp& f) { return toolBarMenu (f, ToolbarCommand::file); }, true },
    { "edit", [] (MainComp& f) { return toolBarMenu (f, ToolbarCommand::edit); }, true },
    { "param", [] (MainComp& f) { return toolBarMenu (f, ToolbarCommand::param); }, true },
    { "send", [] (MainComp& f) { return toolBarMenu (f, ToolbarCommand::send); }, true },
    { "model", [] (MainComp& f) { return toolBarMenu (f, ToolbarCommand::model); }, true },
    { "channel", [] (MainComp& f) { return pressLabel (f.getToolBar().getChannelLabel()); }, false },
    { "category",
      [] (MainComp& f) -> juce::Component* {
          f.toggleWriteWindow();
          auto* writer = f.windowAs<WriteSnd> (FrameWindow::writeWindow);
          if (writer == nullptr)
              return nullptr;
          writer->chooseCategory();   // the longest menu: 26 categories
          return &writer->getDisplay();
      },
      false },
    { "group_transfer",
      [] (MainComp& f) -> juce::Component* {
          f.toggleBanksPanel();
          auto* view = f.getBankView();
          clickAt (view->getMidiButton(), 10, 9);
          return &view->getMidiButton();
      },
      false },
    { "sysex_size",
      [] (MainComp& f) -> juce::Component* {
          f.toggleMidiSettings();
          auto* page = f.windowAs<MIDI_Setup> (FrameWindow::midiSetup);
          return page != nullptr ? pressLabel (page->getSysexSizeLabel()) : nullptr;
      },
      false },
};
} // namespace

TEST_F (MenusInEditor, EveryMenuLiesInsideTheEditorAtEverySize)
{
    SKIP_WITHOUT_DISPLAY();
    for (const auto& size : kEditorSizes)
        for (const auto& row : kMenus)
        {
            const auto name = juce::String (row.name) + "_" + size.name();
            SCOPED_TRACE (name);
            openAt (size);
            auto* owner = row.open (frame());
            ASSERT_NE (owner, nullptr);
            ASSERT_TRUE (pumpMessagesUntil ([this] { return openMenu() != nullptr; }, 3000));
            pumpMessagesFor (250);   // the menu fades in
            auto* menu = openMenu();
            ASSERT_NE (menu, nullptr);

            EXPECT_TRUE (editor->getLocalBounds().contains (menu->getBounds())) << menu->getBounds().toString();
            if (row.underItsButton)
            {
                const auto button = editor->getLocalArea (owner, owner->getLocalBounds());
                // at the button's left edge, or moved left as little as keeps it whole
                const bool atButton = std::abs (menu->getX() - button.getX()) <= 4;
                const bool movedIn = menu->getX() < button.getX() && menu->getRight() >= editor->getWidth() - 12;
                EXPECT_TRUE (atButton || movedIn) << "under its own button: " << menu->getX() << " for " << button.getX();
                EXPECT_GE (menu->getY(), button.getBottom() - 1);
            }
            EXPECT_TRUE (writePng (editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f),
                                   sheetsFolder().getChildFile ("menu_" + name + ".png")));
            closeMenu();
        }
}
