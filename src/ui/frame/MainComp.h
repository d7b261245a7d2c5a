#pragma once

#include "synth/HubListeners.h"
#include "synth/MessageCode.h"
#include "ui/controls/ListenerInterfaces.h"
#include "ui/frame/FrameCommands.h"
#include "ui/frame/FileMan.h"
#include "ui/frame/WindowId.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class KorvexAudioProcessor;
class MidiCntrState;
class AppBar;
class EditorPanel;
class EditBar;
class MsgCont;
class KeyBrd;
class BankComp;
class BankViewActions;
class EditSurface;
class GroupTransferControl;
class FrameMenuHost;
struct FrameMenuContext;

// The windows that cover the frame or stand beside it.
enum class FrameWindow
{
    bankView,
    midiSetup,
    writeWindow,
    about,
    programSearch,
    presetManager,
};

// The editor's one content: builds the tool bar, the front-panel host, the
// program bar and the keyboard bar, lays them out for the size and zoom,
// drains the hub's message codes and runs the commands, keys and windows.
//
// How a screen plugs in (each piece adds its component and its rows):
// - Windows (MainComp_Windows.cpp, windowTable): one WindowRow per
//   FrameWindow says how the window is made, what closes first, which
//   WindowId it takes and answers (Escape, Up/Down), whether it is kept
//   hidden or deleted on close, and its layout and opening/closing hooks.
//   openWindow / closeWindow / toggleWindow are generic and refuse while a
//   group transfer runs (isBusy). Reach an open window with windowAs<T>.
// - Message codes (MainComp_Consumer.cpp, statusRows): one row per status
//   group; a handler whose component is absent does nothing.
// - Keys and tool-bar buttons (FrameCommands.cpp): both end in a
//   FrameAction, which perform() runs (MainComp_Commands.cpp); the menus
//   behind FILE, EDIT, PARAM, SEND and MODEL are MainComp_Menus.cpp.
// - Layout: MainComp_Layout.cpp; the keyboard bar's place, which the user
//   may lift over the panel, MainComp_KeyboardPlace.cpp.
class MainComp : public juce::AudioProcessorEditor,
                 public juce::ChangeListener,
                 public juce::ChangeBroadcaster,
                 public stateListener,
                 public KeyPlayListener,
                 public winToolListener,
                 public juce::Timer,
                 public MIDI_SetupListener,
                 public qelbutListener,
                 public msgListener,
                 public GridListener,
                 public juce::AsyncUpdater
{
public:
    static constexpr int kToolBarHeight = 24;
    static constexpr int kProgramBarHeight = 100;
    static constexpr int kKeyboardHeight = 172;
    static constexpr int kAboutDisplayMs = 2000;

    explicit MainComp (KorvexAudioProcessor& processor);
    ~MainComp() override;

    KorvexAudioProcessor& getProcessor() { return owner; }
    MidiCntrState& getHub() { return hub; }
    AppBar& getToolBar() { return *toolBar; }
    EditorPanel& getPanelHost() { return *panelHost; }
    EditBar& getProgramBar() { return *programBar; }
    KeyBrd& getKeyboardBar() { return *keyboardBar; }
    FileMan& getFileChooser() { return fileChooser; }
    MsgCont* getMessageBox() { return messageBox.get(); }

    // ---- layout (MainComp_Layout.cpp) -----------------------------------
    void resized() override;
    void layoutChildren();
    void applyZoom (float zoom);
    // The zoom corner was pressed, dragged or released.
    void zoomCornerMoved();
    void storeGeometry();

    // ---- message codes (MainComp_Consumer.cpp) -------------------------
    void stateChanged() override;
    void handleAsyncUpdate() override;
    void handleCode (MessageCode::Word code);
    void handleStatusCode (MessageCode::Word code);
    void refreshViews();
    // The main panel, its envelope graphs and the program bar show the edit
    // buffer (the bank view's small panel aside).
    void refreshMainViews();

    // ---- commands and keys (MainComp_Commands.cpp) ----------------------
    void perform (FrameAction action);
    void runCommand (int commandId);
    bool keyPlayKeyPressed (int windowId, int keyCode, bool shift, bool alt, bool ctrl, bool command) override;
    void keyPlayMouseDown (int, int) override {}
    void keyPlayMouseUp (int, int) override {}
    void keyPlayMouseDrag (int, int) override {}
    void qelButtonClicked (QelBut* button, int buttonId) override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void gridCellSelected (QelGrid* grid) override;
    // n 1: the panel's start; 2, 3, 4: oscillators, mixer, filter.
    void showPanelSection (int n);
    void sendCurrentPreset();
    // The x of a section frame of the panel (0 when the panel has none).
    int panelSectionX (int row);

    // ---- menus (MainComp_Menus.cpp) --------------------------------------
    void showFileMenu();
    void showEditMenu();
    void showParamMenu();
    void showSendMenu();
    void showModelMenu();
    // What the menus reach: the hub, the editor's program clipboard, the frame.
    FrameMenuContext menuContext();

    // ---- windows (MainComp_Windows.cpp) ---------------------------------
    struct WindowRow
    {
        FrameWindow kind;
        // WindowId taken on opening (WindowId::frame: none taken).
        int takesKeyId = WindowId::frame;
        // WindowIds whose Escape closes it and whose Up/Down step in it.
        std::vector<int> answersKeyIds;
        std::vector<FrameWindow> closesFirst;
        // Hidden on close and kept (else deleted).
        bool keptWhenClosed = false;
        std::function<std::unique_ptr<juce::Component> (MainComp&)> create;
        // Each opening, after create: place, register, show.
        std::function<void (MainComp&, juce::Component&)> opened;
        // Before it is hidden or deleted.
        std::function<void (MainComp&, juce::Component&)> closing;
        // Before it is deleted, closed or with the editor: what must not be
        // lost when the host closes the editor over the open window.
        std::function<void (MainComp&, juce::Component&)> deleting;
        // Each layout while open, with the frame's size.
        std::function<void (MainComp&, juce::Component&, int w, int h)> layout;
        // Up (-1) and Down (+1) while it has the keys (keyId).
        std::function<void (MainComp&, juce::Component&, int keyId, int delta)> step;
        // A change message of the window itself while it is open.
        std::function<void (MainComp&, juce::Component&)> changed;
    };

    bool isBusy() const;
    bool isOpen (FrameWindow kind) const;
    void openWindow (FrameWindow kind);
    void closeWindow (FrameWindow kind);
    void toggleWindow (FrameWindow kind);
    juce::Component* findWindow (FrameWindow kind) const;
    template <typename T>
    T* windowAs (FrameWindow kind) const { return dynamic_cast<T*> (findWindow (kind)); }

    int getWindowId() const;
    void setWindowId (int id);
    // Escape and Up/Down for the window that answers keyId.
    void closeWindowWithKeys (int keyId);
    void stepInWindowWithKeys (int keyId, int delta);

    void toggleAbout (int displayMs);
    void closeAbout() { closeWindow (FrameWindow::about); }
    void toggleBanksPanel() { toggleWindow (FrameWindow::bankView); }
    void closeBanksPanel() { closeWindow (FrameWindow::bankView); }
    void toggleMidiSettings() { toggleWindow (FrameWindow::midiSetup); }
    void closeMidiSettings() { closeWindow (FrameWindow::midiSetup); }
    void toggleWriteWindow() { toggleWindow (FrameWindow::writeWindow); }
    void closeWriteWindow() { closeWindow (FrameWindow::writeWindow); }
    void openProgramSearch() { openWindow (FrameWindow::programSearch); }
    void openPresetManager() { openWindow (FrameWindow::presetManager); }

    // The message box over the whole frame; a shown one is replaced.
    void showMessage (const juce::String& text);
    void msgBoxButtonClicked (int requestCode, int buttonId) override;
    void midiSetupChanged (int code, int value) override;
    void windowToolCommand (WinMovCan* source, int code) override;

    // ---- bank view, write window and group transfer (MainComp_BankView.cpp,
    // MainComp_WriteWindow.cpp) ------------------------------------------------
    // The bank view exists from the frame's start; hidden while closed.
    BankComp* getBankView() const;
    // Starts a group transfer (GroupTransferMode, group) under the progress box.
    void startGroupTransfer (int mode, int group);
    void endGroupTransfer();
    GroupTransferControl& getGroupTransfer() { return *groupTransfer; }
    void timerCallback() override;

private:
    void createChildren();
    void destroyChildren();
    void createEditorPanel();
    void openAboutOnFirstOpening();
    void storeDisplayArea();
    int frameWidth() const;

    // message-code handlers (MainComp_Consumer.cpp)
    struct StatusRow;
    static const StatusRow statusRows[];
    void handleMidiEvent (MessageCode::Word code);
    void onEditBufferLoaded (MessageCode::Word);
    void onSynthOnline (MessageCode::Word);
    void onGlobalsRequested (MessageCode::Word);
    void onBulkReceiveDone (MessageCode::Word);
    void onBulkProgramReceived (MessageCode::Word);
    void onProgramStored (MessageCode::Word);
    void onLocationChanged (MessageCode::Word);
    void onMidiChannelChanged (MessageCode::Word);
    void onHostProgramSelected (MessageCode::Word);
    void onVelocityChanged (MessageCode::Word);
    void onOctaveChanged (MessageCode::Word);
    void onProgramSearchRequested (MessageCode::Word);
    void showLinkText (const juce::String& text);

    // the keyboard bar's place (MainComp_KeyboardPlace.cpp)
    int keyboardHomeTop() const;
    // The bar's scale under the panel (MainViewFit), whatever window is open.
    float keyboardScaleUnderPanel() const;
    int keyboardTopUnderPanel() const;
    void settleKeyboardBar();
    void storeKeyboardPlace();
    void readStoredKeyboardPlace();

    // window table (MainComp_Windows.cpp; one builder per window, each in the
    // window's own file)
    static const std::vector<WindowRow>& windowTable();
    static const WindowRow* rowOf (FrameWindow kind);
    static WindowRow aboutWindowRow();
    static WindowRow bankViewWindowRow();
    static WindowRow writeWindowRow();
    std::unique_ptr<juce::Component> makeBankView();
    // The bank view's front panel while the view is open, else null.
    EditSurface* openBankPreview() const;
    // WRITE and CANCEL of the write window; false for any other button.
    bool writeWindowButtonClicked (QelBut* button);
    static WindowRow midiSetupWindowRow();
    static WindowRow programSearchWindowRow();
    static WindowRow presetManagerWindowRow();
    void closeWithoutAsking (FrameWindow kind);
    // Deletes a window's component, running its row's deleting step first.
    void deleteWindow (FrameWindow kind);
    int keyIdAfterClosing() const;
    void layoutOpenWindows (int w, int h);

    KorvexAudioProcessor& owner;
    MidiCntrState& hub;
    std::unique_ptr<EditorPanel> panelHost;
    std::unique_ptr<AppBar> toolBar;
    std::unique_ptr<EditBar> programBar;
    FileMan fileChooser;
    std::unique_ptr<KeyBrd> keyboardBar;
    std::unique_ptr<MsgCont> messageBox;
    // The transfer's progress box covers the frame; the bank view's actions
    // start transfers. Both end before the windows go (destroyChildren).
    std::unique_ptr<GroupTransferControl> groupTransfer;
    std::unique_ptr<BankViewActions> bankActions;
    std::unique_ptr<FrameMenuHost> menuHost;   // made on first use (MainComp_Menus.cpp)

    struct OpenWindow
    {
        std::unique_ptr<juce::Component> component;
        bool open = false;
    };
    std::map<FrameWindow, OpenWindow> windows;
    std::vector<FrameWindow> openOrder;   // oldest first
    int aboutDisplayMs = 0;

    // The zoom stored when the zoom corner's drag began: the field as
    // stored, and the zoom it reads as.
    struct CornerPressZoom
    {
        int storedField;
        float zoom;
    };
    std::optional<CornerPressZoom> zoomAtCornerPress;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainComp)
};
