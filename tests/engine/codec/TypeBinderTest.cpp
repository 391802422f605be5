/*
 * Checks that the binder picks a decoder by the "$type" member and returns the result as a pointer
 * to the base type. Binder registers two of the three event types below, and ErrorOf turns a
 * failed decode into its message. The tests cover lookup and errors, the default for unnamed
 * objects, and merging two tables.
 */
#include "engine/codec/TypeBinder.h"

#include <gtest/gtest.h>

namespace {

using engine::Json;

struct Event {
    virtual ~Event() = default;
    virtual std::string Kind() const = 0;
};
struct LevelUp : Event {
    int level = 0;
    std::string Kind() const override { return "levelUp"; }
};
struct Attack : Event {
    std::string Kind() const override { return "attack"; }
};
struct Special : Event {
    std::string Kind() const override { return "special"; }
};
// Argument-dependent lookup finds this overload, so it has to stay in the namespace of LevelUp.
// at() throws when "level" is missing, and the first test relies on that.
void from_json(const Json& json, LevelUp& e)
{
    e.level = json.at("level").get<int>();
}
void from_json(const Json&, Attack&) {}
void from_json(const Json&, Special&) {}

engine::TypeBinder<Event> Binder()
{
    engine::TypeBinder<Event> binder;
    binder.Add<LevelUp>("levelUpEvent").Add<Attack>("attackEvent");
    return binder;
}

// An empty result means the decode succeeded. Only CodecError is caught; another exception type
// leaves this function and fails the test.
std::string ErrorOf(const engine::TypeBinder<Event>& binder, const Json& json,
    engine::TypeNameRequired required = engine::TypeNameRequired::Yes)
{
    try {
        binder.Decode(json, required);
    } catch (const engine::CodecError& e) {
        return e.what();
    }
    return "";
}

TEST(TypeBinder, DecodesByNameAndFailsClearly)
{
    const auto binder = Binder();
    // The name comes after the data here: its position in the object does not matter.
    auto event = binder.Decode(Json::parse(R"({"level": 4, "$type": "levelUpEvent"})"));
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Kind(), "levelUp");
    EXPECT_EQ(static_cast<LevelUp&>(*event).level, 4);
    // A JSON null is a null event, not an error.
    EXPECT_EQ(binder.Decode(Json(nullptr)), nullptr);

    EXPECT_EQ(ErrorOf(binder, Json::parse(R"({"$type": "nopeEvent"})")), R"(unknown "$type" "nopeEvent")");
    EXPECT_EQ(ErrorOf(binder, Json::parse(R"({"level": 1})")), R"(object without "$type")");
    EXPECT_EQ(ErrorOf(binder, Json::parse(R"({"$type": 3})")), R"("$type" is not a text)");
    EXPECT_EQ(ErrorOf(binder, Json::parse(R"([1])")), R"(expected an object with "$type", got array)");
    // Of the 500 characters, 67 remain between the quotes, counting whatever marks the cut.
    EXPECT_EQ(ErrorOf(binder, Json{{"$type", std::string(500, 'x')}}).size(), std::string(R"(unknown "$type" "")").size() + 67)
        << "a long name is cut";
    // The decoder's own complaint passes through.
    EXPECT_THROW(binder.Decode(Json::parse(R"({"$type": "levelUpEvent"})")), nlohmann::json::exception);
}

TEST(TypeBinder, DefaultServesObjectsWithoutANameOnlyWhereNoneIsRequired)
{
    auto binder = Binder();
    binder.SetDefault(engine::TypeBinder<Event>::DecoderFor<Attack>());
    const Json unnamed = Json::parse(R"({"x": 1})");
    EXPECT_EQ(binder.Decode(unnamed, engine::TypeNameRequired::No)->Kind(), "attack");
    // ErrorOf requires a name unless told otherwise, so the default set above must not step in.
    EXPECT_FALSE(ErrorOf(binder, unnamed).empty());
    EXPECT_FALSE(ErrorOf(Binder(), unnamed, engine::TypeNameRequired::No).empty()) << "no default set";
}

TEST(TypeBinder, MergeMakesANewTableWhereAdditionsWin)
{
    const auto shared = Binder();
    engine::TypeBinder<Event> additions;
    // One name collides with the shared table and one is new, so the merge holds 2 + 2 - 1 = 3
    // names.
    additions.Add<Special>("attackEvent").Add<Special>("specialEvent");

    const auto merged = shared.Merge(additions);
    EXPECT_EQ(merged.Size(), 3u);
    EXPECT_EQ(merged.Decode(Json{{"$type", "attackEvent"}})->Kind(), "special");
    EXPECT_EQ(merged.Decode(Json{{"$type", "specialEvent"}})->Kind(), "special");
    EXPECT_EQ(shared.Decode(Json{{"$type", "attackEvent"}})->Kind(), "attack") << "the shared table is unchanged";
    EXPECT_FALSE(shared.Contains("specialEvent"));

    // A null element keeps its slot, so the indexes of the result match those of the JSON array.
    auto list = merged.DecodeArray(Json::parse(R"([{"$type":"levelUpEvent","level":2}, null, {"$type":"attackEvent"}])"));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->Kind(), "levelUp");
    EXPECT_EQ(list[1], nullptr);
    EXPECT_EQ(list[2]->Kind(), "special");
    EXPECT_THROW(merged.DecodeArray(Json::object()), engine::CodecError);
}

} // namespace
