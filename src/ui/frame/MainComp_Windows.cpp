/*
 * Manages the windows shown over the frame through a table with one row per window kind: each row
 * gives the key ids the window takes and answers to, the windows it closes first, and optional
 * hooks for create, opened, layout, changed, step, closing and deleting. The windows map holds
 * each component and its open flag; openOrder lists open windows oldest first, which drives the
 * layout order and decides which window gets the keys back. Opening and closing are refused while
 * a group transfer is active. The file also shows and removes the single message box.
 */
#include "ui/frame/MainComp.h"

#include "plugin/KorvexAudioProcessor.h"
#include "ui/controls/MsgCont.h"
#include "ui/controls/PageFit.h"
#include "ui/keyboard/KeyBrd.h"

// Windows over the frame, one row each. Every window opens and closes
// through the same three operations; none opens or closes while a group
// transfer runs.

const std::vector<MainComp::WindowRow>& MainComp::windowTable()
{
    // Built once on first use and shared; the hooks take the frame as an argument, so the rows
    // hold no instance.
    static const std::vector<WindowRow> rows {
        aboutWindowRow(),
        bankViewWindowRow(),
        writeWindowRow(),
        midiSetupWindowRow(),
        programSearchWindowRow(),
        presetManagerWindowRow(),
    };
    return rows;
}

// A linear search that returns nullptr when no row has this kind.
const MainComp::WindowRow* MainComp::rowOf (FrameWindow kind)
{
    for (const auto& row : windowTable())
        if (row.kind == kind)
            return &row;
    return nullptr;
}

bool MainComp::isBusy() const
{
    // The transfer flag is an atomic in the hub, read with load.
    return hub.getGroupTransfer().active.load();
}

bool MainComp::isOpen (FrameWindow kind) const
{
    const auto it = windows.find (kind);
    return it != windows.end() && it->second.open;
}

juce::Component* MainComp::findWindow (FrameWindow kind) const
{
    const auto it = windows.find (kind);
    return it != windows.end() ? it->second.component.get() : nullptr;
}

void MainComp::toggleWindow (FrameWindow kind)
{
    if (isOpen (kind))
        closeWindow (kind);
    else
        openWindow (kind);
}

void MainComp::openWindow (FrameWindow kind)
{
    const auto* row = rowOf (kind);
    if (row == nullptr || isBusy())
        return;
    // An open window opens again only when it is kept (brought to the front).
    if (isOpen (kind) && ! row->keptWhenClosed)
        return;

    // closeWindow ignores windows that are not open, so listing them here costs nothing.
    for (const auto first : row->closesFirst)
        closeWindow (first);

    // operator[] makes the entry on first use; a kept component is reused instead of being created
    // again.
    auto& window = windows[kind];
    if (window.component == nullptr)
        window.component = row->create (*this);
    // create may return null; the window then stays closed.
    if (window.component == nullptr)
        return;

    window.open = true;
    // Erasing before pushing keeps each kind in the list once and moves a reopened kept window to
    // the end.
    openOrder.erase (std::remove (openOrder.begin(), openOrder.end(), kind), openOrder.end());
    openOrder.push_back (kind);
    // A row whose takesKeyId is WindowId::frame leaves the key strip's id as it is.
    if (row->takesKeyId != WindowId::frame)
        setWindowId (row->takesKeyId);
    if (row->opened)
        row->opened (*this, *window.component);
    // The layout runs after the opened hook, so the layout hooks see the component already added.
    layoutChildren();
}

void MainComp::closeWindow (FrameWindow kind)
{
    if (! isOpen (kind) || isBusy())
        return;
    closeWithoutAsking (kind);
    layoutChildren();
}

// Expects the kind to be open with a component, as closeWindow checks, and skips the busy check.
void MainComp::closeWithoutAsking (FrameWindow kind)
{
    const auto* row = rowOf (kind);
    auto& window = windows[kind];
    if (row->closing)
        row->closing (*this, *window.component);

    window.open = false;
    openOrder.erase (std::remove (openOrder.begin(), openOrder.end(), kind), openOrder.end());
    // The key id is chosen after this kind has left openOrder, so it never goes back to this
    // window.
    setWindowId (keyIdAfterClosing());

    if (row->keptWhenClosed)
        window.component->setVisible (false);
    else
        deleteWindow (kind);
}

void MainComp::deleteWindow (FrameWindow kind)
{
    auto& window = windows[kind];
    if (window.component == nullptr)
        return;
    // The deleting hook runs while the component still exists; the MIDI setup row uses it to keep
    // its ports.
    if (const auto* row = rowOf (kind); row != nullptr && row->deleting)
        row->deleting (*this, *window.component);
    window.component.reset();
}

int MainComp::keyIdAfterClosing() const
{
    // The keys go back to the latest window still open that takes them.
    for (auto it = openOrder.rbegin(); it != openOrder.rend(); ++it)
        if (const auto* row = rowOf (*it); row != nullptr && row->takesKeyId != WindowId::frame)
            return row->takesKeyId;
    // With no open window that takes keys, the keys go back to the frame.
    return WindowId::frame;
}

void MainComp::closeWindowWithKeys (int keyId)
{
    // The first open row in table order that answers this key id is closed; the rest are left
    // alone.
    for (const auto& row : windowTable())
        if (isOpen (row.kind) && std::count (row.answersKeyIds.begin(), row.answersKeyIds.end(), keyId) > 0)
            return closeWindow (row.kind);
}

void MainComp::stepInWindowWithKeys (int keyId, int delta)
{
    // Only rows with a step hook take part; the others ignore Up and Down.
    for (const auto& row : windowTable())
        if (row.step && isOpen (row.kind) && std::count (row.answersKeyIds.begin(), row.answersKeyIds.end(), keyId) > 0)
            return row.step (*this, *findWindow (row.kind), keyId, delta);
}

void MainComp::layoutOpenWindows (int w, int h)
{
    // In open order, so the newest window's layout runs last and its toFront calls leave it in
    // front.
    for (const auto kind : openOrder)
        if (const auto* row = rowOf (kind); row != nullptr && row->layout)
            row->layout (*this, *findWindow (kind), w, h);
}

int MainComp::getWindowId() const
{
    return keyboardBar->getKeyStrip().getWindowId();
}

void MainComp::setWindowId (int id)
{
    keyboardBar->getKeyStrip().setWindowId (id);
}

// ---- message box ----------------------------------------------------------------

void MainComp::showMessage (const juce::String& text)
{
    // Only one box exists: the old one is deleted before the new one is made.
    messageBox.reset();
    messageBox = std::make_unique<MsgCont> (text, getWidth(), getHeight());
    addAndMakeVisible (*messageBox);
    PageFit::coverParent (*messageBox, MsgCont::kDesignSize);
    // The frame listens so that msgBoxButtonClicked can delete the box.
    messageBox->addListener (this);
}

void MainComp::msgBoxButtonClicked (int, int)
{
    // The box calls from its button's release and touches nothing afterwards.
    if (messageBox != nullptr && messageBox->isCurrentlyModal (false))
        messageBox->exitModalState (0);
    // The box is deleted only after it has left its modal state.
    messageBox.reset();
}

