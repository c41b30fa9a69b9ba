/*
 * Keeps the configuration's map from event name to token as a table of its own, filled by `Init`,
 * and answers lookups from it.
 */
#include "framework/services/AttributionEventID.h"

#include "engine/platform/Log.h"
#include "engine/scene/Service.h"
#include "framework/data/ConfigManager.h"

namespace corvenly::AttributionEventID {
namespace {

struct Table {
    std::map<std::string, std::string> tokens;
};

}  // namespace

void Init() {
    Service<Table>().tokens = ConfigManager::getInstance().adjust.events;
}

const std::map<std::string, std::string>& eventdic() {
    return Service<Table>().tokens;
}

// The pointer leads into the table, so do not keep it across another `Init`.
const std::string* TokenOf(const std::string& name) {
    const auto entry = eventdic().find(name);
    if (entry != eventdic().end()) return &entry->second;
    Log::Error("The configuration has no attribution event \"{}\"", name);
    return nullptr;
}

}  // namespace corvenly::AttributionEventID
