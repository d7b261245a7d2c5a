#pragma once

#include "library/LibBut.h"
#include "library/PageButtons.h"
#include "library/WinMovCan.h"
#include "ui/controls/ListenerInterfaces.h"
#include "ui/keyboard/KeyPlayClass.h"

#include <memory>

class KorvexAudioProcessor;
class LibClass;
class Plugin_Bank;

// The content of the Preset Manager window: its title band (a drag handle),
// the PRESET BANK and LIBRARY tabs, the visible page, the close button, the
// hint line and its own key strip. Each page is built the first time its tab
// is shown and kept; the key strip carries the window id of the visible page.
class Lib_Manager_Comp : public juce::Component,
                         public LibButListener,
                         public KeyPlayListener
{
public:
    // Window ids of the key strip.
    static constexpr int kLibraryWindowId = 110;
    static constexpr int kPresetBankWindowId = 111;
    // Tab ids.
    static constexpr int kPresetBankTab = 1218, kLibraryTab = 1217;
    static constexpr int kDone = 1201;
    static constexpr int kEscape = 27;

    explicit Lib_Manager_Comp (KorvexAudioProcessor& processor);
    ~Lib_Manager_Comp() override;

    // The window this content moves when dragged.
    void setWindow (juce::Component* window) { owner = window; }

    // Each showing of the LIBRARY page shows what the default library holds now.
    void showLibraryPage();
    void showPresetBankPage();
    bool isPresetBankPageShowing() const;

    // Asks the close button's listeners to close the window.
    void requestClose() { closeButton.sendCommand (WinMovCan::kClose); }

    // The Up (-1) and Down (+1) keys: the visible page's list selects the row
    // before or after its selected row, unless a box covers the page.
    void selectAdjacentRow (int step);
    // The host selected one of its programs: the preset list follows it.
    void followHostProgram();

    WinMovCan& getCloseButton() { return closeButton; }
    KeyPlayClass& getKeyStrip() { return keyStrip; }
    // Who takes the keys when the window gets them: the name field of a box
    // open on the visible page, else the key strip.
    juce::Component& getKeyTaker();
    int getWindowId() const { return keyStrip.getWindowId(); }
    const juce::String& getTitle() const { return title; }
    LibBut& getTab (int index) { return *tabs[index]; }
    // Null until the page was first shown.
    LibClass* getLibraryPage() const { return libraryPage.get(); }
    Plugin_Bank* getPresetBankPage() const { return presetBankPage.get(); }

    void libButtonClicked (LibBut* button, int id) override;
    void libButtonEntered (LibBut* button, int) override { statusLine.showHintOf (button); }
    void libButtonExited (LibBut*, int) override { statusLine.showHintOf (nullptr); }
    bool keyPlayKeyPressed (int windowId, int keyCode, bool shift, bool alt, bool ctrl, bool command) override;
    void keyPlayMouseDown (int x, int y) override;
    void keyPlayMouseUp (int, int) override {}
    void keyPlayMouseDrag (int x, int y) override;

    // Keys a focused list or box did not use go to the key strip, and so do
    // their releases, so a note played from there also ends there.
    bool keyPressed (const juce::KeyPress& key) override;
    bool keyStateChanged (bool isKeyDown) override;
    void focusOfChildComponentChanged (FocusChangeType) override;
    void mouseMove (const juce::MouseEvent& e) override;
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    static void park (juce::Component* page);
    void layoutPage (juce::Component& page, int windowId, const juce::String& pageTitle);
    void moveWindow (int x, int y);

    HintLine statusLine;
    juce::String title;
    KorvexAudioProcessor& processor;
    KeyPlayClass keyStrip;
    WinMovCan closeButton;
    std::unique_ptr<Plugin_Bank> presetBankPage;
    std::unique_ptr<LibClass> libraryPage;
    juce::Component* owner = nullptr;
    juce::OwnedArray<LibBut> tabs;
    bool dragAllowed = false;
    juce::Point<int> pressPoint;
};
