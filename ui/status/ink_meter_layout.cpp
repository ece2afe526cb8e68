/*
 * Works out where a meter's icon and percentage strip go, as pixel positions counted down from the
 * top of the client area. PlaceMeterSigns first tries the largest icon that is narrow enough
 * together with the text, then the largest that also leaves height for the strip. If neither takes
 * the text, the first size is placed alone.
 */
#include "ui/status/ink_meter_layout.h"

#include <algorithm>

namespace
{
constexpr int STRIP = PERCENT_STRIP_HEIGHT;
constexpr int GAP = 2;

// The rules, for one size of the icon.
class CPlacer
{
public:
    // Positions keep GAP clear of the face's top and the client's bottom. The cap height is
    // rounded down: a depth of 5 gives 7.
    CPlacer(const MeterSpace& space, size_t sizeIndex, int size)
        : m_space(space), m_sizeIndex(sizeIndex), m_size(size), m_top(space.faceTop + GAP),
          m_bottom(space.clientHeight - GAP), m_capHeight(space.depth * 3 / 2)
    {
    }

    // Text inside the tank is preferred; outside it goes to the end where the tank leaves space,
    // above a bottom-aligned tank and below any other.
    std::optional<MeterSigns> WithText() const
    {
        if (const auto signs = TextAboveInk())
            return signs;
        return m_space.bottomAlign ? TextAboveTank() : TextUnderTank();
    }

    std::optional<MeterSigns> IconAlone() const
    {
        if (m_bottom < m_size)
            return std::nullopt;
        if (m_space.bottomAlign)
            return Signs(m_bottom - m_size);
        // The strip's height is reserved here even without text, but the icon moves below it only
        // when the percentage is wanted and iconByFlags is off.
        if (m_bottom - m_top - STRIP >= m_size)
            return Signs(m_space.iconByFlags || !m_space.showPercent ? m_top : m_top + STRIP);
        if (m_bottom - m_space.depth - STRIP > m_size)
            return Signs(m_capHeight + STRIP);
        // The last resort gives up the top gap, and the first test has ensured that the icon still
        // fits from 0.
        return Signs(m_bottom - m_top >= m_size ? m_top : 0);
    }

private:
    MeterSigns Signs(int iconTop, std::optional<int> stripTop = std::nullopt, bool stripInTank = false) const
    {
        return {m_sizeIndex, m_size, iconTop, stripTop, stripInTank};
    }

    std::optional<MeterSigns> TextAboveInk() const
    {
        // A warning icon starts below the strip, so it needs that much more height; any other
        // starts level with the text.
        const int iconTop = m_space.warning ? m_top + STRIP : m_top;
        if (m_space.surfaceY - m_top < STRIP || m_bottom - iconTop < m_size)
            return std::nullopt;
        return Signs(m_space.bottomAlign ? m_bottom - m_size : iconTop, m_top, true);
    }

    std::optional<MeterSigns> TextUnderTank() const
    {
        const int faceBottom = m_space.faceBottom;
        if (m_bottom - faceBottom < STRIP)
            return std::nullopt;
        // Too low for icon and strip below the top gap, so both are stacked up from the bottom
        // instead, provided the icon stays on the client area and the tank ends above the strip.
        if (m_bottom - m_top < m_size + STRIP)
        {
            if (m_bottom - STRIP < m_size || faceBottom > m_bottom - STRIP - GAP)
                return std::nullopt;
            return Signs(m_bottom - STRIP - m_size, m_bottom - STRIP);
        }

        // A warning sign stands a strip lower, as it does under the text, when there is room.
        const int iconBottom = m_top + m_size;
        // Two strips must fit below the icon: one for the drop and one for the text that follows
        // it.
        const int drop = m_space.warning && m_bottom >= iconBottom + 2 * STRIP ? STRIP : 0;
        // The strip goes below whichever ends lower. With m_top 2 and size 16 the icon ends at 18:
        // a face ending at 40 puts the strip at 43, one ending at 10 puts it at 18.
        const int underTank = faceBottom >= iconBottom ? faceBottom + GAP + 1 : 0;
        return Signs(m_top + drop, std::max(underTank, iconBottom + drop));
    }

    std::optional<MeterSigns> TextAboveTank() const
    {
        if (m_space.freeHeight < STRIP || m_bottom - STRIP < m_size)
            return std::nullopt;
        const int iconTop = m_bottom - m_size;
        // With the icon this high there is no room for the strip under the cap, so it goes to the
        // very top.
        if (iconTop <= m_capHeight + STRIP + GAP)
            return Signs(iconTop, 0);
        if (m_capHeight + STRIP + GAP < m_space.freeHeight)
            return Signs(iconTop, m_capHeight + GAP);
        // Otherwise the strip ends at the higher of two limits, the face's top less the cap or the
        // icon's top.
        return Signs(iconTop, std::min(m_space.faceTop - m_capHeight, iconTop) - STRIP);
    }

    // Held by reference, so a placer must not outlive the space it was made from.
    const MeterSpace& m_space;
    size_t m_sizeIndex;
    int m_size;
    int m_top;
    int m_bottom;
    int m_capHeight;
};

// For the largest size that is narrow enough and, if asked, leaves room for the strip.
std::optional<CPlacer> ChooseSize(const MeterSpace& space, std::span<const MeterIconSize> sizes, bool underStrip)
{
    const int tallest = space.clientHeight - GAP - (space.faceTop + GAP + STRIP);
    // The first match is returned, so the sizes must run from largest to smallest. An entry
    // without a positive width is passed over.
    for (size_t i = 0; i < sizes.size(); ++i)
    {
        const auto [width, height] = sizes[i];
        if (width > 0 && width <= space.faceRight && (!underStrip || height <= tallest))
            return CPlacer(space, i, underStrip ? height : width);
    }
    return std::nullopt;
}
} // namespace

std::optional<MeterSigns> PlaceMeterSigns(const MeterSpace& space, std::span<const MeterIconSize> sizes)
{
    // If no icon is narrow enough the meter gets no signs at all, not even the text.
    const std::optional<CPlacer> largest = ChooseSize(space, sizes, false);
    if (!largest)
        return std::nullopt;
    if (space.showPercent)
    {
        if (const auto signs = largest->WithText())
            return signs;
        if (const std::optional<CPlacer> lower = ChooseSize(space, sizes, true))
            if (const auto signs = lower->WithText())
                return signs;
    }
    return largest->IconAlone();
}
