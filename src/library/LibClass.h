#pragma once

#include "library/CatContainer.h"
#include "library/KeptLibraryWriter.h"
#include "library/LibraryStore.h"
#include "library/PageButtons.h"
#include "library/PageDialog.h"
#include "library/QelFile.h"
#include "library/SimpleLabel.h"
#include "ui/controls/ParDes.h"
#include "ui/frame/FileMan.h"

class KorvexAudioProcessor;

// The LIBRARY page of the Preset Manager: the library list, the command
// buttons, the category panel with its counts, the chosen category's name and
// the hint line. Every row selected becomes the host's current program and
// the edit buffer at once. The page reads the default library when the
// Preset Manager creates it or shows it again, and writes it after every
// change to it (LibraryStore). A write that fails is reported, and the change
// is kept: the next write takes it, or the process's kept-change writer once
// the way is free (KeptLibraryWriter); when the page goes first, the process
// keeps it.
class LibClass : public juce::Component,
                 public KeptLibraryWriter::Page,
                 public LibButListener,
                 public textmsgListener,
                 public QelFileListener,
                 public CatListener
{
public:
    // Button ids.
    static constexpr int kLoad = 1319, kSave = 1209, kClearAll = 1205, kRename = 1203, kDelete = 1204,
                         kAddCurrent = 1207, kDone = 1201;
    // Dialog codes and kinds.
    static constexpr int kAppendOrSaveCode = 256, kClearCode = 768, kDeleteCode = 1024, kRenameCode = 1280,
                         kAddCode = 1536, kInformationCode = 0;
    static constexpr int kAppendKind = 5, kSaveKind = 6;
    // LOAD menu ids beside 100-109 (the hub's groups).
    static constexpr int kFromLibraryFile = 200, kFromGroupFile = 300, kFromPresetBank = 777, kFirstGroupItem = 100;

    explicit LibClass (KorvexAudioProcessor& processor);
    ~LibClass() override;

    // Reads the default library (once, when the Preset Manager creates the
    // page); a damaged file is kept aside, and the user is told.
    void openDefaultLibrary();
    // The page shows again: it shows what the default library holds now, with
    // this page's changes that still wait made on it.
    void showDiskNow();

    QelFile& getList() { return list; }
    CatContainer& getCategoryPanel() { return categoryPanel; }
    const SimpleLabel& getCategoryTitle() const { return categoryTitle; }
    const HintLine& getStatusLine() const { return statusLine; }
    PageButtons& getButtons() { return buttons; }
    PageDialog& getDialog() { return dialog; }
    FileMan& getFileMan() { return files; }
    // A question or form covers the page: its answer is about the selection as it is.
    bool isAsking() const { return dialog.isShowing(); }

    // The kept-change writer's: a kept change (its own, or one left over for
    // its file) is tried again without waiting for the lock, unless a
    // question is open; once its own is written whole, the page shows the
    // file and says so in its status line until its next change. A try that
    // failed is not told again.
    bool hasKeptChange() const override;
    KeptLibraryWriter::Retry retryKeptChange() override;
    void libraryWritten() override;

    ParDes buildLoadMenu() const;
    void loadMenuChosen (int id);

    void libButtonClicked (LibBut* button, int id) override;
    void libButtonEntered (LibBut* button, int) override { statusLine.showHintOf (button); }
    void libButtonExited (LibBut*, int) override { statusLine.showHintOf (nullptr); }
    void textMsgOk (int code, int kind) override;
    void textMsgNo (int code, int kind) override;
    void textMsgCancel (int code, int kind) override;
    void qelFileEvent (int code, int value) override;
    void qelFileDoubleClicked (int code, int value) override;
    void categoryChosen (int category) override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    void updateButtons();
    void applySelected();
    void showCounts();

    void askRename();
    void askDelete();
    void askAddCurrent();
    void renameSelected();
    void addCurrentProgram (const juce::String& name, int category);
    void askAppendOrReplace();
    // The pending records join the library, unless it would grow too large
    // for a library file: then nothing changes, and the user hears why.
    void commitPending (bool append);

    // Files (LibClass_Files.cpp). `thenAsk` runs only while the page exists,
    // once something was read into the pending records.
    // A library file (kind 4) or a program-group file (kind 3).
    void chooseFileToImport (int kind, std::function<void()> thenAsk);
    void importFile (const juce::String& path, bool asLibrary, const std::function<void()>& thenAsk);
    void importPresetBank();
    // Asks for a file and writes the library there; saved (true) only when it was written.
    void saveAs (std::function<void (bool saved)> done);
    // Reads the default library file, writes this page's changes to it when
    // some wait, shows the library as it then stands and tells what went wrong.
    void syncDefaultLibrary();
    void tellAbout (const LibraryStore::Synced& synced);
    // A question or form is open (not a message).
    bool isAskingQuestion() const;
    // Shows the library as a try of the kept-change writer left it; tells of
    // a failed write only with `tellFailure` (changes left over became this page's).
    void showRetried (LibraryStore::Synced synced, bool tellFailure);
    // The row showing the record, or `otherwise` when none does.
    int rowOfRecord (int record, int otherwise) const;
    // Changes of this page that another instance had overtaken, now shown as
    // it left them; with a message up that was told just before, told with it.
    void tellNotMade (const LibraryStore::Synced& synced, bool withMessageUp);

    KorvexAudioProcessor& processor;
    juce::Colour background { 0xff373535 };
    PageButtons buttons;
    QelFile list;
    HintLine statusLine;
    PageDialog dialog;
    CatContainer categoryPanel;
    SimpleLabel categoryTitle { juce::Colour (0xff373535), 16.0f, juce::Font::bold, juce::Justification::centredLeft };
    FileMan files;
    LibraryStore store;
    KeptLibraryWriter& keptWriter;
};
