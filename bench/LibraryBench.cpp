#include "BenchRegistry.h"

#include "library/LibClass.h"
#include "library/LibraryFile.h"
#include "library/QelFile.h"
#include "plugin/KorvexAudioProcessor.h"
#include "resources/Fonts.h"
#include "storage/FileBytes.h"
#include "storage/FileLock.h"
#include "storage/ProgramFiles.h"
#include "storage/SettingsPaths.h"
#include "support/ScratchFolder.h"
#include "synth/DSI_Program.h"

namespace
{
// `count` programs, all different, in twenty categories.
ProgramRecordBlock distinctPrograms (int count)
{
    ProgramRecordBlock records;
    for (int n = 0; n < count; ++n)
    {
        DSI_Program program;
        program.setName ("Program " + juce::String (n));
        auto record = program.getData();
        record[93] = (juce::uint8) (n % 20);
        records.append (record.data(), record.size());
    }
    return records;
}
} // namespace

KORVEX_BENCH ("Library of 10,000 programs")
{
    constexpr int count = 10000;
    const auto records = distinctPrograms (count);
    const auto file = ScratchFolder::current().getFolder().getChildFile ("Big.p5_l");
    LibraryFile::write (file, records);

    const EmbeddedFonts fonts;
    QelFile list;
    list.setRowWidth (302);
    list.setBounds (0, 0, 334, 510);

    const double load = nanosecondsPerRun (20, [&] {
        const auto bytes = FileBytes::read (file, ProgramFiles::kMaxBytes);
        list.replaceFromDefault (LibraryFile::recordsOf (bytes.getData(), bytes.getSize()));
    });
    printResult ("read the file, show all and count the categories", load / 1.0e6, "ms", "under 10 ms");

    int category = 0;
    const double filter = nanosecondsPerRun (200, [&] {
        list.setFilterCategory (category++ % 20);
        list.setFilter (LibraryModel::kShowCategory);
    });
    printResult ("filter by a category", filter / 1.0e6, "ms", "under 10 ms");

    DSI_Program absent;
    absent.setName ("Not in there");
    const auto missing = absent.getData();
    const double search = nanosecondsPerRun (200, [&] { recordBlockContains (list.getModel().getRecords(), missing); });
    printResult ("search the library for a program it does not hold", search / 1.0e6, "ms", "under 10 ms");

    list.setFilter (LibraryModel::kShowAll);
    int position = 0;
    const double scroll = nanosecondsPerRun (200, [&] {
        list.setScroll (position += 50);
        list.createComponentSnapshot (list.getLocalBounds());
    });
    printResult ("scroll and draw the visible rows", scroll / 1.0e6, "ms");
}

// LOAD, "From Library File", into an empty library: the file read, its
// duplicates found, the records shown and counted. The cost must grow with
// the number of programs, not with its square.
KORVEX_BENCH ("Importing a library file of 10,000 to 40,000 programs")
{
    const EmbeddedFonts fonts;
    double perProgram[3] {};
    int step = 0;
    for (const int count : { 10000, 20000, 40000 })
    {
        const auto file = ScratchFolder::current().getFolder().getChildFile ("Import" + juce::String (count) + ".p5_l");
        LibraryFile::write (file, distinctPrograms (count));

        QelFile list;
        list.setRowWidth (302);
        list.setBounds (0, 0, 334, 510);
        const double import = nanosecondsPerRun (10, [&] {
            const auto bytes = FileBytes::read (file, ProgramFiles::kMaxBytes);
            list.parseRecords (bytes.getData(), bytes.getSize(), (size_t) LibraryFile::kTagSize);
            list.commitPending (false);
        });
        perProgram[step++] = import / count;
        const juce::String what = "import " + juce::String (count) + " programs into the list";
        printResult (what.toStdString(), import / 1.0e6, "ms", count == 40000 ? "under 100 ms" : "");
    }
    printResult ("cost per program at 40,000 against 10,000", perProgram[2] / perProgram[0], "x", "about 1 (linear)");

    // The same through the page, the default library written to the disk as well.
    KorvexAudioProcessor processor;
    const auto file = ScratchFolder::current().getFolder().getChildFile ("Import40000.p5_l");
    const double onPage = nanosecondsPerRun (5, [&] {
        defaultLibraryFilePath().deleteFile();   // an empty library takes the import without a question
        LibClass page (processor);
        page.openDefaultLibrary();
        page.getFileMan().dialogStandIn = [&file] (int, int, const juce::String&, std::function<void (const juce::File&)> answer) {
            answer (file);
        };
        page.loadMenuChosen (LibClass::kFromLibraryFile);
    });
    printResult ("LIBRARY page: import 40,000, the default library written", onPage / 1.0e6, "ms");
}

// One add, rename and delete on the LIBRARY page, each written to the default
// library at once: read it under the lock, compare, write it whole and sync it
// to the disk. Also an add made after another instance wrote the file, which
// merges this instance's change into what the file now holds.
KORVEX_BENCH ("One edit of a default library of 10,000 and 40,000 programs")
{
    const EmbeddedFonts fonts;
    KorvexAudioProcessor processor, other;
    for (const int count : { 10000, 40000 })
    {
        const ScratchFolder run;
        LibraryFile::write (defaultLibraryFilePath(), distinctPrograms (count));
        LibClass page (processor), otherPage (other);
        page.openDefaultLibrary();
        otherPage.openDefaultLibrary();

        int serial = 0;
        auto add = [&serial] (LibClass& onPage, KorvexAudioProcessor& owner) {
            DSI_Program program;
            program.setName ("Added " + juce::String (serial++));
            owner.getHub().setEditBuffer (program.getData());
            onPage.getButtons().get (LibClass::kAddCurrent).click();
            onPage.getDialog().getBox()->getButton (TextInputCont::kOkId).click();
        };
        auto answerOk = [&page] { page.getDialog().getBox()->getButton (TextInputCont::kOkId).click(); };

        const double added = nanosecondsPerRun (10, [&] { add (page, processor); });
        const double renamed = nanosecondsPerRun (10, [&] {
            page.getList().selectRow (serial % count);
            page.getButtons().get (LibClass::kRename).click();
            page.getDialog().getBox()->getNameField().setText ("Renamed " + juce::String (serial++));
            answerOk();
        });
        const double deleted = nanosecondsPerRun (10, [&] {
            page.getList().selectRow (0);
            page.getButtons().get (LibClass::kDelete).click();
            answerOk();
        });

        // The other page writes first each time, so this page's add is a merge.
        double merged = 0;
        constexpr int merges = 10;
        for (int i = 0; i < merges; ++i)
        {
            add (otherPage, other);
            const auto start = juce::Time::getHighResolutionTicks();
            add (page, processor);
            merged += juce::Time::highResolutionTicksToSeconds (juce::Time::getHighResolutionTicks() - start);
        }

        const auto of = " (" + juce::String (count) + " programs)";
        printResult (("add" + of).toStdString(), added / 1.0e6, "ms");
        printResult (("rename" + of).toStdString(), renamed / 1.0e6, "ms");
        printResult (("delete" + of).toStdString(), deleted / 1.0e6, "ms");
        // An upper bound of the time a writer holds the lock: another waits for it only so long.
        const auto lockWait = "well under the " + std::to_string (FileLock::kWaitMs) + " ms a writer waits for the lock";
        printResult (("add after another instance's add" + of).toStdString(), merged / merges * 1.0e3, "ms",
                     count == 40000 ? lockWait : std::string());
    }
}
