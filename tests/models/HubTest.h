#pragma once

#include "models/Models.h"
#include "support/CapturedLog.h"
#include "support/Statics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vorlApp::models::test {

// Every test starts and ends with an empty hub (no instance, no counter, no listener) and the
// client's other statics as a fresh process has them. The reset runs in the constructor, before
// the members of a derived fixture put their models in.
class HubTest : public ::testing::Test {
protected:
    HubTest() { testing_support::ResetStatics(); }
    void TearDown() override { testing_support::ResetStatics(); }
};

template <class T>
std::shared_ptr<T> Snapshot(int version)
{
    auto model = std::make_shared<T>();
    model->version = version;
    return model;
}

using testing_support::CapturedLog;

} // namespace vorlApp::models::test
