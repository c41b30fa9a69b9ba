#pragma once

#include <string>
#include <string_view>

/// What the game may know about the machine and about itself.
namespace corvenly::Device {

/// 32 random hex digits, drawn on first use and kept in the data folder. They tell nothing about the machine.
const std::string& identifier();
std::string_view applicationVersion();
std::string_view applicationIdentifier();
/// False in an offline run.
bool networkReachable();

}  // namespace corvenly::Device
