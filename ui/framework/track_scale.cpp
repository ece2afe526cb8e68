#include "ui/framework/track_scale.h"

#include <algorithm>
#include <ranges>

namespace
{
// The smallest divisor that leaves at most `limit`.
int DivisorFor(int value, int limit)
{
    return value / (limit + 1) + 1;
}
} // namespace

CTrackScale::CTrackScale(int range, int length) : m_range(std::max(range, 1))
{
    length = std::max(length, 1);
    m_compressed = m_range > length;
    m_unit = m_compressed ? DivisorFor(m_range, length) : length / m_range;

    int remainder = length - PixelOf(m_range);
    for (int& step : m_spreadSteps)
    {
        if (remainder <= 1)
            break;
        step = std::max(m_range / remainder, DivisorFor(m_range, remainder));
        remainder -= m_range / step;
    }
    m_shortByOne = remainder == 1;
}

int CTrackScale::PixelOf(int position) const
{
    int pixel = m_compressed ? position / m_unit : position * m_unit;
    for (int step : m_spreadSteps)
        pixel += step != 0 ? position / step : 0;
    return pixel;
}

int CTrackScale::FirstPositionFrom(int pixel) const
{
    return *std::ranges::partition_point(std::views::iota(0, m_range),
                                         [&](int position) { return PixelOf(position) < pixel; });
}

int CTrackScale::NearestPosition(int pixel) const
{
    if (pixel <= 0)
        return 0;
    if (pixel >= PixelOf(m_range))
        return m_range;
    const int above = FirstPositionFrom(pixel);
    return PixelOf(above) - pixel <= pixel - PixelOf(above - 1) ? above : above - 1;
}
