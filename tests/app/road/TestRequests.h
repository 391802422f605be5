#pragma once

#include <functional>
#include <string>

#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "core/actions/HttpMethod.h"

namespace roadtest {

// Requests of the shape every request class has: a constructor calling the base and AddField.
class TestGet final : public vorlApp::core::actions::AbstractUpdate<vorlApp::core::actions::DefaultResult> {
public:
    explicit TestGet(const std::string& name = "getThing", int id = 42)
        : AbstractUpdate(name, vorlApp::core::actions::HttpMethod::Get)
    {
        AddField("id", id);
    }
};

class TestPost final : public vorlApp::core::actions::AbstractUpdate<vorlApp::core::actions::DefaultResult> {
public:
    explicit TestPost(const std::string& name = "doThing") : AbstractUpdate(name) { AddField("what", "x"); }
};

} // namespace roadtest
