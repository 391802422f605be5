#pragma once

#include "engine/platform/Log.h"
#include "engine/platform/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace enginetest {

// The shared capture (restores the previous sink). A class of this name defined here as well
// would clash with the network tests' own capture in test_engine: one constructor would serve both.
using testing_support::CapturedLog;

// A runtime on a manual clock, one per test.
class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest() : runtime(std::make_unique<engine::ManualClock>()) {}

    void Frames(int count, double delta = 0.1)
    {
        for (int i = 0; i < count; ++i)
            runtime.Step(delta);
    }

    // Declared before the runtime, which writes to them while it tears down.
    std::vector<std::string> journal;
    CapturedLog log;
    engine::Runtime runtime;
};

// Writes every hook it receives, as "name.Hook", to a shared journal.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>& journal, std::string name = {}) : _journal(journal), _label(std::move(name)) {}

    std::string Label() const { return _label.empty() ? Name() : _label; }

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }

private:
    void Write(const char* hook) { _journal.push_back(Label() + "." + hook); }

    std::vector<std::string>& _journal;
    std::string _label;
};

} // namespace enginetest
