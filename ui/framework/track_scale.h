#pragma once

#include <array>

// Spreads the positions 0 to `range` over a track of `length` pixels. Both count as at least 1.
class CTrackScale
{
public:
    CTrackScale(int range, int length);

    int Range() const { return m_range; }

    // A single pixel that is left over is not spread; the track ends that much earlier.
    bool IsShortByOne() const { return m_shortByOne; }

    // Pixels count from the track's start.
    int PixelOf(int position) const;

    // The range's end for a pixel beyond the track.
    int FirstPositionFrom(int pixel) const;

    // A tie goes to the higher position.
    int NearestPosition(int pixel) const;

private:
    int m_range;
    bool m_compressed; // more positions than pixels
    int m_unit;        // pixels per position, or positions per pixel when compressed
    bool m_shortByOne = false;
    std::array<int, 3> m_spreadSteps = {}; // every multiple of a step gets one more pixel
};
