#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"

namespace vorlApp::core::actions {

// "reportClientError": a failure inside the client, for the operators. Fields after "action":
// every entry of `log` in its order, then "DeviceModel" and "OSVersion". An entry named "action",
// "DeviceModel" or "OSVersion" throws while the request is built.
class ReportClientError final : public AbstractUpdate<DefaultResult> {
public:
    explicit ReportClientError(const std::vector<std::pair<std::string, std::string>>& log);
};

} // namespace vorlApp::core::actions
