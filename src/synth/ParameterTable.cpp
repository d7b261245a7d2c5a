/*
 * Fills fixed-size lookup arrays once in the constructor and afterwards only answers
 * bounds-checked lookups from them. Program rows become per-byte names, sections, display types,
 * minimums and maximums. Host rows give a two-way map between host indexes 0-58 and ids, and
 * indexes from 59 up are derived by an offset. NRPN numbers map to ids one to one for 0-99.
 * Arguments out of range give an empty string, 0 or kNone rather than reading past an array.
 */
#include "synth/ParameterTable.h"

#include "synth/ParameterRows.h"
#include "synth/SynthValueId.h"

ParameterTable::ParameterTable()
{
    buildProgramParameters();
    buildHostParameterNames();
    buildNrpnMaps();
}

void ParameterTable::buildProgramParameters()
{
    for (int r = 0; r < ParameterRows::kNumProgramRows; ++r)
    {
        const auto& row = ParameterRows::kProgramRows[r];
        // Each row covers firstByte to lastByte inclusive. A numbered row with bytes 10-12 and
        // name X yields X 1, X 2 and X 3, while the bytes of an unnumbered row all share the one
        // name.
        for (int byte = row.firstByte; byte <= row.lastByte; ++byte)
        {
            const auto i = (size_t) byte;
            programNames[i] = row.numbered ? juce::String (row.name) + " " + juce::String (byte - row.firstByte + 1)
                                           : juce::String (row.name);
            section[i] = (std::uint8_t) row.section;
            displayType[i] = (std::uint8_t) row.displayType;
            minimum[i] = (std::uint8_t) row.minimum;
            maximum[i] = (float) row.maximum;
        }
    }

    // This is set after the loop so that no row can replace it: program numbers span the 400
    // locations 0-399.
    maximum[SynthValueId::kProgramNumber] = 399.0f;
}

void ParameterTable::buildHostParameterNames()
{
    // Ids with no host row keep kNone, which getHostIndexOfId tests before it falls back to the
    // offset.
    idToHost.fill ((std::int16_t) kNone);

    for (int h = 0; h < ParameterRows::kNumHostRows; ++h)
    {
        const auto& row = ParameterRows::kHostRows[h];
        hostNames[(size_t) h] = row.name;
        hostToId[(size_t) h] = (std::uint8_t) row.id;
        // If two rows name the same id, the later row's index wins.
        idToHost[(size_t) row.id] = (std::int16_t) h;
    }
}

void ParameterTable::buildNrpnMaps()
{
    // Program parameter i travels as NRPN number i.
    for (int i = 0; i <= SynthValueId::kLastProgramParameter; ++i)
    {
        nrpnOfId[(size_t) i] = (std::uint16_t) i;
        idOfNrpn[(size_t) i] = (std::uint16_t) i;
    }
}

juce::String ParameterTable::getParameterName (int byte) const
{
    return juce::isPositiveAndBelow (byte, 128) ? programNames[(size_t) byte] : juce::String();
}

int ParameterTable::getDisplayType (int byte) const
{
    return juce::isPositiveAndBelow (byte, 256) ? displayType[(size_t) byte] : 0;
}

int ParameterTable::getSection (int byte) const
{
    return juce::isPositiveAndBelow (byte, 256) ? section[(size_t) byte] : 0;
}

int ParameterTable::getMinimum (int byte) const
{
    return juce::isPositiveAndBelow (byte, 256) ? minimum[(size_t) byte] : 0;
}

float ParameterTable::getMaximum (int id) const
{
    return juce::isPositiveAndBelow (id, 128) ? maximum[(size_t) id] : 0.0f;
}

int ParameterTable::clampValue (int id, int v) const
{
    // For id 100, whose maximum is 399, a v of 500 gives 399.
    const auto maximum = getMaximum (id);
    if ((float) v > maximum)
        return (int) maximum;
    return juce::jmax (v, getMinimum (id));
}

juce::String ParameterTable::getHostName (int hostIndex) const
{
    return juce::isPositiveAndBelow (hostIndex, (int) hostNames.size()) ? hostNames[(size_t) hostIndex] : juce::String();
}

int ParameterTable::getIdOfHostIndex (int hostIndex) const
{
    // Indexes 59-316 need no table: 59 + 100 gives id 159, the first controller, and 316 gives
    // 416, channel pressure.
    if (juce::isPositiveAndBelow (hostIndex, SynthValueId::kNumMappedHostParameters))
        return hostToId[(size_t) hostIndex];
    if (juce::isPositiveAndBelow (hostIndex, SynthValueId::kNumHostParameters))
        return hostIndex + SynthValueId::kHostIndexOffset;
    return kNone;
}

int ParameterTable::getHostIndexOfId (int id) const
{
    if (juce::isPositiveAndBelow (id, 256) && idToHost[(size_t) id] != kNone)
        return idToHost[(size_t) id];
    if (SynthValueId::isMidiValue (id))
        return id - SynthValueId::kHostIndexOffset;
    return kNone;
}

int ParameterTable::getNrpnOfId (int id) const
{
    return SynthValueId::isProgramParameter (id) ? nrpnOfId[(size_t) id] : kNone;
}

int ParameterTable::getIdOfNrpn (int nrpn) const
{
    return SynthValueId::isProgramParameter (nrpn) ? idOfNrpn[(size_t) nrpn] : kNone;
}
