/*
 * Checks library files and the LibraryModel that edits them. A file is a 13-byte lead tag, whole
 * 128-byte program records and a 13-byte trail tag. The tests write and read such files, classify
 * byte images, parse records into a pending block and commit them, count categories and filter
 * rows, name records, and track each record's origin and unsaved edits. They also merge one
 * instance's edits onto a file another instance rewrote, report what a read finds on disk, and
 * read files replaced during the read. Every file lives in the scratch folder that StorageTest
 * supplies.
 */
#include "StorageFixture.h"

#include "library/LibraryFile.h"
#include "library/LibraryModel.h"
#include "storage/FileBytes.h"
#include "storage/ProgramFiles.h"
#include "support/DescriptorLimit.h"
#include "support/FactorySlots.h"
#include "synth/SysexMessages.h"

#include <atomic>
#include <cstring>
#include <functional>
#include <thread>
#include <unistd.h>

namespace
{
// Both tags are 13 bytes, so records start at offset 13 and an empty library is 26 bytes.
const std::string kLead = "PX______Libr>";
const std::string kTrail = "<PX______Libr";

ProgramRecordBlock blockOf (std::initializer_list<ProgramRecord> records)
{
    ProgramRecordBlock block;
    for (const auto& r : records)
        block.append (r.data(), r.size());
    return block;
}

// Bytes of a file: the lead tag, the records, `extra` bytes of 0x55.
Bytes libraryFile (std::initializer_list<ProgramRecord> records, size_t extra = 13)
{
    // No trail tag is written: the default 13 bytes of 0x55 take its place, so the length matches
    // a written file of the same records.
    auto bytes = bytesOfText (kLead);
    for (const auto& r : records)
        bytes.insert (bytes.end(), r.begin(), r.end());
    bytes.insert (bytes.end(), extra, 0x55);
    return bytes;
}
} // namespace

using LibraryFileTest = StorageTest;

TEST_F (LibraryFileTest, ThreeRecordsRoundTripByteForByte)
{
    const auto records = blockOf ({ factorySlot (0, 0), factorySlot (0, 1), factorySlot (2, 7) });
    const auto file = scratch.getFolder().getChildFile ("Three.p5_l");
    ASSERT_TRUE (LibraryFile::write (file, records).wasOk());

    const auto bytes = readBytes (file);
    // 410 = 13 + 3 * 128 + 13: the lead tag, three records in bytes 13 to 396, and the trail tag
    // in bytes 397 to 409.
    ASSERT_EQ (bytes.size(), 410u);
    EXPECT_EQ (firstBytes (bytes, 13), bytesOfText (kLead));
    EXPECT_EQ (slice (bytes, 397, 410), bytesOfText (kTrail));
    EXPECT_EQ (slice (bytes, 13, 397), bytesOf (records));

    const auto back = LibraryFile::recordsOf (bytes.data(), bytes.size());
    EXPECT_EQ (bytesOf (back), bytesOf (records));
    EXPECT_EQ (fileNamesIn (scratch.getFolder()), juce::StringArray ("Three.p5_l"));   // no temporary left
}

TEST_F (LibraryFileTest, AnEmptyLibraryIsItsTwoTags)
{
    const auto image = bytesOf (LibraryFile::buildImage ({}));
    EXPECT_EQ (image, bytesOfText (kLead + kTrail));
}

TEST_F (LibraryFileTest, WhatAFileTurnsOutToBe)
{
    using C = LibraryFile::Content;
    struct Case { const char* what; Bytes bytes; C content; };
    // The whole lead tag makes a library even with nothing after it. Twelve of its bytes, the
    // trail tag first, text or no bytes at all are foreign. A SysEx message from F0 to F7 is a
    // group file.
    const Case cases[] = {
        { "lead tag", libraryFile ({}), C::library },
        { "lead tag only", bytesOfText (kLead), C::library },
        { "twelve bytes of the tag", bytesOfText (kLead.substr (0, 12)), C::foreign },
        { "trail tag first", bytesOfText (kTrail + kLead), C::foreign },
        { "a SysEx file", { 0xF0, 0x01, 0x32, 0x02, 0xF7 }, C::groupFile },
        { "text", bytesOfText ("Hello"), C::foreign },
        { "empty", {}, C::foreign },
    };
    for (const auto& c : cases)
        EXPECT_EQ (LibraryFile::classify (c.bytes.data(), c.bytes.size()), c.content) << c.what;
}

// The records a library file brings into the pending block, and what
// committing them to a library that already holds one record makes of it.
TEST_F (LibraryFileTest, ImportTable)
{
    const auto a = factorySlot (0, 0), b = factorySlot (0, 1), c = factorySlot (0, 2);
    struct Case
    {
        const char* what;
        Bytes file;
        int pending;
    };
    // Parsing from offset 13 takes only whole 128-byte records: 140 bytes leave 127 after the tag
    // and give none, 141 hold exactly one, and 13 + 256 + 5 hold two and drop the 5. A record
    // repeated within the file pends once, but one the library already holds still pends. An
    // appending commit adds every pending record after the existing one, which stays at row 0.
    const Case cases[] = {
        { "26 bytes: the tags only", libraryFile ({}), 0 },
        { "140 bytes: one byte short of a record", libraryFile ({}, 127), 0 },
        { "141 bytes: one record", slice (libraryFile ({ a }, 0), 0, 141), 1 },
        { "13 + 256 + 5 bytes: two records", libraryFile ({ a, b }, 5), 2 },
        { "13 + 384 + 127 bytes: three records", libraryFile ({ a, b, c }, 127), 3 },
        { "the same record twice: once", libraryFile ({ a, b, a }), 2 },
        { "a record the library holds: again", libraryFile ({ c }), 1 },
    };

    for (const auto& k : cases)
    {
        LibraryModel model;
        model.addProgram ("Existing", c);
        const auto existing = recordBlockGetRecord (model.getRecords(), 0);

        model.parseRecords (k.file.data(), k.file.size(), 13);
        EXPECT_EQ (model.getPendingCount(), k.pending) << k.what;

        model.commitPending (true);
        EXPECT_EQ (model.size(), 1 + k.pending) << k.what;
        EXPECT_EQ (recordBlockGetRecord (model.getRecords(), 0), existing) << k.what;
    }
}

TEST_F (LibraryFileTest, CategoryCounts)
{
    // The category is byte 93 of a record.
    auto withCategory = [] (int slot, int category) {
        auto r = factorySlot (1, slot);
        r[93] = (juce::uint8) category;
        return r;
    };
    const auto file = libraryFile ({ withCategory (0, 25), withCategory (1, 40), withCategory (2, 3), withCategory (3, 3),
                                     withCategory (4, 29), withCategory (5, 30) });

    LibraryModel model;
    model.parseRecords (file.data(), file.size(), 13);
    model.commitPending (false);

    // The array holds 30 counts, for categories 0 to 29: category 3 appears twice (slots 2 and 3),
    // and 25 and 29 once each.
    std::array<int, 30> expected {};
    expected[25] = 1;
    expected[3] = 2;
    expected[29] = 1;   // bytes 30 and 40 are counted nowhere
    EXPECT_EQ (model.getCategoryCounts(), expected);
    EXPECT_EQ (model.size(), 6);

    model.setFilterCategory (3);
    model.setFilter (LibraryModel::kShowCategory);
    EXPECT_EQ (model.getVisibleCount(), 2);
    // With category 3 shown, visible rows map to record indexes 2 and 3, and a row past the
    // visible count maps to -1.
    EXPECT_EQ (model.recordOfRow (0), 2);
    EXPECT_EQ (model.recordOfRow (1), 3);
    EXPECT_EQ (model.recordOfRow (2), -1);
}

TEST_F (LibraryFileTest, NameRules)
{
    ProgramRecordBlock block = blockOf ({ basicProgram() });
    // Names are 16 bytes: a short one is padded with spaces, and a long one is cut to its first 16
    // characters.
    recordBlockSetName (block, 0, "Basic");
    EXPECT_EQ (recordBlockGetName (block, 0), "Basic           ");
    EXPECT_EQ (recordBlockGetName (block, 0).length(), 16);

    recordBlockSetName (block, 0, "A name much longer than sixteen");
    EXPECT_EQ (recordBlockGetName (block, 0), "A name much long");

    // Byte 0 and bytes above 127 read "A"; the stored bytes stay as they are.
    auto* name = static_cast<juce::uint8*> (block.getData()) + 65;
    // Record 0's name starts at byte 65 of the block; 0x1F, below printable ASCII, also reads as
    // 'A', while a space reads as itself.
    name[0] = 0;
    name[1] = 0x80;
    name[2] = 0x1F;
    name[3] = ' ';
    EXPECT_EQ (recordBlockGetName (block, 0).substring (0, 4), "AAA ");
    EXPECT_EQ (name[0], 0);
    EXPECT_EQ (name[1], 0x80);
}

TEST_F (LibraryFileTest, AddingAnEqualRecordAddsNothing)
{
    LibraryModel model;
    EXPECT_TRUE (model.addProgram ("Pad", basicProgram()));
    EXPECT_FALSE (model.addProgram ("Pad", basicProgram()));   // equal in all 128 bytes once named
    EXPECT_EQ (model.size(), 1);
    // A different name changes the name bytes, so the same program is accepted as a second record.
    EXPECT_TRUE (model.addProgram ("Pad 2", basicProgram()));
    EXPECT_EQ (model.size(), 2);
    EXPECT_EQ (recordBlockGetName (model.getRecords(), 1), "Pad 2           ");
}

TEST_F (LibraryFileTest, AddedRecordOutsideTheFilterIsNotShown)
{
    LibraryModel model;
    model.setFilterCategory (5);
    model.setFilter (LibraryModel::kShowCategory);

    auto lead = basicProgram();
    lead[93] = 5;
    // Here the return value tells whether the added record is shown: the category 0 record is
    // appended all the same, as size 2 shows.
    EXPECT_TRUE (model.addProgram ("Lead", lead));
    EXPECT_FALSE (model.addProgram ("Keys", basicProgram()));   // category 0: appended, not shown
    EXPECT_EQ (model.size(), 2);
    EXPECT_EQ (model.getVisibleCount(), 1);
}

TEST_F (LibraryFileTest, DeletingTheLastOfAFilteredCategoryKeepsTheFilter)
{
    LibraryModel model;
    auto lead = basicProgram();
    lead[93] = 5;
    model.addProgram ("Lead", lead);
    model.addProgram ("Other", basicProgram());
    model.setFilterCategory (5);
    model.setFilter (LibraryModel::kShowCategory);

    // Removing the only visible record leaves no rows but keeps the category filter, and clears
    // the selection.
    ASSERT_TRUE (model.selectRow (0));
    model.removeSelected();
    EXPECT_EQ (model.getVisibleCount(), 0);
    EXPECT_EQ (model.getFilterMode(), LibraryModel::kShowCategory);
    EXPECT_EQ (model.size(), 1);
    EXPECT_FALSE (model.hasSelectedRecord());
}

TEST_F (LibraryFileTest, RenameWritesNameAndCategoryAndAnEmptyNameNothing)
{
    LibraryModel model;
    model.addProgram ("Old", basicProgram());
    model.setFilter (LibraryModel::kShowAll);
    ASSERT_TRUE (model.selectRow (0));

    // An empty name makes renameSelected return false and write neither name nor category, so byte
    // 93 keeps basicProgram's value; a real name writes both.
    EXPECT_FALSE (model.renameSelected ({}, 7));
    EXPECT_EQ (recordBlockGetCategory (model.getRecords(), 0), basicProgram()[93]);

    EXPECT_TRUE (model.renameSelected ("New", 7));
    EXPECT_EQ (recordBlockGetName (model.getRecords(), 0), "New             ");
    EXPECT_EQ (recordBlockGetCategory (model.getRecords(), 0), 7);
}

TEST_F (LibraryFileTest, ReplaceAndAppendShowAllWithNoSelection)
{
    LibraryModel model;
    model.addProgram ("First", basicProgram());
    const auto file = libraryFile ({ factorySlot (0, 3), factorySlot (0, 4) });

    // Each commit, whether appending or replacing, resets the filter to show all and clears the
    // selection. The append gives First plus two records; the replace then leaves only the two
    // file records, factory slot (0, 3) first.
    for (const bool append : { true, false })
    {
        model.setFilterCategory (9);
        model.setFilter (LibraryModel::kShowCategory);
        model.parseRecords (file.data(), file.size(), 13);
        model.commitPending (append);
        EXPECT_EQ (model.getFilterMode(), LibraryModel::kShowAll);
        EXPECT_EQ (model.getSelectedRow(), -1);
        EXPECT_EQ (model.getVisibleCount(), model.size());
    }
    EXPECT_EQ (model.size(), 2);
    EXPECT_EQ (recordBlockGetRecord (model.getRecords(), 0), factorySlot (0, 3));
}

// What the library holds against the file it was read from: each record's
// origin there, and whether anything waits for the disk.
TEST_F (LibraryFileTest, EditsKeepTheOriginOfEachRecord)
{
    const auto a = factorySlot (0, 0), b = factorySlot (0, 1), c = factorySlot (1, 0);
    constexpr int added = RecordOrigin::added, imported = RecordOrigin::imported;
    LibraryModel model;
    // Records read as the default file get origins equal to their indexes there, 0 and 1, and the
    // library starts with nothing unsaved.
    model.replaceFromDefault (blockOf ({ a, b }));
    EXPECT_FALSE (model.hasUnsavedEdits());
    EXPECT_EQ (model.getOrigins(), RecordOrigins ({ 0, 1 }));

    // What changes nothing is no edit.
    model.setFilter (LibraryModel::kShowAll);
    model.selectRow (0);
    // Parsing no bytes, committing an empty pending block, re-adding record 0 under its own name
    // and renaming with an empty name each change nothing, so none of them counts as an edit.
    model.parseRecords (nullptr, 0, 0);
    model.commitPending (true);   // nothing pending
    EXPECT_FALSE (model.addProgram (recordBlockGetName (model.getRecords(), 0), a));
    EXPECT_FALSE (model.renameSelected ({}, 3));
    EXPECT_FALSE (model.hasUnsavedEdits());

    struct Step
    {
        const char* what;
        std::function<void()> edit;
        RecordOrigins origins;
    };
    const auto file = libraryFile ({ c, a });
    // Each step must raise the edit count by one and leave unsaved edits. A rename keeps the
    // origins; removing row 0 leaves origin 1; the append marks both file records imported; the
    // add marks the new record added; the replace reuses the two records still pending from the
    // append, both imported; and clear leaves none.
    const Step steps[] = {
        { "rename", [&] { model.selectRow (1); ASSERT_TRUE (model.renameSelected ("Renamed", 4)); }, { 0, 1 } },
        { "remove", [&] { model.selectRow (0); model.removeSelected(); }, { 1 } },
        { "append", [&] { model.parseRecords (file.data(), file.size(), 13); model.commitPending (true); }, { 1, imported, imported } },
        { "add", [&] { ASSERT_TRUE (model.addProgram ("Added", factorySlot (2, 2))); }, { 1, imported, imported, added } },
        { "replace", [&] { model.commitPending (false); }, { imported, imported } },
        { "clear", [&] { model.clear(); }, {} },
    };
    for (const auto& step : steps)
    {
        const int before = model.getEditCount();
        step.edit();
        EXPECT_EQ (model.getOrigins(), step.origins) << step.what;
        EXPECT_EQ (model.getEditCount(), before + 1) << step.what;
        EXPECT_TRUE (model.hasUnsavedEdits()) << step.what;
    }
    // After setOrigins with false, clearing a library that is already empty leaves nothing
    // unsaved.
    model.setOrigins ({}, false);
    model.clear();   // already empty
    EXPECT_FALSE (model.hasUnsavedEdits());
}

// One instance's changes made again on the file as another instance left it.
TEST_F (LibraryFileTest, ChangesMadeAgainOnAnotherVersion)
{
    const auto a = factorySlot (0, 0), b = factorySlot (0, 1), c = factorySlot (0, 2), d = factorySlot (0, 3);
    const auto x = factorySlot (3, 3), y = namedProgram (x, "Renamed X", 2);
    const auto renamed = namedProgram (b, "Renamed", 5), renamedThere = namedProgram (b, "Elsewhere", 7);
    constexpr int added = RecordOrigin::added, imported = RecordOrigin::imported;
    constexpr bool removedHere = true, renamedHere = false;
    struct Case
    {
        const char* what;
        std::initializer_list<ProgramRecord> base;
        std::initializer_list<ProgramRecord> library;
        RecordOrigins origins;
        std::initializer_list<ProgramRecord> onDisk;
        std::initializer_list<ProgramRecord> result;
        // Changes another writer overtook (the result holds its renamed record).
        std::vector<ChangeNotMade> notMade = {};
    };
    // base is the file as this instance read it, library its records now, origins each record's
    // index in base or added or imported, onDisk the file another instance left, and result the
    // merge expected. For example, in "remove after the others moved", base a, b, c and library a,
    // c remove b here while the disk b, c lost a there, so both removals hold and c remains. A
    // removal both sides made of the same twin removes one copy only. notMade lists changes whose
    // record the other side removed or renamed differently, with the record's index on disk, or -1
    // when it is gone.
    const Case cases[] = {
        { "add", { a, b }, { a, b, d }, { 0, 1, added }, { a, b }, { a, b, d } },
        { "add of a record the file holds", { a }, { a, d }, { 0, added }, { a, d }, { a, d } },
        { "an import keeps its twins", { a }, { a, a }, { 0, imported }, { a }, { a, a } },
        { "remove after the others moved", { a, b, c }, { a, c }, { 0, 2 }, { b, c }, { c } },
        { "remove of the twin at its place", { b, a, b }, { b, a }, { 0, 1 }, { b, a, b }, { b, a } },
        { "both removed the second twin: one stays", { a, b, c, b, d }, { a, b, c, d }, { 0, 1, 2, 4 }, { a, b, c, d }, { a, b, c, d } },
        { "both removed the first twin: one stays", { a, b, c, b, d }, { a, c, b, d }, { 0, 2, 3, 4 }, { a, c, b, d }, { a, c, b, d } },
        { "each removed another twin", { a, b, a }, { a, b }, { 0, 1 }, { b, a }, { b } },
        { "remove of a record already gone", { a, b, c }, { a, c }, { 0, 2 }, { a, c }, { a, c } },
        { "rename after the others moved", { c, a, b }, { c, a, renamed }, { 0, 1, 2 }, { a, b }, { a, renamed } },
        { "rename of a record already gone", { a, b }, { a, renamed }, { 0, 1 }, { a }, { a }, { { b, renamedHere, -1 } } },
        { "rename of a record renamed there", { a, b, c }, { a, renamed, c }, { 0, 1, 2 }, { a, renamedThere, c }, { a, renamedThere, c },
          { { b, renamedHere, 1 } } },
        { "removal of a record renamed there", { a, b, c }, { a, c }, { 0, 2 }, { a, renamedThere, c }, { a, renamedThere, c },
          { { b, removedHere, 1 } } },
        { "removal of the last record, renamed there before an add", { a, b }, { a }, { 0 }, { a, renamedThere, x }, { a, renamedThere, x },
          { { b, removedHere, 1 } } },
        { "renamed alike on both sides", { a, b, c }, { a, renamed, c }, { 0, 1, 2 }, { a, renamed, c }, { a, renamed, c } },
        { "rename of the twin not renamed there", { b, a, b }, { b, a, renamed }, { 0, 1, 2 }, { renamedThere, a, b }, { renamedThere, a, renamed } },
        { "rename of the twin renamed there", { b, a, b }, { renamed, a, b }, { 0, 1, 2 }, { renamedThere, a, b }, { renamedThere, a, b },
          { { b, renamedHere, 0 } } },
        { "an overtaken rename beside other changes", { a, b, c }, { a, renamed, d }, { 0, 1, added }, { a, c, x }, { a, x, d },
          { { b, renamedHere, -1 } } },
        { "an own add renamed leaves another's equal record", { a }, { a, y }, { 0, added }, { a, x }, { a, x, y } },
        { "clear keeps what others added", { a, b }, {}, {}, { a, b, x }, { x } },
        { "replace keeps what others added", { a, b }, { c, d }, { imported, imported }, { a, x, b }, { x, c, d } },
        { "a file emptied by another", { a, b }, { a, b, d }, { 0, 1, added }, {}, { d } },
    };
    for (const auto& k : cases)
    {
        auto version = LibraryVersion::asRead (blockOf (k.onDisk));
        const auto library = blockOf (k.library);
        // places gives each library record's row in the merged version, or a negative value; every
        // row found must hold that record's bytes.
        const auto [places, notMade] = applyChanges (version, { blockOf (k.base), library, k.origins });
        EXPECT_EQ (bytesOf (version.records), bytesOf (blockOf (k.result))) << k.what;
        ASSERT_EQ (notMade.size(), k.notMade.size()) << k.what;
        for (size_t n = 0; n < notMade.size(); ++n)
        {
            EXPECT_EQ (notMade[n].record, k.notMade[n].record) << k.what;
            EXPECT_EQ (notMade[n].removedHere, k.notMade[n].removedHere) << k.what;
            EXPECT_EQ (notMade[n].renamedTo, k.notMade[n].renamedTo) << k.what;
        }
        ASSERT_EQ (places.size(), k.library.size()) << k.what;
        for (size_t j = 0; j < places.size(); ++j)
            if (places[j] >= 0)
            {
                EXPECT_EQ (recordBlockGetRecord (version.records, places[j]), recordBlockGetRecord (library, (int) j)) << k.what;
            }
    }
}

// Two programs that differ in one byte only are two programs, wherever that
// byte lies: the duplicate rule compares all 128 bytes.
TEST_F (LibraryFileTest, ProgramsDifferingInOneByteAreBothKept)
{
    // Flipping the low bit of one byte, whether the first, a name byte, the volume or category
    // byte or the last, makes a distinct program, so the file first, second, first pends two
    // records.
    for (const int byte : { 0, kNameOffset, kVolumeByte, kCategoryByte, kProgramBytes - 1 })
    {
        const auto first = factorySlot (1, 4);
        auto second = first;
        second[(size_t) byte] = (juce::uint8) (second[(size_t) byte] ^ 1);

        LibraryModel model;
        const auto file = libraryFile ({ first, second, first });
        model.parseRecords (file.data(), file.size(), 13);
        EXPECT_EQ (model.getPendingCount(), 2) << "byte " << byte;

        const auto block = blockOf ({ first });
        EXPECT_TRUE (recordBlockContains (block, first)) << "byte " << byte;
        EXPECT_FALSE (recordBlockContains (block, second)) << "byte " << byte;

        // addProgram writes the name over the record, so a difference in the name's first byte is
        // overwritten and second then equals first.
        const auto name = recordBlockGetName (block, 0);
        EXPECT_TRUE (model.addProgram (name, first));
        EXPECT_EQ (model.addProgram (name, second), byte != kNameOffset) << "byte " << byte;   // the name is written anew
    }
}

TEST_F (LibraryFileTest, WhatTheReaderFindsOnTheDisk)
{
    using State = LibraryFile::OnDisk::State;
    const auto whole = libraryFile ({ factorySlot (0, 0), factorySlot (0, 1) });
    struct Case
    {
        const char* what;
        std::function<void (const juce::File&)> make;
        State state;
        int records;
    };
    // A missing file, or a link to a path that does not exist, is missing. A folder, a loop of
    // links, or a link whose ".." passes through a folder not yet made cannot be opened. An empty
    // file reads as zero records, and a lead tag plus 13 bytes, 0x55 here rather than the trail
    // tag, reads cleanly. A changed first byte, SysEx bytes, 53 bytes after a record, a lead tag
    // alone, or a size one byte over kMaxBytes make the file damaged.
    const Case cases[] = {
        { "no file", [] (const juce::File&) {}, State::missing, 0 },
        { "a folder", [] (const juce::File& f) { f.createDirectory(); }, State::cannotOpen, 0 },
        { "links in a loop",
          [] (const juce::File& f) {
              ::symlink (f.getFileName().toRawUTF8(), f.getSiblingFile ("again").getFullPathName().toRawUTF8());
              ::symlink ("again", f.getFullPathName().toRawUTF8());
          },
          State::cannotOpen, 0 },
        { "a link to a file not made yet", [] (const juce::File& f) { ::symlink ("later/lib.p5_l", f.getFullPathName().toRawUTF8()); }, State::missing, 0 },
        { "a link back out of a folder not made yet",
          [] (const juce::File& f) { ::symlink ("later/../lib.p5_l", f.getFullPathName().toRawUTF8()); }, State::cannotOpen, 0 },
        { "an empty file", [] (const juce::File& f) { writeBytes (f, {}); }, State::read, 0 },
        { "the tags only", [] (const juce::File& f) { writeBytes (f, libraryFile ({})); }, State::read, 0 },
        { "two records", [&] (const juce::File& f) { writeBytes (f, whole); }, State::read, 2 },
        { "first byte changed", [&] (const juce::File& f) { writeBytes (f, withByte (whole, 0, 'Q')); }, State::damaged, 0 },
        { "a SysEx file", [] (const juce::File& f) { writeBytes (f, { 0xF0, 0x01, 0xF7 }); }, State::damaged, 0 },
        { "a record cut short", [] (const juce::File& f) { writeBytes (f, libraryFile ({ factorySlot (0, 0) }, 13 + 40)); }, State::damaged, 0 },
        { "the lead tag alone", [] (const juce::File& f) { writeBytes (f, libraryFile ({}, 0)); }, State::damaged, 0 },
        { "one byte over the size limit",
          [] (const juce::File& f) {
              writeBytes (f, libraryFile ({}));
              // Sparse: the size without the disk space.
              ASSERT_EQ (::truncate (f.getFullPathName().toRawUTF8(), (off_t) ProgramFiles::kMaxBytes + 1), 0);
          },
          State::damaged, 0 },
    };
    for (const auto& c : cases)
    {
        // Each case gets its own file name, so links and folders made by one case never meet
        // another.
        const auto file = scratch.getFolder().getChildFile (juce::String ("case ") + c.what);
        c.make (file);
        const auto found = LibraryFile::read (file);
        EXPECT_EQ (found.state, c.state) << c.what;
        EXPECT_EQ (recordBlockCount (found.records), c.records) << c.what;
    }

    // A good file that cannot be opened now: nothing is known of it.
    const auto file = scratch.getFolder().getChildFile ("good.p5_l");
    writeBytes (file, whole);
    LibraryFile::OnDisk found;
    {
        // Within this scope the read of a good file must fail to open it, reporting cannotOpen
        // with the system's "Too many open files" text and no records.
        const DescriptorLimit noneLeft;
        found = LibraryFile::read (file);
    }
    EXPECT_EQ (found.state, State::cannotOpen);
    EXPECT_EQ (found.error, "Too many open files");
    EXPECT_EQ (recordBlockCount (found.records), 0);
}

// Other instances replace the file as a whole, a new file renamed over it,
// while this one reads it unlocked: each read finds one whole version.
TEST_F (LibraryFileTest, AFileReplacedWhileItIsReadIsReadAsOneWholeVersion)
{
    const auto folder = scratch.settingsFolder();
    folder.createDirectory();
    const auto file = folder.getChildFile ("shared.p5_l");
    const Bytes versions[] = { libraryFile ({ factorySlot (0, 0) }),
                               libraryFile ({ factorySlot (0, 0), factorySlot (0, 1), factorySlot (0, 2), factorySlot (0, 3) }) };
    const juce::File sources[] = { folder.getChildFile ("small"), folder.getChildFile ("large") };
    for (int n = 0; n < 2; ++n)
        writeBytes (sources[n], versions[n]);
    writeBytes (file, versions[0]);

    std::atomic<bool> done { false };
    std::atomic<int> replaced { 0 };
    // The writer alternates the small and large versions: it hard-links a source as "next" and
    // renames that over the shared file, so each replacement swaps in a whole file at once, and it
    // counts each one that succeeds.
    std::thread writer ([&] {
        const auto temporary = folder.getChildFile ("next").getFullPathName();
        for (int n = 0; ! done.load(); ++n)
            if (::link (sources[n % 2].getFullPathName().toRawUTF8(), temporary.toRawUTF8()) == 0
                && ::rename (temporary.toRawUTF8(), file.getFullPathName().toRawUTF8()) == 0)
                ++replaced;
    });

    auto isAVersion = [&] (const juce::MemoryBlock& bytes) {
        return bytesOf (bytes) == versions[0] || bytesOf (bytes) == versions[1];
    };
    int tornLibraries = 0, tornFiles = 0;
    // Many reads while many replacements are made, within a bound.
    for (int n = 0; n < 200000 && (n < 10000 || replaced.load() < 10000); ++n)
    {
        const auto found = LibraryFile::read (file);
        // A library read counts as torn if it did not read cleanly or its bytes match neither
        // version; the plain FileBytes read below is counted the same way.
        if (found.state != LibraryFile::OnDisk::State::read || ! isAVersion (found.bytes))
            ++tornLibraries;
        if (! isAVersion (FileBytes::read (file, ProgramFiles::kMaxBytes)))
            ++tornFiles;
    }
    done = true;
    writer.join();
    EXPECT_EQ (tornLibraries, 0) << "library reads";
    EXPECT_EQ (tornFiles, 0) << "plain reads";
}

TEST_F (LibraryFileTest, GroupFileDumpsAreNotLimitedToForty)
{
    // 50 program dumps of distinct programs pend 50 records.
    juce::MemoryBlock dumps;
    for (int n = 0; n < 50; ++n)
    {
        // Records for n from 40 on reuse slots 0 to 9 of group 1, and the dump slot numbers
        // repeat; setting byte 93 to n keeps all 50 records distinct, so none is dropped as a
        // repeat.
        auto record = factorySlot (n / 40, n % 40);
        record[93] = (juce::uint8) n;   // all distinct
        const auto dump = Sysex::programDump (0, n % 40, record);
        dumps.append (dump.data(), dump.size());
    }
    LibraryModel model;
    model.parseProgramDumps (dumps);
    EXPECT_EQ (model.getPendingCount(), 50);
}
