// A plug-in instance in a process of its own, as hosts that run each plug-in
// apart make one: it adds programs one at a time through its LIBRARY page to
// the default library of the settings folder it is given.
//
//   korvex_library_writer SETTINGS_FOLDER COUNT NAME_PREFIX READY_FILE GO_FILE
//
// It reads the library, creates READY_FILE, waits for GO_FILE, then adds COUNT
// programs named "NAME_PREFIX n". An add whose write found the other process
// holding the lock too long is kept by the page, as for a user: the writer
// goes on, and at the end shows the page again until its kept programs are
// written. Exit code 0 when every one is in the file.

#include "library/LibClass.h"
#include "library/LibraryFile.h"
#include "plugin/KorvexAudioProcessor.h"
#include "storage/PlatformFolders.h"
#include "storage/SettingsPaths.h"
#include "synth/DSI_Program.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdio>

namespace
{
juce::JUCEApplicationBase* noApplication() { return nullptr; }

int fail (const juce::String& why)
{
    std::fprintf (stderr, "%s\n", why.toRawUTF8());
    return 1;
}

bool waitFor (const juce::File& file, int timeoutMs)
{
    const auto start = juce::Time::getMillisecondCounter();
    while (! file.exists())
    {
        if ((int) (juce::Time::getMillisecondCounter() - start) > timeoutMs)
            return false;
        juce::Thread::sleep (1);
    }
    return true;
}

bool answerLockInUse (LibClass& page);

int addPrograms (LibClass& page, MidiCntrState& hub, int count, const juce::String& prefix)
{
    for (int n = 0; n < count; ++n)
    {
        const auto name = prefix + " " + juce::String (n);
        DSI_Program program;
        program.setName (name);
        hub.setEditBuffer (program.getData());

        page.getButtons().get (LibClass::kAddCurrent).click();
        auto* box = page.getDialog().getBox();
        if (box == nullptr || ! page.isAsking())
            return fail ("ADD CURRENT asked nothing for " + name);
        box->getNameField().setText (name);
        box->getButton (TextInputCont::kOkId).click();
        if (page.isAsking() && ! answerLockInUse (page))
            return fail (name + ": " + box->getPrompt());
    }
    return 0;
}

// The write met the lock held past its wait: the page kept the change.
bool answerLockInUse (LibClass& page)
{
    auto* box = page.getDialog().getBox();
    if (! box->getPrompt().contains ("another program is using the library"))
        return false;
    box->getButton (TextInputCont::kOkId).click();
    return true;
}

juce::StringArray missingFrom (const juce::File& library, int count, const juce::String& prefix)
{
    const auto records = LibraryFile::read (library).records;
    juce::StringArray names, missing;
    for (int n = 0; n < recordBlockCount (records); ++n)
        names.add (recordBlockGetName (records, n).trimEnd());
    for (int n = 0; n < count; ++n)
        if (! names.contains (prefix + " " + juce::String (n)))
            missing.add (prefix + " " + juce::String (n));
    return missing;
}

// Shows the page again, as a user would, until every program it kept is written.
int writeWhatWasKept (LibClass& page, const juce::File& library, int count, const juce::String& prefix)
{
    const auto start = juce::Time::getMillisecondCounter();
    for (;;)
    {
        const auto missing = missingFrom (library, count, prefix);
        if (missing.isEmpty())
            return 0;
        if ((int) (juce::Time::getMillisecondCounter() - start) > 20000)
            return fail ("Never written: " + missing.joinIntoString (", "));
        page.showDiskNow();
        if (page.isAsking() && ! answerLockInUse (page))
            return fail ("Showing the page again: " + page.getDialog().getBox()->getPrompt());
        juce::Thread::sleep (10);
    }
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 6)
        return fail ("usage: korvex_library_writer SETTINGS_FOLDER COUNT NAME_PREFIX READY_FILE GO_FILE");

    juce::JUCEApplicationBase::createInstance = &noApplication;
    const juce::ScopedJuceInitialiser_GUI framework;
    const juce::File settings (juce::String::fromUTF8 (argv[1]));
    PlatformFolders::overrideFolders (settings, settings.getSiblingFile ("Documents"));

    int result = 0;
    {
        KorvexAudioProcessor processor;
        LibClass page (processor);
        page.openDefaultLibrary();
        if (page.isAsking())
            return fail ("The library could not be read: " + page.getDialog().getBox()->getPrompt());

        juce::File (juce::String::fromUTF8 (argv[4])).create();
        if (! waitFor (juce::File (juce::String::fromUTF8 (argv[5])), 60000))
            return fail ("No go");
        const int count = juce::String (argv[2]).getIntValue();
        const auto prefix = juce::String::fromUTF8 (argv[3]);
        result = addPrograms (page, processor.getHub(), count, prefix);
        if (result == 0)
            result = writeWhatWasKept (page, defaultLibraryFilePath(), count, prefix);
    }
    PlatformFolders::resetOverrides();
    return result;
}
