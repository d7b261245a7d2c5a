#pragma once

#include "library/PageButtons.h"
#include "library/PageDialog.h"
#include "library/Plugin_File.h"
#include "library/TextSetCurCont.h"
#include "ui/controls/ParDes.h"
#include "ui/frame/FileMan.h"

#include <memory>

class Bank_Program;
class KorvexAudioProcessor;

// The PRESET BANK page of the Preset Manager: the forty host programs, filled
// from preset (.fxp), preset bank (.fxb) and program-group files or from the
// mirrored groups, saved as preset and bank files, renamed, and set from the
// edit buffer. A row selected becomes the host's current program.
class Plugin_Bank : public juce::Component,
                    public LibButListener,
                    public textmsgListener,
                    public PlugFileListener,
                    public textSetCurListener
{
public:
    // Button ids.
    static constexpr int kLoad = 1211, kSave = 1209, kRename = 1203, kSetCurrent = 1316, kDone = 1201;
    // Menu ids beside 100-109 (load from the hub's groups).
    static constexpr int kLoadPresetFile = 11, kLoadBankFile = 10, kLoadGroupFile = 14, kFirstGroupItem = 100;
    static constexpr int kSavePresetFile = 21, kSaveBankFile = 20;
    static constexpr int kRenameCode = 1203;

    explicit Plugin_Bank (KorvexAudioProcessor& processor);
    ~Plugin_Bank() override;

    Plugin_File& getList() { return list; }
    PageButtons& getButtons() { return buttons; }
    PageDialog& getDialog() { return dialog; }
    FileMan& getFileMan() { return files; }
    const HintLine& getStatusLine() const { return statusLine; }
    // A question, the name form or SET CURRENT covers the page.
    bool isAsking() const { return dialog.isShowing() || (setCurrentBox != nullptr && setCurrentBox->isVisible()); }
    // Null until SET CURRENT was first opened.
    TextSetCurCont* getSetCurrentBox() const { return setCurrentBox.get(); }

    ParDes buildLoadMenu() const;
    ParDes buildSaveMenu() const;
    void loadMenuChosen (int id);
    void saveMenuChosen (int id);

    void openSetCurrentDialog();
    // Shows and enables the buttons the list's state allows.
    void refresh();

    void libButtonClicked (LibBut* button, int id) override;
    void libButtonEntered (LibBut* button, int) override { statusLine.showHintOf (button); }
    void libButtonExited (LibBut*, int) override { statusLine.showHintOf (nullptr); }
    void textMsgOk (int code, int value) override;
    void textMsgNo (int code, int value) override;
    void textMsgCancel (int code, int value) override;
    void plugFileEvent (int code, int value) override;
    void plugFileDoubleClicked (int code, int value) override;
    void setCurOk (int presetIndex) override;
    void setCurCancel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void askRename();
    void renamePreset (int preset, const juce::String& name, int category);
    void hideSetCurrentBox();

    // Files and groups (Plugin_Bank_Files.cpp).
    void openAndRead (int kind, std::function<void (const juce::String& path)> read);
    void loadPresetFile (const juce::String& path);
    void loadBankFile (const juce::String& path);
    void loadGroupFile (const juce::String& path);
    // The first `count` programs of the group become presets 1 ... count.
    void copyGroupToFxBank (const Bank_Program& group, int count);
    // After presets 1 ... count were replaced: the edit buffer follows the
    // current preset when it was among them, and the host reads the names.
    void presetsReplaced (int count);
    void saveBlock (int kind, const juce::String& defaultName, std::function<juce::MemoryBlock()> takeBlock);

    KorvexAudioProcessor& processor;
    std::unique_ptr<TextSetCurCont> setCurrentBox;
    HintLine statusLine;
    PageButtons buttons;
    Plugin_File list;
    PageDialog dialog;
    FileMan files;
};
