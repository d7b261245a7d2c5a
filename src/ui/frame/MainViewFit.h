#pragma once

#include <optional>

// How the main view (tool bar, front-panel host, program bar, keyboard bar)
// fits an editor of a given size. Where the editor is tall enough for the
// panel at the user's zoom and both bars at full height, that is the
// layout. A shorter editor shows the panel at the zoom that fits, never
// below the least the zoom corner gives (nor above the user's zoom); where
// even that is too tall, the program bar and the keyboard bar shrink by one
// factor, as the pages do, so that everything lies inside the editor. The
// user's zoom is never changed by this: a taller editor brings it back.
struct MainViewFit
{
    // The zoom the panel is shown at.
    float zoom = 1.0f;
    // The program bar and the keyboard bar shrink by this (1: full height).
    float barScale = 1.0f;
    // The keyboard bar's scale: the one for the editor's width, times barScale.
    float keyboardScale = 1.0f;

    int hostHeight = 0;
    int programBarHeight = 0;

    int programBarTop() const;
    // The keyboard bar's home: under the program bar.
    int keyboardTop() const;

    static MainViewFit forEditor (int width, int height, float userZoom);

    // The zoom a drag of the zoom corner, begun at zoomAtPress, shows the
    // panel at where the corner reports cornerHeight: the dragged-to zoom, or
    // the largest that fits where the editor is too short for it. Nothing
    // where that is what the press showed (the panel's own height, or more
    // than fits in an editor already too short): the stored zoom changes
    // only by what the user sees.
    static std::optional<float> zoomShownByCornerDrag (int width, int height, float zoomAtPress, int cornerHeight);
};
