#include "library/LibraryMerge.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <unordered_map>

namespace
{
// Spans still to be matched: records [b0, b1) of `before` against [a0, a1) of `after`.
struct Span
{
    int b0, b1, a0, a1;
};

using RecordIndex = std::unordered_map<const juce::uint8*, std::vector<int>, WholeRecordHash, WholeRecordEqual>;

class Matcher
{
public:
    Matcher (const ProgramRecordBlock& b, const ProgramRecordBlock& a, std::vector<int>& m)
        : before (b), after (a), match (m)
    {
    }

    void run (Span whole)
    {
        std::vector<Span> spans { whole };
        while (! spans.empty())
        {
            auto span = spans.back();
            spans.pop_back();
            trimEqualEnds (span);
            if (span.b0 < span.b1 && span.a0 < span.a1 && ! splitAtUniqueRecords (span, spans))
                matchInOrder (span);
        }
    }

private:
    bool same (int b, int a) const
    {
        return std::memcmp (recordBlockAt (before, b), recordBlockAt (after, a), (size_t) kProgramBytes) == 0;
    }

    // Most changes leave long runs alike at both ends.
    void trimEqualEnds (Span& s)
    {
        while (s.b0 < s.b1 && s.a0 < s.a1 && same (s.b0, s.a0))
            match[(size_t) s.b0++] = s.a0++;
        while (s.b0 < s.b1 && s.a0 < s.a1 && same (s.b1 - 1, s.a1 - 1))
            match[(size_t) --s.b1] = --s.a1;
    }

    // Records found once on each side are the same record: the longest run of
    // them in the same order on both sides is matched, and the spans between
    // them are matched on their own. False when there is no such record.
    bool splitAtUniqueRecords (const Span& s, std::vector<Span>& spans)
    {
        struct Seen
        {
            int inBefore = 0, inAfter = 0, at = -1;
        };
        std::unordered_map<const juce::uint8*, Seen, WholeRecordHash, WholeRecordEqual> seen;
        seen.reserve ((size_t) (s.b1 - s.b0 + s.a1 - s.a0));
        for (int b = s.b0; b < s.b1; ++b)
            ++seen[recordBlockAt (before, b)].inBefore;
        for (int a = s.a0; a < s.a1; ++a)
        {
            auto& entry = seen[recordBlockAt (after, a)];
            ++entry.inAfter;
            entry.at = a;
        }

        std::vector<std::pair<int, int>> pairs;   // (before, after), in the order of `before`
        for (int b = s.b0; b < s.b1; ++b)
            if (const auto& entry = seen[recordBlockAt (before, b)]; entry.inBefore == 1 && entry.inAfter == 1)
                pairs.emplace_back (b, entry.at);
        if (pairs.empty())
            return false;

        const auto kept = longestIncreasingRun (pairs);
        int b = s.b0, a = s.a0;
        for (const auto& [pb, pa] : kept)
        {
            match[(size_t) pb] = pa;
            spans.push_back ({ b, pb, a, pa });
            b = pb + 1;
            a = pa + 1;
        }
        spans.push_back ({ b, s.b1, a, s.a1 });
        return true;
    }

    // The longest subsequence of pairs whose `after` indices increase.
    static std::vector<std::pair<int, int>> longestIncreasingRun (const std::vector<std::pair<int, int>>& pairs)
    {
        std::vector<int> tails, previous (pairs.size(), -1);
        for (size_t i = 0; i < pairs.size(); ++i)
        {
            const auto at = std::lower_bound (tails.begin(), tails.end(), pairs[i].second,
                                              [&] (int t, int value) { return pairs[(size_t) t].second < value; });
            if (at != tails.begin())
                previous[i] = *(at - 1);
            if (at == tails.end())
                tails.push_back ((int) i);
            else
                *at = (int) i;
        }
        std::vector<std::pair<int, int>> run;
        for (int i = tails.empty() ? -1 : tails.back(); i >= 0; i = previous[(size_t) i])
            run.push_back (pairs[(size_t) i]);
        std::reverse (run.begin(), run.end());
        return run;
    }

    // No record tells the places apart (twins only): each record of `before`
    // takes the first equal record of `after` after the last one taken.
    void matchInOrder (const Span& s)
    {
        RecordIndex places;
        for (int a = s.a1 - 1; a >= s.a0; --a)
            places[recordBlockAt (after, a)].push_back (a);   // the first place last
        int next = s.a0;
        for (int b = s.b0; b < s.b1; ++b)
        {
            const auto found = places.find (recordBlockAt (before, b));
            if (found == places.end())
                continue;
            auto& free = found->second;
            while (! free.empty() && free.back() < next)
                free.pop_back();
            if (free.empty())
                continue;
            match[(size_t) b] = free.back();
            next = free.back() + 1;
            free.pop_back();
        }
    }

    const ProgramRecordBlock& before;
    const ProgramRecordBlock& after;
    std::vector<int>& match;
};
} // namespace

std::vector<int> matchRecords (const ProgramRecordBlock& before, const ProgramRecordBlock& after)
{
    std::vector<int> match ((size_t) recordBlockCount (before), -1);
    Matcher (before, after, match).run ({ 0, recordBlockCount (before), 0, recordBlockCount (after) });
    return match;
}

namespace
{
// Records [from, to) with their name and category blanked: what a rename leaves alike.
ProgramRecordBlock programsOf (const ProgramRecordBlock& block, int from, int to)
{
    ProgramRecordBlock programs (recordBlockAt (block, from),
                                 (size_t) (to - from) * (size_t) kProgramBytes);
    auto* bytes = static_cast<juce::uint8*> (programs.getData());
    for (int n = 0; n < to - from; ++n)
    {
        auto* record = bytes + (size_t) n * kProgramBytes;
        std::memset (record + kNameOffset, 0, (size_t) kNameLength);
        record[kCategoryByte] = 0;
    }
    return programs;
}
} // namespace

std::vector<int> matchRenamed (const ProgramRecordBlock& before, const ProgramRecordBlock& after,
                               const std::vector<int>& match)
{
    const int beforeCount = recordBlockCount (before), afterCount = recordBlockCount (after);
    std::vector<int> renamed ((size_t) beforeCount, -1);
    // The match keeps the order, so the records of `after` between the places
    // of two matched neighbours are all left over too.
    for (int b0 = 0; b0 < beforeCount;)
    {
        if (match[(size_t) b0] >= 0)
        {
            ++b0;
            continue;
        }
        int b1 = b0;
        while (b1 < beforeCount && match[(size_t) b1] < 0)
            ++b1;
        const int a0 = b0 > 0 ? match[(size_t) b0 - 1] + 1 : 0;
        const int a1 = b1 < beforeCount ? match[(size_t) b1] : afterCount;
        if (a0 < a1)
        {
            const auto inGap = matchRecords (programsOf (before, b0, b1), programsOf (after, a0, a1));
            for (int b = b0; b < b1; ++b)
                if (const int a = inGap[(size_t) (b - b0)]; a >= 0)
                    renamed[(size_t) b] = a0 + a;
        }
        b0 = b1;
    }
    return renamed;
}

std::vector<int> eachInPlace (int count)
{
    std::vector<int> places ((size_t) count);
    std::iota (places.begin(), places.end(), 0);
    return places;
}

LibraryVersion LibraryVersion::asRead (ProgramRecordBlock records)
{
    LibraryVersion version;
    version.origins = eachInPlace (recordBlockCount (records));
    version.records = std::move (records);
    return version;
}

ChangesMade applyChanges (LibraryVersion& version, const LibraryChanges& changes)
{
    const int baseCount = recordBlockCount (changes.base);
    const int count = recordBlockCount (version.records);
    const int libraryCount = recordBlockCount (changes.records);
    auto isBaseRecord = [baseCount] (int origin) { return origin >= 0 && origin < baseCount; };

    // The library's record for each base record it still holds.
    std::vector<int> held ((size_t) baseCount, -1);
    for (int j = 0; j < libraryCount; ++j)
        if (isBaseRecord (changes.origins[(size_t) j]))
            held[(size_t) changes.origins[(size_t) j]] = j;

    // For each record of the version: kept as it is, removed, or the library record it became.
    constexpr int keep = -1, remove = -2;
    std::vector<int> fate ((size_t) count, keep);
    const auto baseInVersion = matchRecords (changes.base, version.records);
    for (int i = 0; i < baseCount; ++i)
        if (const int v = baseInVersion[(size_t) i]; v >= 0)
            fate[(size_t) v] = held[(size_t) i] >= 0 ? held[(size_t) i] : remove;

    // Base records the library changed that the version no longer holds as
    // they were: another writer changed them first.
    std::vector<int> changedElsewhere;
    for (int i = 0; i < baseCount; ++i)
        if (baseInVersion[(size_t) i] < 0)
            if (const int j = held[(size_t) i];
                j < 0 || std::memcmp (recordBlockAt (changes.records, j), recordBlockAt (changes.base, i), (size_t) kProgramBytes) != 0)
                changedElsewhere.push_back (i);
    const auto renamedInVersion = changedElsewhere.empty() ? std::vector<int>()
                                                           : matchRenamed (changes.base, version.records, baseInVersion);
    std::vector<int> versionInNext ((size_t) count, -1);

    // One allocation for the most it can hold, so the places of records stay put.
    LibraryVersion next;
    next.records.setSize ((size_t) (count + libraryCount) * (size_t) kProgramBytes);
    auto* out = static_cast<juce::uint8*> (next.records.getData());
    int size = 0;
    auto append = [&] (const juce::uint8* record, int origin) {
        std::memcpy (out + (size_t) size * kProgramBytes, record, (size_t) kProgramBytes);
        next.origins.push_back (origin);
        return size++;
    };

    std::vector<int> inNext ((size_t) libraryCount, -1);
    for (int v = 0; v < count; ++v)
    {
        const int j = fate[(size_t) v];
        if (j == remove)
            continue;
        const int at = append (j >= 0 ? recordBlockAt (changes.records, j) : recordBlockAt (version.records, v),
                               version.origins[(size_t) v]);
        versionInNext[(size_t) v] = at;
        if (j >= 0)
            inNext[(size_t) j] = at;
    }

    // The records that joined here. An added one that is there already is that one.
    std::unordered_map<const juce::uint8*, int, WholeRecordHash, WholeRecordEqual> present;
    bool presentKnown = false;
    for (int j = 0; j < libraryCount; ++j)
    {
        const int origin = changes.origins[(size_t) j];
        if (isBaseRecord (origin))
            continue;
        const auto* record = recordBlockAt (changes.records, j);
        if (origin == RecordOrigin::added)
        {
            if (! presentKnown)
            {
                for (int k = 0; k < size; ++k)
                    present.emplace (out + (size_t) k * kProgramBytes, k);
                presentKnown = true;
            }
            if (const auto found = present.find (record); found != present.end())
            {
                inNext[(size_t) j] = found->second;
                continue;
            }
        }
        const int at = append (record, origin == RecordOrigin::added ? origin : RecordOrigin::imported);
        if (presentKnown)
            present.emplace (out + (size_t) at * kProgramBytes, at);
        inNext[(size_t) j] = at;
    }

    // Removed on both sides, or renamed alike: nothing was lost.
    std::vector<ChangeNotMade> notMade;
    for (const int i : changedElsewhere)
    {
        const int j = held[(size_t) i], there = renamedInVersion[(size_t) i];
        if (there < 0 ? j < 0
                      : j >= 0 && std::memcmp (recordBlockAt (changes.records, j), recordBlockAt (version.records, there), (size_t) kProgramBytes) == 0)
            continue;
        notMade.push_back ({ recordBlockGetRecord (changes.base, i), j < 0, there < 0 ? -1 : versionInNext[(size_t) there] });
    }

    next.records.setSize ((size_t) size * (size_t) kProgramBytes);
    version = std::move (next);
    return { std::move (inNext), std::move (notMade) };
}
