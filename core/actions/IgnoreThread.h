#pragma once

#include <cstdint>
#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"

namespace vorlApp::core::actions {

// "setIgnoreThread": "threadID", "ignoreAs" ("user" or "group"), "ignoreThread" ("1" to ignore
// the thread, "0" to take that back).
class IgnoreThread final : public AbstractUpdate<DefaultResult> {
public:
    IgnoreThread(std::int32_t threadID, const std::string& ignoreAs, bool doIgnore)
        : AbstractUpdate<DefaultResult>("setIgnoreThread")
    {
        AddField("threadID", threadID);
        AddField("ignoreAs", std::string_view(ignoreAs));
        AddField("ignoreThread", doIgnore);
    }
};

} // namespace vorlApp::core::actions
