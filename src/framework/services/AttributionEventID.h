#pragma once

#include <map>
#include <string>

/// The tokens that the configuration gives the attribution events.
namespace corvenly::AttributionEventID {

/// Takes the table from the configuration.
void Init();
/// From event name to token; empty before `Init`.
const std::map<std::string, std::string>& eventdic();
/// Logs an error and gives null for a name that has none.
const std::string* TokenOf(const std::string& name);

}  // namespace corvenly::AttributionEventID
