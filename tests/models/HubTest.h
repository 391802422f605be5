#pragma once

#include "engine/platform/Log.h"
#include "models/Models.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vorlApp::models::test {

// Every test starts and ends with an empty hub: no instance, no counter, no listener. The reset
// runs in the constructor, before the members of a derived fixture put their models in.
class HubTest : public ::testing::Test {
protected:
    HubTest() { Models::ResetForTests(); }
    void TearDown() override { Models::ResetForTests(); }
};

template <class T>
std::shared_ptr<T> Snapshot(int version)
{
    auto model = std::make_shared<T>();
    model->version = version;
    return model;
}

// Collects log lines for the life of the object.
struct CapturedLog {
    std::vector<std::string> lines;
    CapturedLog()
    {
        engine::Log::SetSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~CapturedLog() { engine::Log::SetSink({}); }
};

} // namespace vorlApp::models::test
