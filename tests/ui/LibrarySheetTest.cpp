#include "LibraryTestSupport.h"
#include "PresetManagerTestSupport.h"
#include "SheetOutput.h"

#include "library/BankComp.h"
#include "library/GroupTransferControl.h"
#include "library/LeftOverLibraries.h"
#include "library/LibClass.h"
#include "library/LibraryFile.h"
#include "library/WriteSnd.h"
#include "storage/FileLock.h"
#include "storage/SettingsPaths.h"
#include "support/DescriptorLimit.h"
#include "support/FileSizeLimit.h"
#include "support/ExpectedCodes.h"
#include "support/FactorySlots.h"

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

// The library's windows drawn on their own, at 1x and 2x, for a person to
// look at: the bank view on a user group with a program selected, the write
// window with its rename box, and a receive in progress over the bank view.
namespace
{
constexpr int kWidth = 1140, kHeight = 620;

void writeBoth (juce::Component& c, const juce::String& name)
{
    const auto folder = sheetsFolder().getChildFile ("library");
    folder.createDirectory();
    for (const float scale : { 1.0f, 2.0f })
    {
        const auto image = c.createComponentSnapshot (c.getLocalBounds(), true, scale);
        EXPECT_TRUE (writePng (image, folder.getChildFile (name + (scale > 1.0f ? "-x2.png" : ".png"))));
    }
}

// Names the first programs of a user group as a musician's own group would read.
void nameSomePrograms (MidiCntrState& hub)
{
    const char* names[] = { "Brass Section", "Warm Pad", "Sync Lead", "Deep Sub", "Glass Keys", "Choir Vox", "Poly Sweep" };
    for (int s = 0; s < 7; ++s)
        setName (hub, 2, s + 3, names[s]);
}

// A library of `count` programs from the built-in groups in turn, named by
// `nameOf`, in categories 0 to 19.
ProgramRecordBlock libraryOf (int count, const std::function<juce::String (int)>& nameOf)
{
    ProgramRecordBlock records;
    for (int n = 0; n < count; ++n)
    {
        const auto r = namedProgram (factorySlot (n / 40 % 5, n % 40), nameOf (n), n % 20);
        records.append (r.data(), r.size());
    }
    return records;
}
} // namespace

TEST (LibrarySheet, BankViewWriteWindowAndTransfer)
{
    ProcessorRig rig;
    // The editor loads the knob pictures as it opens; the small panel draws with them.
    rig.processor.getPictures().loadKnobImages();
    nameSomePrograms (rig.hub);
    rig.hub.setCurrentLocation (2, 5);

    juce::Component editor;
    editor.setSize (kWidth, kHeight);
    BankComp view (rig.processor);
    editor.addAndMakeVisible (view);
    view.layoutForSize (kWidth, kHeight - 24);
    view.prepareToOpen();
    view.setVisible (true);
    writeBoth (view, "bank-view");

    GroupTransferControl transfer (rig.hub, editor);
    rig.synth.setAnswer (SimulatedSynth::Answer::whenPumped);
    ASSERT_EQ (transfer.start (7, 0), GroupTransferControl::StartResult::started);
    transfer.handleMessageCode (ExpectedCode::bulkProgramReceived (2, 27));
    writeBoth (editor, "transfer-in-progress");
    transfer.end();

    WriteSnd window (rig.processor, 2, 5, rig.hub.getProgramGroup().getCurrentName(), 3);
    window.layoutForSize (kWidth, kHeight - 24);
    window.setVisible (true);
    window.openRenameBox();
    writeBoth (window, "write-window");
}

// The LIBRARY page as the Preset Manager shows it (1,000 x 528): a library of
// 10,000 programs scrolled to its end, with wide names in long categories and
// the last row selected; and the message of a default library that could not
// be read.
TEST (LibrarySheet, LibraryPageAtTenThousandProgramsAndItsFileMessages)
{
    const char* names[] = { "WWWWWWWWWWWWWWWW", "Mmmmmmmmmmmmmmmm", "Brass Section", "Glass Keys" };
    const auto records = libraryOf (10000, [&] (int n) {
        return n >= 9990 ? juce::String (names[n % 4]) : "Program " + juce::String (n);
    });
    ASSERT_TRUE (LibraryFile::write (defaultLibraryFilePath(), records).wasOk());

    PageRig rig;
    {
        LibClass page (rig.processor);
        page.setBounds (0, 50, 1000, 528);
        page.openDefaultLibrary();
        page.getList().setScroll (1000000);
        page.getList().selectRow (9998);
        writeBoth (page, "library-page-10000");
    }

    auto bytes = bytesOf (defaultLibraryFilePath());
    bytes[0] = 'Q';
    ASSERT_TRUE (defaultLibraryFilePath().replaceWithData (bytes.data(), bytes.size()));
    LibClass page (rig.processor);
    page.setBounds (0, 50, 1000, 528);
    page.openDefaultLibrary();
    writeBoth (page, "library-page-unreadable");
    page.getDialog().hide();

    // Found damaged while saving; then one that could not be opened for a moment.
    rig.hub.setEditBuffer (factorySlot (4, 3));
    page.getButtons().get (LibClass::kAddCurrent).click();
    page.getDialog().getBox()->getButton (TextInputCont::kOkId).click();
    ASSERT_TRUE (defaultLibraryFilePath().replaceWithText ("junk"));
    page.getList().selectRow (0);
    page.getButtons().get (LibClass::kRename).click();
    page.getDialog().getBox()->getNameField().setText ("Renamed");
    page.getDialog().getBox()->getButton (TextInputCont::kOkId).click();
    writeBoth (page, "library-page-damaged-while-saving");

    LibClass another (rig.processor);
    another.setBounds (0, 50, 1000, 528);
    {
        const DescriptorLimit noneLeft;
        another.openDefaultLibrary();
    }
    writeBoth (another, "library-page-could-not-open");
    another.getDialog().hide();

    // A save stopped by another program that holds the lock; then by a lock
    // file that cannot be opened, with its name and the system's words.
    ASSERT_TRUE (LibraryFile::write (defaultLibraryFilePath(), records).wasOk());
    another.showDiskNow();
    {
        const FileLock heldElsewhere (defaultLibraryFilePath());
        another.getButtons().get (LibClass::kAddCurrent).click();
        another.getDialog().getBox()->getButton (TextInputCont::kOkId).click();
    }
    writeBoth (another, "library-page-lock-in-use");
    another.getDialog().hide();
    rig.hub.setEditBuffer (factorySlot (4, 5));
    {
        const DescriptorLimit noneLeft;
        another.getButtons().get (LibClass::kAddCurrent).click();
        another.getDialog().getBox()->getButton (TextInputCont::kOkId).click();
    }
    writeBoth (another, "library-page-lock-not-made");
}

// A change another instance had overtaken, with the longest names, told
// together with a save that failed.
TEST (LibrarySheet, AChangeNotMadeToldWithAFailedSave)
{
    const auto records = libraryOf (3, [] (int) { return juce::String ("WWWWWWWWWWWWWWWW"); });
    ASSERT_TRUE (LibraryFile::write (defaultLibraryFilePath(), records).wasOk());

    PageRig rig;
    LibClass first (rig.processor), second (rig.processor);
    for (auto* page : { &first, &second })
    {
        page->setBounds (0, 50, 1000, 528);
        page->openDefaultLibrary();
        page->getList().selectRow (1);
    }
    {
        // The second page's addition waits for a write.
        const FileSizeLimit fullDisk (256);
        rig.hub.setEditBuffer (factorySlot (4, 3));
        second.getButtons().get (LibClass::kAddCurrent).click();
        second.getDialog().getBox()->getButton (TextInputCont::kOkId).click();
        second.getDialog().hide();
    }
    first.getButtons().get (LibClass::kRename).click();
    first.getDialog().getBox()->getNameField().setText ("MMMMMMMMMMMMMMMM");
    first.getDialog().getBox()->getButton (TextInputCont::kOkId).click();

    {
        const FileSizeLimit fullDisk (256);
        second.getList().selectRow (1);
        second.getButtons().get (LibClass::kDelete).click();
        second.getDialog().getBox()->getButton (TextInputCont::kOkId).click();
    }
    writeBoth (second, "library-page-change-not-made");
}

// A change kept while another program held the lock, saved by a later try
// with nobody acting: the page's status line says so. Then a library whose
// path leads the system to no file (links in a loop), as the page tells it
// when it opens and when a change cannot be saved.
TEST (LibrarySheet, AKeptChangeSavedLaterAndALibraryThatLeadsNowhere)
{
    const auto records = libraryOf (10, [] (int n) { return "Program " + juce::String (n); });
    ASSERT_TRUE (LibraryFile::write (defaultLibraryFilePath(), records).wasOk());

    PageRig rig;
    {
        LibClass page (rig.processor);
        page.setBounds (0, 50, 1000, 528);
        page.openDefaultLibrary();
        rig.hub.setEditBuffer (factorySlot (4, 3));
        {
            const FileLock heldElsewhere (defaultLibraryFilePath());
            page.getButtons().get (LibClass::kAddCurrent).click();
            page.getDialog().getBox()->getNameField().setText ("Kept");
            page.getDialog().getBox()->getButton (TextInputCont::kOkId).click();
            page.getDialog().hide();
        }
        EXPECT_FALSE (rig.processor.getKeptLibraryWriter().retryNow());   // nothing is kept after it
        EXPECT_EQ (page.getStatusLine().getText(), "The kept change is now saved in default_Lib..p5_l.");
        writeBoth (page, "library-page-kept-change-saved");
    }

    const auto library = defaultLibraryFilePath();
    ASSERT_TRUE (library.deleteFile());
    ASSERT_EQ (::symlink ("loop.p5_l", library.getFullPathName().toRawUTF8()), 0);
    ASSERT_EQ (::symlink ("default_Lib..p5_l", library.getSiblingFile ("loop.p5_l").getFullPathName().toRawUTF8()), 0);
    {
        LibClass page (rig.processor);
        page.setBounds (0, 50, 1000, 528);
        page.openDefaultLibrary();
        writeBoth (page, "library-page-leads-nowhere-opened");
        page.getDialog().hide();
        page.getButtons().get (LibClass::kAddCurrent).click();
        page.getDialog().getBox()->getButton (TextInputCont::kOkId).click();
        writeBoth (page, "library-page-leads-nowhere");
        page.getDialog().hide();
    }
    // The change the page kept goes with this test's folder.
    EXPECT_EQ (LeftOverLibraries::take (library).size(), 1u);
}
