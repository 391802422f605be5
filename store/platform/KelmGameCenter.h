#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace vorlApp::store {

// Game Center of Apple's devices. This client runs on none of them: every operation does
// nothing, and nothing calls them.
class KelmGameCenter final : public engine::Component {
public:
    using OnVerificationSignatureDelegate = std::function<void(const std::string& publicKeyUrl, const std::string& signature,
        const std::string& salt, const std::string& timestamp)>;

    void GetIdentityVerificationSignature(OnVerificationSignatureDelegate) {}
    void ReceiveVerificationSignature(const std::string&) {}
    void ReportAchievement(const std::string&, float, bool) {}
};

} // namespace vorlApp::store
