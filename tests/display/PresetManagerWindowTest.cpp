#include "NeedsDisplay.h"

#include "library/LibClass.h"
#include "library/Lib_Manager_Win.h"
#include "library/LibraryFile.h"
#include "library/Plugin_Bank.h"
#include "plugin/KorvexAudioProcessor.h"
#include "resources/Fonts.h"
#include "storage/SettingsPaths.h"
#include "support/FactorySlots.h"
#include "support/MessagePump.h"
#include "ui/SheetOutput.h"
#include "ui/WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Stands in for the editor's frame: it hides the window on the close
// command and hears the keys after the window's content.
struct Frame : winToolListener, KeyPlayListener
{
    void windowToolCommand (WinMovCan*, int code) override
    {
        commands.push_back (code);
        if (code == 122 && window != nullptr)
            window->setVisible (false);
    }
    bool keyPlayKeyPressed (int windowId, int keyCode, bool, bool, bool, bool) override
    {
        keys.emplace_back (windowId, keyCode);
        return false;
    }
    void keyPlayMouseDown (int, int) override {}
    void keyPlayMouseUp (int, int) override {}
    void keyPlayMouseDrag (int, int) override {}

    juce::Component* window = nullptr;
    std::vector<int> commands;
    std::vector<std::pair<int, int>> keys;
};

struct WindowRig
{
    WindowRig()
    {
        window = Lib_Manager_Win::create (processor, frame, frame);
        if (window != nullptr)
        {
            frame.window = window.get();
            window->bringForward();
            pumpMessagesFor (100);
        }
    }

    Lib_Manager_Comp& content() { return window->getContent(); }

    void writeSheet (const char* name)
    {
        auto& c = content();
        c.repaint();
        EXPECT_TRUE (writePng (c.createComponentSnapshot (c.getLocalBounds(), true, 1.0f), sheetsFolder().getChildFile (name)));
    }

    EmbeddedFonts fonts;
    KorvexAudioProcessor processor;
    Frame frame;
    std::unique_ptr<Lib_Manager_Win> window;
};

// The built-in programs, each in a category of its own choosing.
void writeDefaultLibrary (int records)
{
    ProgramRecordBlock block;
    for (int n = 0; n < records; ++n)
    {
        auto r = factorySlot (n / 40, n % 40);
        r[93] = (juce::uint8) ((n * 7) % 20);
        block.append (r.data(), r.size());
    }
    ASSERT_TRUE (LibraryFile::write (defaultLibraryFilePath(), block).wasOk());
}
} // namespace

TEST (PresetManagerWindow, OpensOnThePresetBankPage)
{
    SKIP_WITHOUT_DISPLAY();
    WindowRig r;
    ASSERT_NE (r.window, nullptr);
    EXPECT_TRUE (r.window->isOnDesktop());
    EXPECT_TRUE (r.window->isVisible());
    EXPECT_EQ (r.window->getWidth(), 1000);
    EXPECT_EQ (r.window->getHeight(), 620);

    auto& c = r.content();
    EXPECT_EQ (c.getWindowId(), 111);
    EXPECT_EQ (c.getTitle(), "PRESET BANK");
    ASSERT_NE (c.getPresetBankPage(), nullptr);
    EXPECT_EQ (c.getLibraryPage(), nullptr);
    EXPECT_EQ (c.getPresetBankPage()->getBounds(), juce::Rectangle<int> (0, 50, 1000, 528));
    EXPECT_EQ (c.getCloseButton().getBounds(), juce::Rectangle<int> (980, 6, 18, 22));
    EXPECT_EQ (c.getTab (1).getBounds(), juce::Rectangle<int> (130, 22, 100, 34));
    // Every opening on this page offers SET CURRENT at once.
    ASSERT_NE (c.getPresetBankPage()->getSetCurrentBox(), nullptr);
    EXPECT_TRUE (c.getPresetBankPage()->getSetCurrentBox()->isVisible());
    r.writeSheet ("preset_manager_set_current.png");
}

// Other instances write the default library too: each showing of the LIBRARY
// page, by its tab or by opening the window on it, shows the file as it is then.
TEST (PresetManagerWindow, TheLibraryPageShowsTheDefaultLibraryAsItIsEachTimeItShows)
{
    SKIP_WITHOUT_DISPLAY();
    writeDefaultLibrary (3);
    WindowRig r;
    auto& c = r.content();
    c.getTab (1).click();
    ASSERT_NE (c.getLibraryPage(), nullptr);
    EXPECT_EQ (c.getWindowId(), 110);
    EXPECT_EQ (c.getTitle(), "LIBRARY");
    auto& model = c.getLibraryPage()->getList().getModel();
    EXPECT_EQ (model.size(), 3);
    EXPECT_FALSE (c.getPresetBankPage()->isVisible());

    // The window hidden and opened again on the LIBRARY page.
    writeDefaultLibrary (5);
    r.frame.windowToolCommand (&c.getCloseButton(), 122);
    r.window->bringForward();
    EXPECT_EQ (model.size(), 5);
    EXPECT_EQ (c.getWindowId(), 110);

    // The other tab, then LIBRARY again.
    c.getTab (0).click();
    writeDefaultLibrary (4);
    c.getTab (1).click();
    EXPECT_EQ (model.size(), 4);
    EXPECT_FALSE (c.getLibraryPage()->isAsking());
}

// A default library that cannot be read: the page says so as it opens, over
// the whole page, and its OK leaves the empty library.
TEST (PresetManagerWindow, TheLibraryPageTellsOfAnUnreadableDefaultLibraryAsItOpens)
{
    SKIP_WITHOUT_DISPLAY();
    const auto file = defaultLibraryFilePath();
    ASSERT_TRUE (file.getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE (file.replaceWithText ("Not a library"));
    WindowRig r;
    auto& c = r.content();
    c.getTab (1).click();
    auto& library = *c.getLibraryPage();
    ASSERT_TRUE (library.isAsking());
    auto& box = *library.getDialog().getBox();
    EXPECT_EQ (box.getPrompt(), "default_Lib..p5_l could not be read: kept as default_Lib..p5_l.bad. The library starts empty.");
    EXPECT_EQ (box.getBounds(), library.getLocalBounds());
    EXPECT_EQ (library.getLocalBounds(), juce::Rectangle<int> (0, 0, 1000, 528));
    EXPECT_EQ (file.getSiblingFile ("default_Lib..p5_l.bad").loadFileAsString(), "Not a library");
    r.writeSheet ("preset_manager_library_unreadable.png");

    box.getButton (TextInputCont::kNoId).click();
    EXPECT_FALSE (library.isAsking());
    EXPECT_EQ (library.getList().getModel().size(), 0);
    EXPECT_FALSE (file.exists());   // nothing written until the library changes
}

TEST (PresetManagerWindow, EscapeAndDoneHideAndReopeningKeepsThePages)
{
    SKIP_WITHOUT_DISPLAY();
    WindowRig r;
    auto& c = r.content();
    c.getPresetBankPage()->setCurCancel();
    c.getPresetBankPage()->getList().selectRow (12);
    auto* bankPage = c.getPresetBankPage();

    EXPECT_TRUE (c.getKeyStrip().keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (r.window->isVisible());
    EXPECT_EQ (r.frame.commands, std::vector<int> { 122 });
    EXPECT_EQ (r.frame.keys, (std::vector<std::pair<int, int>> { { 111, 27 } }));   // the frame hears it too

    r.window->bringForward();
    EXPECT_TRUE (r.window->isVisible());
    EXPECT_EQ (c.getPresetBankPage(), bankPage);
    EXPECT_EQ (bankPage->getList().getSelectedRow(), 12);   // the host's current program

    // A key that another focused part of the window does not use reaches
    // the key strip all the same.
    bankPage->setCurCancel();
    juce::Component focused;
    focused.setWantsKeyboardFocus (true);
    c.addAndMakeVisible (focused);
    ASSERT_TRUE (pumpMessagesUntil ([&focused] { focused.grabKeyboardFocus(); return focused.hasKeyboardFocus (false); }, 5000));
    EXPECT_TRUE (c.keyPressed (juce::KeyPress (juce::KeyPress::escapeKey)));
    EXPECT_FALSE (r.window->isVisible());
    c.removeChildComponent (&focused);
    r.window->bringForward();

    // DONE on either page, and the close button pressed and released elsewhere.
    bankPage->getButtons().last().click();
    EXPECT_FALSE (r.window->isVisible());
    r.window->bringForward();
    c.getTab (1).click();
    c.getLibraryPage()->getButtons().last().click();
    EXPECT_FALSE (r.window->isVisible());
    r.window->bringForward();
    EXPECT_EQ (c.getTitle(), "LIBRARY");   // the page visible when it was closed
    auto& close = c.getCloseButton();
    close.mouseDown (mouseAt (close, 5, 5));
    close.mouseUp (mouseAt (close, -400, 300));
    EXPECT_FALSE (r.window->isVisible());
}

TEST (PresetManagerWindow, TheTitleBandMovesTheWindow)
{
    SKIP_WITHOUT_DISPLAY();
    WindowRig r;
    auto& c = r.content();
    const auto start = r.window->getPosition();

    auto event = [&c] (int x, int y) { return mouseAt (c, x, y); };
    c.mouseDown (event (500, 19));
    c.mouseDrag (event (540, 29));
    EXPECT_EQ (r.window->getPosition(), start + juce::Point<int> (40, 10));

    c.mouseDown (event (500, 20));   // below the band: no drag
    c.mouseDrag (event (600, 60));
    EXPECT_EQ (r.window->getPosition(), start + juce::Point<int> (40, 10));

    // The key strip is a handle too.
    c.keyPlayMouseDown (150, 10);
    c.keyPlayMouseDrag (140, 15);
    EXPECT_EQ (r.window->getPosition(), start + juce::Point<int> (30, 15));
}

TEST (PresetManagerWindow, UpAndDownMoveTheVisibleList)
{
    SKIP_WITHOUT_DISPLAY();
    WindowRig r;
    auto& c = r.content();
    c.getPresetBankPage()->setCurCancel();
    c.getPresetBankPage()->getList().selectRow (5);
    c.selectAdjacentRow (+1);
    EXPECT_EQ (r.processor.getCurrentProgram(), 6);

    c.getTab (1).click();
    auto& library = *c.getLibraryPage();
    library.loadMenuChosen (100);
    c.selectAdjacentRow (+1);   // nothing selected: the first row
    EXPECT_EQ (library.getList().getModel().getSelectedRow(), 0);

    // Under "Delete ... ?" the keys leave the selection as it was asked about.
    library.getButtons().get (LibClass::kDelete).click();
    ASSERT_TRUE (library.isAsking());
    c.selectAdjacentRow (+1);
    EXPECT_EQ (library.getList().getModel().getSelectedRow(), 0);
    library.getDialog().getBox()->getButton (TextInputCont::kOkId).click();
    EXPECT_EQ (library.getList().getModel().size(), 39);
    EXPECT_EQ (recordBlockGetRecord (library.getList().getModel().getRecords(), 0), factorySlot (0, 1));
}

// The two pages as a musician sees them, for a person to look at.
TEST (PresetManagerWindow, SheetsOfBothPages)
{
    SKIP_WITHOUT_DISPLAY();
    WindowRig r;
    auto& c = r.content();
    auto& bank = *c.getPresetBankPage();
    bank.setCurCancel();
    r.processor.changeProgramName (0, "Basic Program");
    bank.getList().selectRow (2);
    r.writeSheet ("preset_manager_bank.png");

    writeDefaultLibrary (120);
    c.getTab (1).click();
    auto& library = *c.getLibraryPage();
    library.getList().setScroll (3);
    library.getList().selectRow (5);
    r.writeSheet ("preset_manager_library.png");

    library.getCategoryPanel().choose (8);
    library.getList().selectRow (1);
    r.writeSheet ("preset_manager_library_bass.png");

    library.getButtons().get (LibClass::kRename).click();
    r.writeSheet ("preset_manager_rename.png");
    library.getDialog().getBox()->getButton (TextInputCont::kCancelId).click();
}
