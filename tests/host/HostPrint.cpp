// Loads an installed bundle the way a host does and prints what a host sees.
#include "HostSession.h"

#include <iostream>

// Loads the bundle named on the command line, relative to the working directory, and prints the
// factory's vendor, the description, the buses, the parameter count and the first program's name;
// it exits with 2 on wrong usage, 1 when the bundle does not load or when there are fewer than 317
// parameters or other than 40 programs, and 0 otherwise.
int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: korvex_host_print BUNDLE.vst3\n";
        return 2;
    }

    juce::ScopedJuceInitialiser_GUI juce;
    int result = 0;
    {
        // The session sits in its own scope so that it, and with it the plug-in instance, is gone
        // before deleteAll runs.
        HostSession session (juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]));
        if (! session.isLoaded())
        {
            std::cerr << "could not load: " << session.getError() << "\n";
            return 1;
        }

        auto& plugin = session.getInstance();
        const auto& d = session.getDescription();
        // The vendor comes from a direct read of the module's factory, since the description does
        // not carry it.
        const auto factory = session.readFactory();
        std::cout << "vendor:      " << factory.vendor << "\n"
                  << "name:        " << d.name << " (" << d.category << ")\n"
                  << "version:     " << d.version << "\n"
                  << "processor:   " << plugin.getName() << "\n"
                  << "buses:       " << plugin.getBusCount (true) << " input of " << plugin.getChannelCountOfBus (true, 0)
                  << " channels, " << plugin.getBusCount (false) << " output of " << plugin.getChannelCountOfBus (false, 0) << " channels\n"
                  << "parameters:  " << plugin.getParameters().size() << " (the processor's 317 and the wrapper's own)\n"
                  << "programs:    " << plugin.getNumPrograms() << ", the first \"" << plugin.getProgramName (0) << "\"\n";
        result = plugin.getParameters().size() >= 317 && plugin.getNumPrograms() == 40 ? 0 : 1;
    }
    juce::DeletedAtShutdown::deleteAll();
    return result;
}
