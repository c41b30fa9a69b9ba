#pragma once

#include <string>

namespace corvenly {

/// A component that the deep-link plugin can answer.
class DeepLinkReceiver {
public:
    virtual void ReceiveURI(const std::string& uri) = 0;

protected:
    ~DeepLinkReceiver() = default;
};

/// The platform's deep-link plugin. Its stand-in answers in the next frame with `SdkSettings::link`, when there is one.
class DeepLinkPlugin {
public:
    virtual ~DeepLinkPlugin() = default;

    /// Links go to the `DeepLinkReceiver` on the scene object of this name.
    virtual void start(const std::string& objectName) = 0;
};

}  // namespace corvenly
