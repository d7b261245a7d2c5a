/*
 * Checks LinkTarget::follow against the operating system itself. Each case builds folders, files
 * and symbolic links in a fresh scratch folder and follows one path. It then opens the same path
 * with open() and demands the same error code and, when the open succeeds, the same real path.
 * Cases name where the path should land relative to the scratch folder, or nothing when the system
 * refuses. A second test runs follow and open as another user, to check that folders without
 * search permission stop the way as they do for the system.
 */
#include "support/AnotherUser.h"
#include "support/ScratchFolder.h"

#include "storage/LinkTarget.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

// A path is followed to where the system itself opens or creates the file:
// the same place, or the same refusal.
namespace
{
// One symbolic link, made with symlink() after the first '$' in its text is replaced, so a text
// may be relative to the link's own folder or absolute.
struct Link
{
    std::string path;   // from the scratch folder
    std::string text;   // "$" stands for the scratch folder
};

// One scenario, with landsAt and folderMadeBefore relative to the scratch folder. folderMadeBefore
// makes a folder after follow ran but before the system opens. In 'a missing target folder',
// follow must already name Real/Shared/lib.p5_l although Real/Shared does not exist yet.
struct Case
{
    std::string what;
    std::vector<Link> links;
    std::vector<std::string> folders, files;   // made before the links
    std::string path;                          // followed
    std::string landsAt;                       // empty: the system opens nothing there
    std::string folderMadeBefore = {};         // by the writer, before it opens the file
};

const std::string kLibrary = "Real/Shared/lib.p5_l";

// Link 1 leads to link 2 and so on; the last to the library.
std::vector<Link> chainOf (int links)
{
    // For chainOf (3): Chain/1 holds "2", Chain/2 holds "3", and Chain/3 holds
    // "../Real/Shared/lib.p5_l", each read from the Chain folder, so following Chain/1 passes
    // three links; links must be at least 1.
    std::vector<Link> chain;
    for (int n = 1; n < links; ++n)
        chain.push_back ({ "Chain/" + std::to_string (n), std::to_string (n + 1) });
    chain.push_back ({ "Chain/" + std::to_string (links), "../" + kLibrary });
    return chain;
}

// The settings folder a link to another, as the user had it.
Link linkedSettings() { return { "Host/PlugSettings", "../Real/PlugSettings" }; }

std::vector<Case> cases()
{
    // host reaches real only through the linked settings folder Host/PlugSettings, so the cases
    // using them meet a link in the middle of a path.
    const std::string host = "Host/PlugSettings/default_Lib..p5_l", real = "Real/PlugSettings/default_Lib..p5_l";
    // A '..' in a link's text climbs from the folder the link really lies in, so
    // Real/PlugSettings/../Shared is Real/Shared and not Host/Shared. The rows after the chain of
    // 40 expect refusal: 41 links pass the system's limit of 40, a loop never ends, a
    // 300-character name is too long, a file cannot act as a folder, and '..' cannot pass a file
    // or a folder that does not exist.
    return {
        { "a plain file", {}, {}, { kLibrary }, kLibrary, kLibrary },
        { "a file not made yet", {}, { "Real/Shared" }, {}, kLibrary, kLibrary },
        { "a relative link", { { "Host/lib.p5_l", "../" + kLibrary } }, {}, { kLibrary }, "Host/lib.p5_l", kLibrary },
        { "an absolute link", { { "Host/lib.p5_l", "$/" + kLibrary } }, {}, { kLibrary }, "Host/lib.p5_l", kLibrary },
        { "a chain", chainOf (3), {}, { kLibrary }, "Chain/1", kLibrary },
        { "a link to a folder in the middle", { { "Host/Shared", "$/Real/Shared" } }, {}, { kLibrary }, "Host/Shared/lib.p5_l", kLibrary },
        { "the settings folder a link", { linkedSettings() }, {}, { real }, host, real },
        { "a relative text climbing out of a linked folder", { linkedSettings(), { real, "../Shared/lib.p5_l" } }, {},
          { kLibrary }, host, kLibrary },
        { "an absolute text climbing through a linked folder",
          { linkedSettings(), { real, "$/Host/PlugSettings/../Shared/lib.p5_l" } }, {}, { kLibrary }, host, kLibrary },
        { "climbing twice through linked folders", { { "Host/Deep/PlugSettings", "../../Real/PlugSettings" }, { real, "../../Real/Shared/lib.p5_l" } },
          {}, { kLibrary }, "Host/Deep/PlugSettings/default_Lib..p5_l", kLibrary },
        { "names with spaces, letters beyond ASCII and a closing dot",
          { { "Hôte/Plug Settings", "../Réel/Plug Settings" }, { "Réel/Plug Settings/default_Lib..p5_l", "../Partagé/bibliothèque ü." } },
          {}, { "Réel/Partagé/bibliothèque ü." }, "Hôte/Plug Settings/default_Lib..p5_l", "Réel/Partagé/bibliothèque ü." },
        { "a linked settings folder whose text closes with '/'", { { "Host/PlugSettings", "$/Real/PlugSettings/" }, { real, "../Shared/lib.p5_l" } },
          {}, { kLibrary }, host, kLibrary },
        { "a link to the folder it lies in", { { "Real/Here", "." } }, {}, { kLibrary }, "Real/Here/Shared/lib.p5_l", kLibrary },
        { "'..' at the root stays there", { { "Host/lib.p5_l", "/../..$/" + kLibrary } }, {}, { kLibrary }, "Host/lib.p5_l", kLibrary },
        { "a missing target", { linkedSettings(), { real, "../Shared/lib.p5_l" } }, { "Real/Shared" }, {}, host, kLibrary },
        { "a missing target folder", { linkedSettings(), { real, "../Shared/lib.p5_l" } }, {}, {}, host,
          kLibrary, "Real/Shared" },
        { "a long text", { { "Host/lib.p5_l", "$" + std::string (3600, '/') + kLibrary } }, {}, { kLibrary }, "Host/lib.p5_l", kLibrary },
        { "a chain of 40 links", chainOf (40), {}, { kLibrary }, "Chain/1", kLibrary },
        { "a chain of 41 links", chainOf (41), {}, { kLibrary }, "Chain/1", {} },
        { "a loop", { { "Host/a.p5_l", "b.p5_l" }, { "Host/b.p5_l", "a.p5_l" } }, {}, {}, "Host/a.p5_l", {} },
        { "a name in the text too long", { { "Host/lib.p5_l", "../Real/" + std::string (300, 'n') } }, { "Real" }, {}, "Host/lib.p5_l", {} },
        { "a file where a folder must be", { { "Host/lib.p5_l", "../" + kLibrary + "/lib.p5_l" } }, {}, { kLibrary }, "Host/lib.p5_l", {} },
        { "'..' past a file", { { "Host/lib.p5_l", "../" + kLibrary + "/../lib.p5_l" } }, {}, { kLibrary }, "Host/lib.p5_l", {} },
        { "a link to a folder where the file should be", { { "Host/lib.p5_l", "../Real/Shared" } }, {}, { kLibrary }, "Host/lib.p5_l", {} },
        { "a closing '/' after a name not made yet", { { "Host/lib.p5_l", "../" + kLibrary + "/" } }, { "Real/Shared" }, {}, "Host/lib.p5_l", {} },
        { "a closing '/' after a file", { { "Host/lib.p5_l", "../" + kLibrary + "/" } }, {}, { kLibrary }, "Host/lib.p5_l", {} },
        { "'..' past a folder not made yet", { { "Host/lib.p5_l", "../New/../" + kLibrary } }, {}, { kLibrary }, "Host/lib.p5_l", {} },
    };
}

// realpath with a null buffer allocates its result, which is copied and freed here; an empty
// string means realpath failed, for instance on a path that does not exist.
std::string realPathOf (const juce::File& file)
{
    char* real = ::realpath (file.getFullPathName().toRawUTF8(), nullptr);
    const std::string result = real != nullptr ? real : "";
    std::free (real);
    return result;
}
} // namespace

TEST (LinkTarget, LeadsWhereTheSystemOpensTheFile)
{
    for (const auto& c : cases())
    {
        // A new ScratchFolder for each case, so no case meets another case's links or files.
        const ScratchFolder run;
        // Its real path: no link on the way but the case's own (they count to 40).
        const juce::File folder (realPathOf (run.getFolder()));
        const auto at = [&] (const std::string& path) { return folder.getChildFile (path); };
        // Folders and files come before the links so that links can point at targets that already
        // exist; a failing ASSERT ends the whole test, not just this case.
        for (const auto& made : c.folders)
        {
            ASSERT_TRUE (at (made).createDirectory().wasOk()) << c.what;
        }
        for (const auto& made : c.files)
        {
            ASSERT_TRUE (at (made).create().wasOk()) << c.what;
        }
        for (const auto& link : c.links)
        {
            auto text = link.text;
            // Only the first '$' is replaced; the long-text case puts 3600 slashes after it, which
            // the system reads as one.
            if (const auto dollar = text.find ('$'); dollar != std::string::npos)
                text.replace (dollar, 1, folder.getFullPathName().toStdString());
            // symlink() makes no missing folders, so the link's parent folder is made first.
            ASSERT_TRUE (at (link.path).getParentDirectory().createDirectory().wasOk()) << c.what;
            ASSERT_EQ (::symlink (text.c_str(), at (link.path).getFullPathName().toRawUTF8()), 0) << c.what << ": " << std::strerror (errno);
        }

        // follow runs before folderMadeBefore is made and before open with O_CREAT can create the
        // file, so it sees the tree exactly as the system is about to meet it.
        const auto followed = LinkTarget::follow (at (c.path));

        if (! c.folderMadeBefore.empty())
        {
            ASSERT_TRUE (at (c.folderMadeBefore).createDirectory().wasOk()) << c.what;
        }
        // O_CREAT lets the open succeed where the file is not made yet, as a writer would; the
        // file then exists, which lets realPathOf resolve it in the comparison below.
        const int fd = ::open (at (c.path).getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        const int systemError = fd < 0 ? errno : 0;
        if (fd >= 0)
            ::close (fd);

        // Both sides are errno values, with 0 meaning the system opened the file.
        EXPECT_EQ (followed.error, systemError) << c.what << ": " << std::strerror (followed.error) << ", the system "
                                                << std::strerror (systemError);
        if (fd >= 0)
        {
            // Only after a successful open is there a real path to compare with.
            EXPECT_EQ (followed.file.getFullPathName().toStdString(), realPathOf (at (c.path))) << c.what;
        }
        // Refused cases expect a default juce::File, so follow must not return a partial path next
        // to its error.
        EXPECT_EQ (followed.file, c.landsAt.empty() ? juce::File() : folder.getChildFile (c.landsAt)) << c.what;
    }
}

// A link with an empty text cannot be made here; a path that is none leads nowhere.
TEST (LinkTarget, AnEmptyPathLeadsNowhere)
{
    // A default juce::File has an empty path, for which follow must report ENOENT.
    EXPECT_EQ (LinkTarget::follow (juce::File()).error, ENOENT);
}

// A folder the user may not search stops the system's way wherever the way
// passes through it: also on a ".." that only climbs out of it again, so
// nothing is written or locked where the system would open nothing.
TEST (LinkTarget, AFolderThatMayNotBeSearchedStopsTheWayAsForTheSystem)
{
    const ScratchFolder run;
    const juce::File folder (realPathOf (run.getFolder()));
    // Joined as text rather than through getChildFile, so the '..' in Host/ShutLink/.. reaches
    // follow and open as written.
    const auto at = [&] (const std::string& path) { return juce::File (folder.getFullPathName() + "/" + juce::String (path)); };
    for (const auto* made : { "Real/Shared/lib.p5_l", "Real/Shut/lib.p5_l", "Real/SearchOnly/lib.p5_l" })
    {
        ASSERT_TRUE (at (made).create().wasOk());
        // Permission 6 on each file lets the other user open it for writing, so only the folders'
        // permissions decide each case.
        ASSERT_TRUE (AnotherUser::permit (at (made), 6));
    }
    ASSERT_TRUE (at ("Host").createDirectory().wasOk());
    // ShutLink leads into the folder that cannot be searched; the other two texts enter a folder
    // and leave it again with '..' toward Real/Shared.
    const struct
    {
        const char* path;
        const char* text;
    } links[] = {
        { "Host/ShutLink", "../Real/Shut" },
        { "Host/climbsOutOfShut.p5_l", "../Real/Shut/../Shared/lib.p5_l" },
        { "Host/climbsOutOfSearchOnly.p5_l", "../Real/SearchOnly/../Shared/lib.p5_l" },
    };
    for (const auto& link : links)
    {
        ASSERT_EQ (::symlink (link.text, at (link.path).getFullPathName().toRawUTF8()), 0) << link.path;
    }
    // The folders are narrowed only after the files inside were made, since making them needs
    // search permission on these folders.
    ASSERT_TRUE (AnotherUser::permit (at ("Real/Shut"), 6));         // read and write, no search
    ASSERT_TRUE (AnotherUser::permit (at ("Real/SearchOnly"), 1));   // search alone

    // Shut refuses every way through it, even Host/ShutLink/.. and a text that only passes it with
    // '..'. SearchOnly, without read permission, still lets a path through, because passing a
    // folder needs search alone.
    const struct
    {
        const char* path;
        const char* landsAt;   // empty: refused
    } cases[] = {
        { "Real/Shut/lib.p5_l", "" },
        { "Host/ShutLink/lib.p5_l", "" },
        { "Host/climbsOutOfShut.p5_l", "" },
        { "Host/ShutLink/..", "" },
        { "Real/SearchOnly/lib.p5_l", "Real/SearchOnly/lib.p5_l" },
        { "Host/climbsOutOfSearchOnly.p5_l", "Real/Shared/lib.p5_l" },
    };
    for (const auto& c : cases)
    {
        // follow and open both run while other exists, and isActing is asserted so the checks run
        // as the other user rather than as the test's own.
        const AnotherUser other;
        ASSERT_TRUE (other.isActing());
        const auto followed = LinkTarget::follow (at (c.path));
        // No O_CREAT: every file here exists, so only the search permission of the folders
        // decides.
        const int fd = ::open (at (c.path).getFullPathName().toRawUTF8(), O_WRONLY | O_CLOEXEC);
        const int systemError = fd < 0 ? errno : 0;
        if (fd >= 0)
            ::close (fd);

        // Beyond matching the system, follow must give EACCES exactly for the refused rows, so a
        // refusal for any other reason fails here.
        EXPECT_EQ (followed.error, *c.landsAt != 0 ? 0 : EACCES) << c.path << ": " << std::strerror (followed.error);
        EXPECT_EQ (followed.error, systemError) << c.path << ": the system " << std::strerror (systemError);
        EXPECT_EQ (followed.file, *c.landsAt != 0 ? at (c.landsAt) : juce::File()) << c.path;
    }
    // Gives Shut back read, write and search once the loop is done.
    ASSERT_TRUE (AnotherUser::permit (at ("Real/Shut"), 7));
}
