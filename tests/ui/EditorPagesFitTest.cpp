#include "EditorFrameFixture.h"
#include "EditorSizes.h"
#include "SheetOutput.h"
#include "WidgetTestSupport.h"

#include "library/BankComp.h"
#include "library/GroupTransferControl.h"
#include "library/WriteSnd.h"
#include "ui/controls/MsgCont.h"
#include "ui/frame/AboutPanel.h"
#include "ui/frame/MIDI_Setup.h"
#include "ui/frame/ProgramSearch.h"
#include "ui/panel/EditSurface.h"

// Every page and window over the frame lies wholly inside the editor at the
// editor's smallest, default and widest sizes, every control of it can be
// clicked where it is drawn, and each is written as a sheet to look at.

namespace
{
class EditorPagesFit : public EditorFrameTest
{
protected:
    // At the smallest height the program bar shows only at the smallest zoom.
    void openAt (const EditorDimensions& size, bool smallestZoom = false)
    {
        editor.reset();
        skipAboutPage();
        // as the host sizes it (a stored size may be refused for the display's)
        openShownAt (size.width, size.height, smallestZoom || size.height < 644 ? 380 : 1000);
        ASSERT_EQ (editor->getBounds(), juce::Rectangle<int> (0, 0, size.width, size.height));
    }

    // The page itself, every visible component of it (a list, a text field or
    // a front panel is checked as a whole) and every area it draws itself lie
    // inside the editor, and every component that takes clicks is what the
    // editor finds at its centre. One line per fault.
    juce::StringArray faultsOf (juce::Component& page, const std::vector<juce::Rectangle<int>>& drawnAreas)
    {
        juce::StringArray faults;
        const auto inside = [this] (juce::Component& c, juce::Rectangle<int> area) {
            return editor->getLocalBounds().contains (inEditor (c, area));
        };
        if (! inside (page, page.getLocalBounds()))
            faults.add (describe (page) + " itself reaches past the editor at " + inEditor (page, page.getLocalBounds()).toString());
        forEachShown (page, [&] (juce::Component& c) {
            if (! inside (c, c.getLocalBounds()))
                faults.add (describe (c) + " cut at " + inEditor (c, c.getLocalBounds()).toString());
            if (c.getNumChildComponents() == 0 && interceptsClicks (c) && ! c.getLocalBounds().isEmpty())
            {
                auto* hit = editor->getComponentAt (inEditor (c, c.getLocalBounds()).getCentre());
                if (hit != &c && ! c.isParentOf (hit))
                    faults.add (describe (c) + " covered by " + (hit != nullptr ? describe (*hit) : juce::String ("nothing")));
            }
        });
        for (const auto& area : drawnAreas)
            if (! inside (page, area))
                faults.add ("drawn area " + area.toString() + " cut at " + inEditor (page, area).toString());
        return faults;
    }

    static bool interceptsClicks (juce::Component& c)
    {
        bool self = false, children = false;
        c.getInterceptsMouseClicks (self, children);
        return self;
    }

    static juce::String describe (juce::Component& c)
    {
        auto name = juce::String (typeid (c).name());
        if (auto* button = dynamic_cast<QelBut*> (&c))
            name << " \"" << button->getText() << "\"";
        return name;
    }

    template <typename Visit>
    static void forEachShown (juce::Component& parent, Visit&& visit)
    {
        for (auto* child : parent.getChildren())
        {
            if (! child->isVisible())
                continue;
            visit (*child);
            // a list, a text field and a front panel are seen as a whole
            if (dynamic_cast<juce::Viewport*> (child) == nullptr && dynamic_cast<juce::TextEditor*> (child) == nullptr
                && dynamic_cast<EditSurface*> (child) == nullptr)
                forEachShown (*child, visit);
        }
    }

    // At 1:1, and at the smallest size, where pages are scaled, also as on a
    // display of twice the pixel density.
    void writeSheet (const juce::String& page, const EditorDimensions& size)
    {
        const auto name = "page_" + page + "_" + size.name();
        for (const float density : { 1.0f, 2.0f })
        {
            if (density > 1.0f && size.width > kSmallestEditor.width)
                continue;
            const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, density);
            EXPECT_TRUE (writePng (image, sheetsFolder().getChildFile (name + (density > 1.0f ? "_x2.png" : ".png"))));
        }
    }

};

// What each page draws itself besides its children, in its own coordinates.
using DrawnAreas = std::vector<juce::Rectangle<int>>;

struct PageRow
{
    const char* name;
    // Opens the page in the frame; returns it (null: it did not open).
    std::function<juce::Component* (MainComp&)> open;
    std::function<DrawnAreas (juce::Component&)> drawn;
};

DrawnAreas none (juce::Component&) { return {}; }

MIDI_Setup* openMidiSetup (MainComp& frame)
{
    frame.toggleMidiSettings();
    return frame.windowAs<MIDI_Setup> (FrameWindow::midiSetup);
}

WriteSnd* openWriteWindow (MainComp& frame)
{
    frame.toggleWriteWindow();
    return frame.windowAs<WriteSnd> (FrameWindow::writeWindow);
}

const PageRow kPages[] = {
    { "about",
      [] (MainComp& f) -> juce::Component* { f.toggleAbout (0); return f.windowAs<AboutPanel> (FrameWindow::about); },
      [] (juce::Component& c) -> DrawnAreas {
          return { static_cast<AboutPanel&> (c).getPictureBounds() };
      } },
    { "midi_setup", [] (MainComp& f) -> juce::Component* { return openMidiSetup (f); },
      [] (juce::Component&) -> DrawnAreas { return { { 20, 30, 740, 240 }, { 420, 290, 375, 107 } }; } },
    { "midi_setup_globals",
      [] (MainComp& f) -> juce::Component* {
          auto* page = openMidiSetup (f);
          if (page != nullptr)
              page->toggleGlobals();
          return page;
      },
      [] (juce::Component&) -> DrawnAreas { return { { 20, 30, 740, 240 } }; } },
    { "program_search",
      [] (MainComp& f) -> juce::Component* { f.openProgramSearch(); return f.windowAs<ContainerClass> (FrameWindow::programSearch); },
      [] (juce::Component& c) -> DrawnAreas {
          auto& search = static_cast<ContainerClass&> (c);
          const auto number = search.getNumberField().getBounds();
          // the title's box, the help lines, the match names
          return { number.withX (number.getX() - 300).withWidth (300), { 20, 20, 300, 100 },
                   search.getTextField().getBounds().withWidth (304) };
      } },
    { "bank_view", [] (MainComp& f) -> juce::Component* { f.toggleBanksPanel(); return f.getBankView(); }, none },
    { "write_window", [] (MainComp& f) -> juce::Component* { return openWriteWindow (f); }, none },
    { "rename_box",
      [] (MainComp& f) -> juce::Component* {
          auto* writer = openWriteWindow (f);
          if (writer == nullptr)
              return nullptr;
          writer->openRenameBox();   // over the display's name, as it should be
          return writer->getRenameBox();
      },
      none },
    { "progress_box",
      [] (MainComp& f) -> juce::Component* {
          f.startGroupTransfer (0, 0);   // receive group 0: the box waits for the synthesizer
          return f.getGroupTransfer().getProgressBox();
      },
      none },
    { "message_box",
      [] (MainComp& f) -> juce::Component* {
          f.showMessage ("No MIDI Out Port is open: the program was not sent.");
          return f.getMessageBox();
      },
      [] (juce::Component& c) -> DrawnAreas {
          const auto box = static_cast<MsgCont&> (c).getBoxBounds();
          return { box.withSizeKeepingCentre (box.getWidth() + 2, box.getHeight() + 2), box.translated (10, 10) };
      } },
    { "tool_bar", [] (MainComp& f) -> juce::Component* { return &f.getToolBar(); }, none },
    { "program_bar", [] (MainComp& f) -> juce::Component* { return &f.getProgramBar(); },
      [] (juce::Component& c) -> DrawnAreas { return { static_cast<EditBar&> (c).getPlateBounds() }; } },
    { "program_bar_envelopes",
      [] (MainComp& f) -> juce::Component* {
          f.getProgramBar().toggleEnvelopePanel();
          return &f.getProgramBar();
      },
      [] (juce::Component& c) -> DrawnAreas { return { static_cast<EditBar&> (c).getPlateBounds() }; } },
};
} // namespace

TEST_F (EditorPagesFit, EveryPageLiesWhollyInsideTheEditorAtEverySize)
{
    silenceSynth();
    for (const auto& size : kEditorSizes)
        for (const auto& row : kPages)
        {
            SCOPED_TRACE (juce::String (row.name) + " at " + size.name());
            openAt (size);
            auto* page = row.open (frame());
            ASSERT_NE (page, nullptr);
            pumpPendingMessages();
            const auto faults = faultsOf (*page, row.drawn (*page));
            EXPECT_TRUE (faults.isEmpty()) << faults.joinIntoString ("\n");
            writeSheet (row.name, size);
            frame().endGroupTransfer();
        }
}

// A page stays whole when the host resizes the editor while it is open.
TEST_F (EditorPagesFit, OpenPagesFollowTheEditorsSize)
{
    silenceSynth();
    for (const auto& row : kPages)
    {
        SCOPED_TRACE (row.name);
        openAt (kDefaultEditor, true);
        auto* page = row.open (frame());
        ASSERT_NE (page, nullptr);
        const juce::Component::SafePointer<juce::Component> shown (page);
        editor->setSize (kSmallestEditor.width, kSmallestEditor.height);
        settleLayout();
        ASSERT_NE (shown.getComponent(), nullptr);
        const auto faults = faultsOf (*page, row.drawn (*page));
        EXPECT_TRUE (faults.isEmpty()) << faults.joinIntoString ("\n");
        frame().endGroupTransfer();
    }
}

// At the smallest size the buttons that once lay outside the window are
// clicked where they are drawn.
TEST_F (EditorPagesFit, OkGlobalsAndWriteAreClickedAtTheSmallestSize)
{
    silenceSynth();
    openAt (kSmallestEditor);

    auto* page = openMidiSetup (frame());
    ASSERT_NE (page, nullptr);
    clickWhereDrawn (page->getGlobalsButton());
    ASSERT_TRUE (page->isGlobalsOpen());
    clickWhereDrawn (page->getGlobalsButton());
    EXPECT_FALSE (page->isGlobalsOpen());
    clickWhereDrawn (page->getOkButton());
    EXPECT_FALSE (frame().isOpen (FrameWindow::midiSetup));

    // WRITE stores the edit buffer at the chosen place and closes the window
    auto* writer = openWriteWindow (frame());
    ASSERT_NE (writer, nullptr);
    writer->getGrid().selectCellFromSelection (1);
    const int slot = writer->getGrid().getSelectedSlot();
    clickWhereDrawn (writer->getWriteButton());
    EXPECT_FALSE (frame().isOpen (FrameWindow::writeWindow));
    EXPECT_EQ (hub().getCurrentSlot(), slot);

    frame().toggleBanksPanel();
    ASSERT_TRUE (frame().isOpen (FrameWindow::bankView));
    clickWhereDrawn (frame().getBankView()->getGroupButton (9));
    EXPECT_EQ (hub().getCurrentGroup(), 9);
    clickWhereDrawn (frame().getBankView()->getOkButton());
    EXPECT_FALSE (frame().isOpen (FrameWindow::bankView));
}
