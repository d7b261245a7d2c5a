#include "NeedsDisplay.h"

#include "support/MessagePump.h"
#include "ui/frame/FileMan.h"

#include <gtest/gtest.h>

// A host may close the editor, and with it its FileMan, while a file dialog
// is still open: the dialog goes away and its answer never arrives.
TEST (FileManDialog, ClosingTheOwnerWithADialogOpenIsSafe)
{
    SKIP_WITHOUT_DISPLAY();

    bool answered = false;
    for (const int mode : { FileMan::kOpen, FileMan::kSave })
    {
        auto files = std::make_unique<FileMan>();
        files->browseForFile (mode, mode == FileMan::kOpen ? 3 : 103, "Group", [&] (bool) { answered = true; });
        pumpMessagesFor (200);
        const bool ownDialog = ! juce::FileChooser::isPlatformDialogAvailable();
        if (ownDialog)
        {
            EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 1);
        }

        bool second = true;
        files->browseForFile (mode, 3, {}, [&] (bool chosen) { second = chosen; });
        EXPECT_FALSE (second) << "one dialog at a time";

        files.reset();
        pumpMessagesFor (200);
        if (ownDialog)
        {
            EXPECT_EQ (juce::ModalComponentManager::getInstance()->getNumModalComponents(), 0);
        }
    }
    EXPECT_FALSE (answered);
}
