#include "framework/services/AttributionEventID.h"

#include "engine/platform/Log.h"
#include "framework/data/ConfigManager.h"

namespace corvenly::AttributionEventID {

const std::map<std::string, std::string>& eventdic() {
    return ConfigManager::getInstance().adjust.events;
}

const std::string* TokenOf(const std::string& name) {
    const auto entry = eventdic().find(name);
    if (entry != eventdic().end()) return &entry->second;
    Log::Error("The configuration has no attribution event \"{}\"", name);
    return nullptr;
}

}  // namespace corvenly::AttributionEventID
