// encipher_config PLAIN.json OUTPUT: packages the SDK configuration under the build's key.

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "framework/core/Cipher.h"
#include "framework/data/SdkBuildSettings.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: encipher_config PLAIN.json OUTPUT\n";
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error("cannot read it");
        // Parsed, so that a slip in the file stops the build and not the game.
        const std::string plain = nlohmann::ordered_json::parse(in).dump();
        const std::string enciphered = corvenly::EncipherToBase64(plain, corvenly::kConfigKey);
        if (!(std::ofstream(argv[2]) << enciphered << std::flush)) throw std::runtime_error("cannot write the output");
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
