/*
 * Holds the Preset Manager window's content: the title band, the two tabs, the close button, the
 * hint line and a key strip that plays notes and doubles as a drag handle. A tab builds its page
 * the first time with buildOnce; a page left is parked off-screen and hidden, not destroyed, so it
 * keeps its state. Each showing of the library page reads the default library again. Keys a
 * focused child leaves unused go to the key strip, and losing the keys releases any held notes.
 * Dragging the strip or the top band moves the owner window by the mouse's offset from the press.
 */
#include "library/Lib_Manager_Comp.h"

#include "library/LibClass.h"
#include "library/Plugin_Bank.h"
#include "plugin/KorvexAudioProcessor.h"
#include "synth/ComputerKeyPlayer.h"

namespace
{
// The title band spans y 4 to 24; a page fills from y 50 down to 42 pixels above the bottom.
constexpr int kTitleBandTop = 4, kTitleBandHeight = 20;
constexpr int kDragBandBottom = 20;   // presses above this move the window
constexpr int kHandCursorBottom = 21;
constexpr int kPageTop = 50, kPageBottomMargin = 42;

// Builds the page the first time it is shown: true when it was built now.
// Its DONE button, the last of its buttons, closes the window.
template <typename Page>
bool buildOnce (std::unique_ptr<Page>& page, Lib_Manager_Comp& content, KorvexAudioProcessor& processor)
{
    if (page != nullptr)
        return false;
    page = std::make_unique<Page> (processor);
    content.addAndMakeVisible (*page);
    // The content listens to the DONE button, so libButtonClicked sees kDone and closes the
    // window.
    page->getButtons().last().addListener (&content);
    return true;
}
} // namespace

Lib_Manager_Comp::Lib_Manager_Comp (KorvexAudioProcessor& p)
    : processor (p), keyStrip (p.getHub(), kPresetBankWindowId)
{
    keyStrip.setMouseCursor (juce::MouseCursor::DraggingHandCursor);
    // Alpha zero makes the strip transparent, so the title painted in the band shows through it.
    keyStrip.setBackgroundColour (juce::Colour (0x000a0a0a));
    keyStrip.setTextColour (juce::Colour (0xffffffff));
    keyStrip.setBounds (100, 4, 200, 20);
    keyStrip.setWantsKeyboardFocus (true);
    keyStrip.addListener (this);
    addAndMakeVisible (keyStrip);

    // Index 0 is PRESET BANK and 1 is LIBRARY; the click below and resized rely on this order.
    for (const auto& [text, id] : { std::pair { "PRESET BANK", kPresetBankTab }, std::pair { "LIBRARY", kLibraryTab } })
    {
        auto* tab = tabs.add (new LibBut (text, id));
        tab->addListener (this);
        addAndMakeVisible (tab);
    }
    addAndMakeVisible (closeButton);

    setSize (500, 620);
    // setSize comes first so the page built by this click is laid out at the window's size.
    tabs[0]->click();

    // Added last, the hint line lies above the pages.
    addAndMakeVisible (statusLine);
}

// The library page writes the default library as it goes.
Lib_Manager_Comp::~Lib_Manager_Comp() = default;

// ---- pages ------------------------------------------------------------------------------

void Lib_Manager_Comp::park (juce::Component* page)
{
    if (page == nullptr)
        return;
    // The page stays a child and keeps its state; resized never sizes a hidden page.
    page->setBounds (-1000, -1000, 20, 20);
    page->setVisible (false);
}

void Lib_Manager_Comp::layoutPage (juce::Component& page, int windowId, const juce::String& pageTitle)
{
    title = pageTitle;
    page.setVisible (true);
    keyStrip.setWindowId (windowId);
    // resized sizes only visible pages, so the page just made visible gets its bounds here.
    resized();
    repaint();
}

void Lib_Manager_Comp::showLibraryPage()
{
    park (presetBankPage.get());
    if (buildOnce (libraryPage, *this, processor))
        libraryPage->openDefaultLibrary();
    else
        libraryPage->showDiskNow();   // other instances may have changed the file since
    layoutPage (*libraryPage, kLibraryWindowId, "LIBRARY");
}

void Lib_Manager_Comp::showPresetBankPage()
{
    park (libraryPage.get());
    buildOnce (presetBankPage, *this, processor);
    // Each showing reselects the host's current program in the preset list.
    presetBankPage->getList().followHostProgram();
    layoutPage (*presetBankPage, kPresetBankWindowId, "PRESET BANK");
}

bool Lib_Manager_Comp::isPresetBankPageShowing() const
{
    return presetBankPage != nullptr && presetBankPage->isVisible();
}

namespace
{
juce::TextEditor* showingTextField (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        // Depth first: the first showing text editor found, at any depth, takes the keys.
        if (auto* field = dynamic_cast<juce::TextEditor*> (child); field != nullptr && field->isShowing())
            return field;
        if (auto* field = showingTextField (*child))
            return field;
    }
    return nullptr;
}
} // namespace

juce::Component& Lib_Manager_Comp::getKeyTaker()
{
    // Only the visible page is searched.
    for (auto* page : { static_cast<juce::Component*> (presetBankPage.get()), static_cast<juce::Component*> (libraryPage.get()) })
        if (page != nullptr && page->isVisible())
            if (auto* field = showingTextField (*page))
                return *field;
    return keyStrip;
}

void Lib_Manager_Comp::selectAdjacentRow (int step)
{
    // Not under an open box: the answer would apply to another row than asked about.
    if (isPresetBankPageShowing() && ! presetBankPage->isAsking())
    {
        auto& list = presetBankPage->getList();
        list.selectRow (list.getSelectedRow() + step);
    }
    else if (libraryPage != nullptr && libraryPage->isVisible() && ! libraryPage->isAsking())
    {
        auto& list = libraryPage->getList();
        list.selectRowAndReveal (list.getModel().getSelectedRow() + step);
    }
}

void Lib_Manager_Comp::followHostProgram()
{
    if (presetBankPage != nullptr)
        presetBankPage->getList().followHostProgram();
}

// ---- buttons and keys ---------------------------------------------------------------------

void Lib_Manager_Comp::libButtonClicked (LibBut*, int id)
{
    if (id == kDone)
        requestClose();
    else if (id == kLibraryTab)
        showLibraryPage();
    else if (id == kPresetBankTab)
        showPresetBankPage();
}

bool Lib_Manager_Comp::keyPlayKeyPressed (int, int keyCode, bool, bool, bool, bool)
{
    // Escape closes the window; any other key is reported unused.
    if (keyCode != kEscape)
        return false;
    requestClose();
    return true;
}

bool Lib_Manager_Comp::keyPressed (const juce::KeyPress& key)
{
    // A strip that has focus already got the key itself; forwarding it again would play it twice.
    return ! keyStrip.hasKeyboardFocus (false) && keyStrip.keyPressed (key);
}

bool Lib_Manager_Comp::keyStateChanged (bool isKeyDown)
{
    return ! keyStrip.hasKeyboardFocus (false) && keyStrip.keyStateChanged (isKeyDown);
}

// Once the keys leave the window, no key release reaches the strip: the
// notes played from here end now.
void Lib_Manager_Comp::focusOfChildComponentChanged (FocusChangeType)
{
    // hasKeyboardFocus (true) counts children, so moving between the strip and a list releases
    // nothing.
    if (! hasKeyboardFocus (true))
        processor.getHub().getComputerKeyPlayer().releaseAll();
}

// ---- moving the window --------------------------------------------------------------------

void Lib_Manager_Comp::keyPlayMouseDown (int x, int y)
{
    pressPoint = { x, y };
    // Presses on the key strip may always drag, wherever they land on it.
    dragAllowed = true;
}

void Lib_Manager_Comp::keyPlayMouseDrag (int x, int y)
{
    moveWindow (x, y);
}

void Lib_Manager_Comp::mouseMove (const juce::MouseEvent& e)
{
    setMouseCursor (e.y <= kHandCursorBottom ? juce::MouseCursor::DraggingHandCursor : juce::MouseCursor::NormalCursor);
}

void Lib_Manager_Comp::mouseDown (const juce::MouseEvent& e)
{
    // A press at y 30 sets dragAllowed false, and the window does not move on drag.
    dragAllowed = e.y < kDragBandBottom;
    pressPoint = e.getPosition();
}

void Lib_Manager_Comp::mouseDrag (const juce::MouseEvent& e)
{
    if (dragAllowed)
        moveWindow (e.x, e.y);
}

void Lib_Manager_Comp::moveWindow (int x, int y)
{
    // The content moves with the window: each step moves the window by the
    // mouse's movement since the press.
    if (owner != nullptr)
        owner->setTopLeftPosition (owner->getPosition() + juce::Point<int> (x, y) - pressPoint);
}

// ---- painting and layout --------------------------------------------------------------------

void Lib_Manager_Comp::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff373535));
    g.setColour (juce::Colour (0xff0a0a0a));
    g.fillRect (0, kTitleBandTop, getWidth(), kTitleBandHeight);
    g.setColour (juce::Colour (0xffede9e9));
    g.setFont (juce::Font (15.0f));
    g.drawText ("PROPHET~5/10 : " + title, 0, kTitleBandTop, getWidth(), kTitleBandHeight, juce::Justification::centred, true);
}

void Lib_Manager_Comp::resized()
{
    const int w = getWidth(), h = getHeight();
    closeButton.setBounds (w - 20, 6, 18, 22);
    // A parked page keeps its off-screen bounds.
    for (juce::Component* page : { (juce::Component*) presetBankPage.get(), (juce::Component*) libraryPage.get() })
        if (page != nullptr && page->isVisible())
            page->setBounds (0, kPageTop, w, h - kPageBottomMargin - kPageTop);
    tabs[0]->placeAt (20, 22);
    tabs[1]->placeAt (130, 22);
    // The hint line sits 400 pixels wide at the bottom right.
    statusLine.setBounds (w - 400, h - 30, 400, 24);
}
