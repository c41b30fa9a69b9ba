#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace corvenly {

/// A new empty folder that goes away with this object.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = testing::TempDir() + "corvenly-XXXXXX";
        path_ = mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path_); }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace corvenly
