#pragma once

#include <functional>
#include <string>
#include <vector>

namespace corvenly {

/// The service that opens web pages: `Service<Browser>().Open(url)`. Without a window it only keeps the list.
class Browser {
public:
    void Open(const std::string& url) {
        opened_.push_back(url);
        if (launch) launch(url);
    }
    const std::vector<std::string>& opened() const { return opened_; }

    /// Set by the window.
    std::function<void(const std::string& url)> launch;

private:
    std::vector<std::string> opened_;
};

}  // namespace corvenly
