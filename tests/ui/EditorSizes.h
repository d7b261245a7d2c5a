#pragma once

#include <juce_core/juce_core.h>

// The editor's smallest, default and widest sizes: where pages, boxes and
// menus are checked whole and drawn into sheets.
struct EditorDimensions
{
    int width, height;

    // "454x298", for sheet names and traces.
    juce::String name() const { return juce::String (width) + "x" + juce::String (height); }
};

inline constexpr EditorDimensions kSmallestEditor { 454, 298 };
inline constexpr EditorDimensions kDefaultEditor { 1000, 644 };
inline constexpr EditorDimensions kWidestEditor { 2426, 644 };
inline constexpr EditorDimensions kEditorSizes[] = { kSmallestEditor, kDefaultEditor, kWidestEditor };
