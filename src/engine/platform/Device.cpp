#include "engine/platform/Device.h"

#include <fmt/core.h>

#include <random>

#include "engine/platform/Log.h"
#include "engine/platform/OwnFiles.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Service.h"

namespace corvenly::Device {
namespace {

constexpr size_t kDigits = 32;

std::string DrawIdentifier() {
    std::random_device source;
    std::string digits;
    while (digits.size() < kDigits) digits += fmt::format("{:08x}", source());
    return digits;
}

/// Kept as the save is: a link at the name is replaced, never followed, and a kill leaves the old identifier or the
/// new one. Without a data folder that can be written, the identifier lasts for this run.
std::string StoredIdentifier() {
    const std::filesystem::path& folder = Engine::Current().settings().dataDir;
    if (folder.empty()) return DrawIdentifier();
    const std::filesystem::path file = folder / "device-id";
    std::string digits = ReadOwnFile(file, kDigits).value_or("");
    if (digits.size() != kDigits || digits.find_first_not_of("0123456789abcdef") != std::string::npos) {
        digits = DrawIdentifier();
        try {
            ReplaceFile(file, digits);
        } catch (const std::exception& error) {
            Log::Error("The device identifier cannot be kept: {}", error.what());
        }
    }
    return digits;
}

struct Identity {
    std::string identifier = StoredIdentifier();
};

}  // namespace

const std::string& identifier() {
    return Service<Identity>().identifier;
}

std::string_view applicationVersion() {
    return CORVENLY_VERSION;
}

std::string_view applicationIdentifier() {
    return "com.corvenly.game";
}

bool networkReachable() {
    return !Engine::Current().settings().offline;
}

}  // namespace corvenly::Device
