#pragma once

namespace corvenly {

/// The platform's app store.
class Store {
public:
    virtual ~Store() = default;

    /// Opens this game's details page under `SdkSettings::storeUrl`; with none set, nothing opens.
    virtual void OpenDetailsPage() = 0;
};

}  // namespace corvenly
