#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace corvenly {

/// A date and time as read off a clock, to the second.
struct DateTime {
    std::chrono::local_seconds local{};
    /// Ahead of UTC; known only for a time taken from the local clock.
    std::optional<std::chrono::minutes> utcOffset;

    /// The run's wall clock in the player's time zone.
    static DateTime Now();
    /// Reads ISO 8601 text; nothing when it is not a date and time.
    static std::optional<DateTime> Parse(const std::string& text);

    std::chrono::local_days day() const { return std::chrono::floor<std::chrono::days>(local); }
    std::chrono::year_month_day date() const { return std::chrono::year_month_day(day()); }
    /// "2020-01-01T00:00:00", followed by "+08:00" when the offset is known.
    std::string ToText() const;
    bool operator==(const DateTime&) const = default;
};

}  // namespace corvenly
