#pragma once

#include <functional>
#include <string>

namespace vorlApp::store::Deeplinks::Internal {

// What the deep-link entry needs of the receiver: where to hand the links.
class IInitDeeplinkReceiver {
public:
    using Handler = std::function<void(const std::string& link)>;

    virtual ~IInitDeeplinkReceiver() = default;
    virtual void SetDeeplinkHandler(Handler handler) = 0;
};

} // namespace vorlApp::store::Deeplinks::Internal
