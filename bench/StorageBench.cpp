/*
 * Times building and destroying the processor once its three files exist. Also times reading a
 * program group file written from factory bank 0.
 */
#include "BenchRegistry.h"

#include "plugin/KorvexAudioProcessor.h"
#include "storage/ProgramFiles.h"
#include "support/ScratchFolder.h"
#include "synth/Bank_Program.h"
#include "ui/frame/FileMan.h"

#include <juce_core/juce_core.h>

KORVEX_BENCH ("Storage")
{
    // The first processor writes all three files (ports as the setup page would).
    {
        KorvexAudioProcessor first;
        first.getHub().loadSavePorts (1);
    }

    // The scoped processor above is already gone here, so every timed construction finds the files
    // it wrote.
    const double construct = nanosecondsPerRun (20, [] { KorvexAudioProcessor processor; });
    // Nanoseconds divided by 1e6 give milliseconds.
    printResult ("construct and destroy the processor, three files present", construct / 1.0e6, "ms", "under 20 ms");

    Bank_Program group ("User Bank 0");
    group.loadFactoryBank (0);
    const auto path = ScratchFolder::current().getFolder().getChildFile ("Group.p5_b");
    ProgramFiles::writeProgramGroupFile (path, 0, group);

    FileMan files;
    const double read = nanosecondsPerRun (200, [&] { files.readProgramGroupFile (path.getFullPathName()); });
    printResult ("read a 40-program group file", read / 1.0e3, "us");
}
