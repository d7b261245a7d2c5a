#include "BenchRegistry.h"

#include "library/LibraryFile.h"
#include "library/QelFile.h"
#include "resources/Fonts.h"
#include "storage/FileBytes.h"
#include "storage/ProgramFiles.h"
#include "support/ScratchFolder.h"
#include "synth/DSI_Program.h"

KORVEX_BENCH ("Library of 10,000 programs")
{
    constexpr int count = 10000;
    ProgramRecordBlock records;
    for (int n = 0; n < count; ++n)
    {
        DSI_Program program;
        program.setName ("Program " + juce::String (n));
        auto record = program.getData();
        record[93] = (juce::uint8) (n % 20);
        records.append (record.data(), record.size());
    }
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
