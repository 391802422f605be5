/*
 * Holds the request table files against the registered sample tables in both directions, and
 * checks Compare on its own with a small local request class. The walk goes from file to entry to
 * ExpectEntry and on to ExpectArgumentError, with a trace at the file, class and constructor error
 * levels so that a failure names its place. Mismatches are recorded without stopping the walk, so
 * one run reports many of them. A malformed file throws out of LoadDomainFiles and ends the test
 * before any entry is compared.
 */
#include <set>

#include <gtest/gtest.h>

#include "RequestTable.h"
#include "base/Errors.h"
#include "core/actions/AbstractUpdate.h"
#include "core/actions/DefaultResult.h"
#include "engine/platform/FakeDeviceServices.h"
#include "models/Models.h"
#include "support/Statics.h"

namespace requesttable {
namespace {

// Gives the test a fake device and the rules catalogue, which the constructor checks read, and
// resets the statics on both sides of it.
class RequestTableTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing_support::ResetStatics();
        // SetInstance hands back the instance it replaces, which TearDown puts back.
        _previousDevice = engine::DeviceServices::SetInstance(std::make_shared<engine::FakeDeviceServices>());
        LoadFixtureCatalogue();
    }
    void TearDown() override
    {
        engine::DeviceServices::SetInstance(std::move(_previousDevice));
        testing_support::ResetStatics();
    }

private:
    std::shared_ptr<engine::IDeviceServices> _previousDevice;
};

// Passes only if the build throws an ArgumentException with exactly this message. An exception of
// another type is not caught here and ends the whole walk.
void ExpectArgumentError(const ConstructorError& error)
{
    SCOPED_TRACE("constructor error \"" + error.message + "\"");
    try {
        error.build();
        ADD_FAILURE() << "built without an error";
    } catch (const vorlApp::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()), error.message);
    }
}

void ExpectEntry(const Entry& entry, const Sample& sample)
{
    // The null sink is an empty function, so the factory sets no success callback.
    std::shared_ptr<RequestAction> request = sample.make(nullptr);
    // Differences do not stop the entry: its result is still decoded and its constructor errors
    // are still tried.
    for (const std::string& difference : Compare(entry, *request))
        ADD_FAILURE() << difference;
    try {
        sample.make.DecodeResult(*request, AnswerBody(entry), sample.check);
    } catch (const std::exception& e) {
        // FAIL returns from this function only: this entry's constructor errors are skipped, and
        // the walk goes on with the next entry.
        FAIL() << "the table's result does not decode: " << e.what();
    }
    for (const ConstructorError& error : sample.errors)
        ExpectArgumentError(error);
}

// Every domain file against its sample table, both ways: each entry's class builds with its sample
// arguments into exactly the entry's wire name, method and fields, its result decodes and reads as
// the sample expects, and each class of a sample table has exactly one entry.
TEST_F(RequestTableTest, EveryEntryMatchesItsRequestClass)
{
    std::vector<DomainFile> files = LoadDomainFiles();
    std::set<std::string> seenDomains;
    for (const DomainFile& file : files) {
        SCOPED_TRACE(file.path.filename().string());
        // Recorded before the lookup, so the final loop sees each file that was loaded.
        seenDomains.insert(file.name);
        auto domain = Domains().find(file.name);
        if (domain == Domains().end()) {
            ADD_FAILURE() << "no sample table registered for the domain \"" << file.name << "\"";
            continue;
        }
        Samples samples = domain->second.samples();
        std::set<std::string> covered;
        for (const Entry& entry : file.entries) {
            SCOPED_TRACE(entry.className);
            // insert reports false for a class already met in this file; the repeated entry is
            // reported and not compared.
            if (!covered.insert(entry.className).second) {
                ADD_FAILURE() << "a second entry for the class";
                continue;
            }
            auto sample = samples.find(entry.className);
            if (sample == samples.end()) {
                ADD_FAILURE() << "no sample for the class";
                continue;
            }
            ExpectEntry(entry, sample->second);
        }
        // The other direction: a sample whose class no entry named would otherwise go unnoticed.
        for (const auto& [name, sample] : samples)
            EXPECT_TRUE(covered.count(name)) << name << " has a sample but no entry";
    }
    for (const auto& [name, domain] : Domains())
        EXPECT_TRUE(seenDomains.count(name)) << "no file for the domain \"" << name << "\"";
}

// The walker itself: a wrong order, a wrong value and a missing field are each reported, a null
// value accepts anything.
TEST(RequestTableCompare, ReportsOrderValuesAndMethod)
{
    // Sends "action" followed by a=1 and b=2, the baseline that the expectations below vary one
    // point at a time.
    class Probe final : public vorlApp::core::actions::AbstractUpdate<vorlApp::core::actions::DefaultResult> {
    public:
        Probe() : AbstractUpdate("probe")
        {
            AddField("a", "1");
            AddField("b", "2");
        }
    };
    auto probe = std::make_shared<Probe>();
    auto entry = [](std::string method, std::vector<std::pair<std::string, std::optional<std::string>>> fields) {
        return Entry{"Probe", "probe", std::move(method), std::move(fields), engine::Json::object()};
    };
    EXPECT_TRUE(Compare(entry("POST", {{"a", "1"}, {"b", std::nullopt}}), *probe).empty());
    EXPECT_EQ(Compare(entry("GET", {{"a", "1"}, {"b", "2"}}), *probe),
        std::vector<std::string>{"method POST instead of GET"});
    // Swapped names give a single difference, because Compare returns before it looks at values.
    EXPECT_EQ(Compare(entry("POST", {{"b", "2"}, {"a", "1"}}), *probe),
        std::vector<std::string>{"fields [a, b] instead of [b, a]"});
    EXPECT_EQ(Compare(entry("POST", {{"a", "1"}}), *probe), std::vector<std::string>{"fields [a, b] instead of [a]"});
    // The names agree here, so the comparison reaches the values and reports b alone.
    EXPECT_EQ(Compare(entry("POST", {{"a", "1"}, {"b", "3"}}), *probe),
        std::vector<std::string>{"field \"b\" is \"2\" instead of \"3\""});
}

} // namespace
} // namespace requesttable
