#pragma once

#include "library/ProgramRecordBlock.h"

#include <vector>

// One change this instance made to the library, kept until it is on the disk.
// When another instance changed the default library file meanwhile, the
// changes are made again on what that file holds now, instead of writing
// this instance's older copy over it.
struct LibraryEdit
{
    enum class Kind
    {
        add,       // `after` joined the library at its end
        remove,    // `before`, at `index`, left it
        rename,    // `before`, at `index`, became `after`
        clear,     // every record left it
        append,    // `records` joined it at its end
        replace    // `records` became the whole library
    };

    Kind kind = Kind::add;
    int index = -1;
    ProgramRecord before {};
    ProgramRecord after {};
    ProgramRecordBlock records;
};

// Makes the edits, in order, on `records`. An add adds unless an equal record
// is there; a remove or rename finds its record by its bytes, at its old
// place first, and does nothing when the record is gone.
void applyLibraryEdits (ProgramRecordBlock& records, const std::vector<LibraryEdit>& edits);
