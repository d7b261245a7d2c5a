#include "ui/frame/MainComp.h"

#include "plugin/KorvexAudioProcessor.h"
#include "library/BankViewActions.h"
#include "library/GroupTransferControl.h"
#include "ui/controls/DesktopDisplay.h"
#include "ui/controls/MsgCont.h"
#include "ui/frame/AppBar.h"
#include "ui/frame/EditBar.h"
#include "ui/frame/EditorPanel.h"
#include "ui/frame/FrameMenuHost.h"
#include "ui/keyboard/KeyBrd.h"

MainComp::MainComp (KorvexAudioProcessor& processor)
    : juce::AudioProcessorEditor (processor), owner (processor), hub (processor.getHub())
{
    createChildren();
    hub.getFrameState().layoutEnabled = true;
}

MainComp::~MainComp()
{
    // What the core posted before the closing is this frame's, shown while
    // the frame is whole: the pitch wheel weighs a bend that came in before
    // it goes (the synthesizer's own is not undone as the wheel's).
    handleUpdateNowIfNeeded();
    destroyChildren();
    cancelPendingUpdate();
    stopTimer();
}

void MainComp::createChildren()
{
    toolBar = std::make_unique<AppBar> (kToolBarHeight, owner);
    addAndMakeVisible (*toolBar);
    toolBar->setBounds (0, 0, getWidth(), kToolBarHeight);
    toolBar->getChannelLabel().addChangeListener (this);

    hub.addStateListener (this);
    storeDisplayArea();

    auto& pictures = owner.getPictures();
    pictures.loadKnobImages();
    pictures.loadGridImage();

    // A transfer that ran when an earlier editor closed is forgotten.
    auto& transfer = hub.getGroupTransfer();
    transfer.active = false;
    transfer.receiving = false;
    transfer.transmitting = false;

    createEditorPanel();

    programBar = std::make_unique<EditBar> (owner);
    addAndMakeVisible (*programBar);
    programBar->setBounds (0, 0, getWidth(), kToolBarHeight);
    programBar->getEnvelopesButton().addListener (this);
    auto& envelopes = programBar->getEnvelopePanel();
    envelopes.getFilterGraph().addChangeListener (this);
    envelopes.getAmplifierGraph().addChangeListener (this);
    panelHost->getSurface().setEnvelopePanel (&envelopes);

    keyboardBar = std::make_unique<KeyBrd> (hub);
    addChildComponent (*keyboardBar);
    keyboardBar->addChangeListener (this);
    keyboardBar->getKeyStrip().addListener (this);
    keyboardBar->setAlwaysOnTop (true);
    keyboardBar->setVisible (true);

    groupTransfer = std::make_unique<GroupTransferControl> (hub, *this, [this] (const juce::String& text) { showMessage (text); });
    windows[FrameWindow::bankView].component = makeBankView();

    readStoredKeyboardPlace();   // before the first layout stores it again
    setSize (hub.getEditorWidth(), hub.getEditorHeight());
    panelHost->setBounds (0, kToolBarHeight, getWidth(), EditorPanel::kPanelHeight);
    panelHost->setVisible (true);

    openAboutOnFirstOpening();

    refreshViews();
    layoutChildren();
    hub.requestGlobals();
}

void MainComp::createEditorPanel()
{
    panelHost = std::make_unique<EditorPanel> (owner);
    addChildComponent (*panelHost);
    for (int i = 0; i < toolBar->getNumButtons(); ++i)
        toolBar->getButton (i)->addListener (this);
    panelHost->getZoomCorner().addChangeListener (this);
    panelHost->getSurface().getProgramDisplay().addChangeListener (this);
    toolBar->getPresetManagerButton().addChangeListener (this);
}

void MainComp::storeDisplayArea()
{
    // With no display the frame state keeps what it had (1920 x 1040 at first).
    auto& state = hub.getFrameState();
    if (const auto area = DesktopDisplay::userAreaFor (getScreenBounds()))
    {
        state.userAreaWidth = area->getWidth();
        state.userAreaHeight = area->getHeight();
    }
}

void MainComp::openAboutOnFirstOpening()
{
    if (! hub.getFrameState().firstOpeningDone)
        toggleAbout (kAboutDisplayMs);
}

void MainComp::destroyChildren()
{
    // A transfer still running ends with its box; then the windows (the
    // Preset Manager among them), then the frame's strips.
    bankActions.reset();
    groupTransfer.reset();
    deleteWindow (FrameWindow::presetManager);   // the desktop window goes first
    for (auto& entry : windows)
        deleteWindow (entry.first);
    windows.clear();
    openOrder.clear();
    hub.removeStateListener (this);
    panelHost.reset();
    toolBar.reset();
    programBar.reset();
    keyboardBar.reset();
    messageBox.reset();
}

int MainComp::frameWidth() const
{
    return getWidth();
}
