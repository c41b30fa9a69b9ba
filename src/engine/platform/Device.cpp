#include "engine/platform/Device.h"

#include <fmt/core.h>

#include <fstream>
#include <random>

#include "engine/platform/Files.h"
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

/// Without a data folder that can be written, the identifier lasts for this run.
std::string StoredIdentifier() {
    const std::filesystem::path& folder = Engine::Current().settings().dataDir;
    if (folder.empty()) return DrawIdentifier();
    const std::filesystem::path file = folder / "device-id";
    std::string digits = ReadFile(file).value_or("");
    if (digits.size() != kDigits || digits.find_first_not_of("0123456789abcdef") != std::string::npos) {
        digits = DrawIdentifier();
        std::ofstream(file) << digits;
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
