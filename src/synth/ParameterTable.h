#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <cstdint>

// The program's vocabulary of synthesizer parameters: one row per program
// byte, the host parameter map and names, and the NRPN numbers. Built once,
// read-only afterwards.
class ParameterTable
{
public:
    static constexpr int kNone = -1;

    ParameterTable();

    juce::String getParameterName (int byte) const;
    int getDisplayType (int byte) const;
    int getSection (int byte) const;
    int getMinimum (int byte) const;
    // The largest value; 399 for id 100. 0 for bytes without a row.
    float getMaximum (int id) const;
    // v limited to the parameter's range: above the maximum gives the
    // maximum (truncated), else at least the minimum.
    int clampValue (int id, int v) const;

    juce::String getHostName (int hostIndex) const;   // 0-58
    int getIdOfHostIndex (int hostIndex) const;       // kNone outside 0-58
    int getHostIndexOfId (int id) const;              // kNone for ids without one

    int getNrpnOfId (int id) const;                   // kNone outside 0-99
    int getIdOfNrpn (int nrpn) const;                 // kNone outside 0-99

    // The text of value v for a display type.
    static juce::String valueToText (int displayType, int value);

private:
    void buildProgramParameters();
    void buildHostParameterNames();
    void buildNrpnMaps();

    std::array<juce::String, 128> programNames;
    std::array<juce::String, 59> hostNames;
    std::array<std::uint8_t, 256> displayType {};
    std::array<std::uint8_t, 256> section {};
    std::array<std::uint8_t, 256> minimum {};
    std::array<float, 128> maximum {};
    std::array<std::int16_t, 256> idToHost {};
    std::array<std::uint8_t, 256> hostToId {};
    std::array<std::uint16_t, 100> nrpnOfId {};
    std::array<std::uint16_t, 100> idOfNrpn {};
};

// Value texts.
juce::String oscFrequencyText (int value);
juce::String categoryName (int category);
