#pragma once
// The display factors and screen figures left by the last scaling of a
// window, and the background colour of the chosen colour scheme.

#include <cstdint>

struct DisplayState {
    double ScaleX = 0;     // screen width over the 800-pixel design, times the monitor adjustment
    double FontScale = 0;  // the smaller factor, times the monitor adjustment
    double ScaleY = 0;     // screen height over the 600-pixel design, times the monitor adjustment
    float TwipsPerPixelX = 0;
    float ScreenWidthPx = 0;
    float TwipsPerPixelY = 0;
    float ScreenHeightPx = 0;
    // 14215661 (beige) under the "MS" scheme, &H8000000F (the system button
    // face) under any other; written by the start-up preparation and the
    // colour dialog, not by the scaling.
    std::int32_t ScreenColor = 0;
};

// The program-wide instance.
DisplayState& displayState();
