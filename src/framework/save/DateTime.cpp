/*
 * Reads the wall clock or ISO 8601 text into a local date and time, and writes one back as text.
 * Parse keeps the clock reading as written and stores the zone beside it, while Now adds the
 * zone's offset to UTC.
 */
#include "framework/save/DateTime.h"

#include <fmt/core.h>

#include <cstdio>
#include <ctime>

#include "engine/scene/Time.h"

namespace corvenly {

using namespace std::chrono;

DateTime DateTime::Now() {
    const std::time_t utc = system_clock::to_time_t(Time::wallClock());
    std::tm fields{};
    localtime_r(&utc, &fields);
    return {local_seconds(seconds(utc + fields.tm_gmtoff)), minutes(fields.tm_gmtoff / 60)};
}

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    int length = 0;
    if (std::sscanf(text.c_str(), "%4u-%2u-%2uT%2u:%2u:%2u%n", &y, &mo, &d, &h, &mi, &s, &length) != 6) return {};
    // %u takes a minus sign too: a year of "-1" wraps to a huge number, which the bounds catch.
    if (y > 9999 || mo > 12 || d > 31 || h > 23 || mi > 59 || s > 59) return {};
    const year_month_day date = year(int(y)) / int(mo) / int(d);
    // Month 0, day 0 and 30 February pass the bounds and fail here.
    if (!date.ok()) return {};
    DateTime moment{local_days(date) + hours(h) + minutes(mi) + seconds(s)};

    // A fraction of a second is dropped.
    const size_t zoneAt = text.find_first_not_of(".0123456789", size_t(length));
    if (zoneAt == std::string::npos) return moment;
    const std::string zone = text.substr(zoneAt);
    char sign = '+';
    h = mi = 0;
    // "Z" keeps the plus sign and zeros set above, an offset of zero.
    if (zone != "Z" && std::sscanf(zone.c_str(), "%c%2u:%2u", &sign, &h, &mi) != 3) return {};
    if ((sign != '+' && sign != '-') || h > 23 || mi > 59) return {};
    // The sign covers the minutes too: "-05:30" gives -330.
    moment.utcOffset = (hours(h) + minutes(mi)) * (sign == '-' ? -1 : 1);
    return moment;
}

std::string DateTime::ToText() const {
    const hh_mm_ss time(local - day());
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date().year()), unsigned(date().month()),
                    unsigned(date().day()), time.hours().count(), time.minutes().count(), time.seconds().count());
    if (!utcOffset) return text;
    const hh_mm_ss zone(*utcOffset);
    // Hours and minutes come without a sign, so -330 is written as "-05:30".
    return text +
           fmt::format("{}{:02}:{:02}", zone.is_negative() ? '-' : '+', zone.hours().count(), zone.minutes().count());
}

}  // namespace corvenly
