#include <gtest/gtest.h>

#include <memory>
#include <unicode/timezone.h>

namespace {

// The social tests read local times on Berlin's clock face (two hours ahead of UTC on the
// fixture's summer days). Set once for the whole binary: the cultures keep the zone their date
// formats were made with.
class BerlinClockFace final : public ::testing::Environment {
public:
    void SetUp() override
    {
        _previous.reset(icu::TimeZone::createDefault());
        icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("Europe/Berlin"));
    }
    void TearDown() override
    {
        if (_previous)
            icu::TimeZone::setDefault(*_previous);
    }

private:
    std::unique_ptr<icu::TimeZone> _previous;
};

[[maybe_unused]] ::testing::Environment* const clockFace = ::testing::AddGlobalTestEnvironment(new BerlinClockFace);

} // namespace
