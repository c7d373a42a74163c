/*
 * Counts in whole tenths, rounded up: 61.23 seconds give 613 tenths and read "1:01.3".
 */
#include "app/TableClock.h"

#include <cmath>
#include <cstdio>

namespace brindo {

std::string TableClock(float seconds)
{
    const int tenths = static_cast<int>(std::ceil(seconds * 10));
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}

} // namespace brindo
