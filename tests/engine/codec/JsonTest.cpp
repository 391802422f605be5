/*
 * Covers the lenient member readers, the writers and ParseJson. The readers are checked against a
 * shared constant document, the writers against exact text. The parser is mostly checked by
 * comparison: ExpectSameAsLibrary runs ParseJson and the JSON library's own parse on one text and
 * demands the same value or the same error. Fixed cases, fixture files, random documents and
 * damaged copies all go through that helper.
 */
#include "engine/codec/Json.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/codec/Iso8601.h"

namespace {

using engine::Json;

const Json DOC = Json::parse(R"({
    "int": 7, "neg": -3, "big": 4294967296, "float": 2.75, "text": "x", "null": null,
    "flag": true, "list": [1, 2], "time": "2024-03-01T12:00:00Z", "badTime": "yesterday"
})");

TEST(Json, LenientReadersTreatMissingNullAndWrongTypesAlike)
{
    EXPECT_EQ(engine::ReadOr(DOC, "int", 0), 7);
    EXPECT_EQ(engine::ReadOr(DOC, "missing", 5), 5);
    EXPECT_EQ(engine::ReadOr(DOC, "null", 5), 5);
    EXPECT_EQ(engine::ReadOr(DOC, "text", 5), 5);
    EXPECT_EQ(engine::ReadOr(DOC, "list", 5), 5);
    EXPECT_EQ(engine::ReadOr(DOC, "big", 5), 5) << "out of an int's range: no silent wrap-around";
    EXPECT_EQ(engine::ReadOr<long long>(DOC, "big", 5), 4294967296LL);
    // A negative number is refused for an unsigned target, so the default 9 comes back instead of
    // a huge value.
    EXPECT_EQ(engine::ReadOr<unsigned>(DOC, "neg", 9u), 9u);
    EXPECT_EQ(engine::ReadOr(DOC, "float", 0.0), 2.75);
    EXPECT_EQ(engine::ReadOr(DOC, "text", "none"), "x");
    EXPECT_EQ(engine::ReadOr(DOC, "int", "none"), "none");
    EXPECT_EQ(engine::ReadOr(DOC, "flag", false), true);
    EXPECT_EQ(engine::ReadOr(Json::array(), "int", 1), 1) << "not an object";
    EXPECT_EQ(engine::ReadOr(DOC, "time", engine::DateTime{}), *engine::ParseIso8601("2024-03-01T12:00:00Z"));
    EXPECT_EQ(engine::ReadOr(DOC, "badTime", engine::DateTime{}), engine::DateTime{});

    int kept = 42;
    // The return value tells whether the member was read; on failure the target keeps what it
    // held.
    EXPECT_FALSE(engine::ReadInto(DOC, "text", kept));
    EXPECT_EQ(kept, 42);
    EXPECT_TRUE(engine::ReadInto(DOC, "neg", kept));
    EXPECT_EQ(kept, -3);

    EXPECT_EQ(engine::ReadOptional<engine::DateTime>(DOC, "null"), std::nullopt);
    EXPECT_EQ(engine::ReadOptional<engine::DateTime>(DOC, "missing"), std::nullopt);
    EXPECT_TRUE(engine::ReadOptional<engine::DateTime>(DOC, "time").has_value());
}

TEST(Json, ListsAndFloatsReadByTheSameRangeRules)
{
    // The library's own list conversion would cut an element out of range.
    const Json lists = Json::parse(R"({"ok": [1, 2.9, true], "wide": [1, 3000000000], "huge": [1, 1e300],
        "nested": [[1], [4294967296]], "text": [1, "2"], "far": 1e300, "near": 3.5e38})");
    // The 9 shows that a successful read replaces the contents and does not append to them.
    std::vector<int> list{9};
    EXPECT_TRUE(engine::ReadInto(lists, "ok", list));
    // Within range, conversion is generous: 2.9 is cut to 2 and true becomes 1.
    EXPECT_EQ(list, (std::vector<int>{1, 2, 1}));
    // One unreadable element refuses the whole list and leaves the target untouched, even though
    // the 1 before it was fine.
    for (const char* key : {"wide", "huge", "text"}) {
        std::vector<int> kept{9};
        EXPECT_FALSE(engine::ReadInto(lists, key, kept)) << key;
        EXPECT_EQ(kept, std::vector<int>{9}) << key;
    }
    EXPECT_TRUE(engine::ReadOptional<std::vector<std::vector<std::int64_t>>>(lists, "nested").has_value());
    // 4294967296 fits an int64_t but not an int, so the range rule must reach into inner lists.
    EXPECT_FALSE(engine::ReadOptional<std::vector<std::vector<int>>>(lists, "nested").has_value());
    EXPECT_EQ(engine::ReadOr(lists, "far", 1.5f), 1.5f) << "beyond a float's range";
    // The largest float is about 3.4e38, so 3.5e38 lies just beyond it.
    EXPECT_EQ(engine::ReadOr(lists, "near", 1.5f), 1.5f);
    EXPECT_EQ(engine::ReadOr(lists, "far", 1.5), 1e300);
}

TEST(Json, MapsWithIntegerKeysInDecimalText)
{
    const Json map = Json::parse(R"({"3": "c", "-1": "minus", " 7 ": "seven", "x": "bad", "12": 5, "99999999999": "big"})");
    std::size_t skipped = 0;
    auto read = engine::ReadIntegerKeyMap<int, std::string>(map, &skipped);
    EXPECT_EQ(read, (std::map<int, std::string>{{-1, "minus"}, {3, "c"}, {7, "seven"}}));
    // Skipped are "x", which is no integer, "12", whose value is a number where text is wanted,
    // and "99999999999", which no int holds.
    EXPECT_EQ(skipped, 3u);
    // The keys come out in numeric order because the map is sorted, and " 7 " has lost its blanks.
    EXPECT_EQ(engine::Dump(engine::WriteIntegerKeyMap(read)), R"({"-1":"minus","3":"c","7":"seven"})");
    EXPECT_TRUE((engine::ReadIntegerKeyMap<int, int>(Json("not a map"))).empty());
}

TEST(Json, DumpIsCompactInOrderAndNeverFailsOnBadText)
{
    Json doc;
    doc["z"] = 1;
    doc["a"] = {{"y", true}, {"b", nullptr}};
    // The literal is split because b is a hex digit and would otherwise be taken into the \xFF
    // escape.
    doc["bad"] = std::string("a\xFF" "b");
    // The byte 0xFF is no UTF-8 and is written as U+FFFD, the bytes EF BF BD; "z" stays before "a"
    // because members keep their insertion order.
    EXPECT_EQ(engine::Dump(doc), "{\"z\":1,\"a\":{\"y\":true,\"b\":null},\"bad\":\"a\xEF\xBF\xBD" "b\"}");
}

TEST(Json, AStringWrittenByHandIsWhatDumpWrites)
{
    using namespace std::string_literals;
    // The s suffix keeps a text that holds a zero byte at its full length. The later entries are
    // broken UTF-8: an overlong form, a surrogate, a code point past U+10FFFF and sequences cut
    // short, where the replacement must match Dump's exactly.
    const std::vector<std::string> texts = {"", "plain", "quote \" and \\ slash /", "\b\f\n\r\t"s, "\x01\x1f\x7f"s, "\0in"s,
        "\xc3\xa4\xe2\x82\xac\xf0\x9f\x8e\x83", // ä, the euro sign, an emoji
        "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xe2\x82", "\xff tail", "mixed \xc3\xa4 \xc3 end"};
    for (const std::string& text : texts) {
        // Starting with a prefix shows that the function appends and leaves the existing text
        // alone.
        std::string written = "prefix:";
        engine::AppendJsonString(written, text);
        EXPECT_EQ(written, "prefix:" + engine::Dump(Json(text))) << testing::PrintToString(text);
    }
}

TEST(Json, ParseErrorsNeverQuoteTheText)
{
    auto bad = engine::ParseJson(R"({"token":"s3cr3t)");
    ASSERT_FALSE(bad);
    EXPECT_EQ(bad.Error().find("s3cr3t"), std::string::npos) << bad.Error();
    EXPECT_EQ(bad.Error().rfind("json parse_error.101 at byte", 0), 0u) << bad.Error();

    try {
        // Asking a number for a string makes the library throw; FAIL is reached only if it does
        // not.
        Json::parse(R"({"token":5})").at("token").get<std::string>();
        FAIL();
    } catch (const nlohmann::json::exception& e) {
        // Only the error's name and number are kept, since the library's full message could carry
        // parts of the document.
        EXPECT_EQ(engine::DescribeJsonError(e), "json type_error.302");
    }

    auto good = engine::ParseJson(R"({"b":1,"a":2})");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->begin().key(), "b") << "member order is kept";
}

// The same values of the same kinds in the same order: operator== alone takes 1, 1u and 1.0 as
// equal.
bool Identical(const Json& a, const Json& b)
{
    if (a.type() != b.type() || a.size() != b.size())
        return false;
    if (a.is_object()) {
        // Both iterators move in step, which makes member order count. The sizes were compared
        // above, so the second cannot run past its end.
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y)
            if (x.key() != y.key() || !Identical(*x, *y))
                return false;
        return true;
    }
    if (a.is_array()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!Identical(a[i], b[i]))
                return false;
        return true;
    }
    return a == b;
}

// Checks ParseJson against the library's own ordered parse: the same value, or the same error.
void ExpectSameAsLibrary(const std::string& text)
{
    // Accepts gives a verdict without building a value, so it is compared with the library's
    // separate accept function.
    EXPECT_EQ(engine::JsonTokenReader::Accepts(text), nlohmann::json::accept(text)) << text;
    auto parsed = engine::ParseJson(text);
    try {
        // The library reports a fault by throwing, ParseJson by its result. The catch branch
        // therefore expects an error with the same description, including the byte position where
        // there is one.
        Json expected = Json::parse(text);
        ASSERT_TRUE(parsed) << parsed.Error() << " for " << text;
        EXPECT_TRUE(Identical(*parsed, expected)) << engine::Dump(*parsed) << " for " << text;
    } catch (const nlohmann::json::exception& e) {
        ASSERT_FALSE(parsed) << "accepted " << text;
        EXPECT_EQ(parsed.Error(), engine::DescribeJsonError(e)) << text;
    }
}

TEST(JsonParse, MatchesTheLibrarysOrderedParse)
{
    // The number row sits on the borders between types: 18446744073709551615 is the largest
    // unsigned 64-bit value, and the one after it becomes a double. The object with keys a to r is
    // long enough to repeat keys in a larger member list.
    const struct {
        const char* text;
        const char* error; // the kind of fault, or nullptr for a document
    } cases[] = {
        {R"({"z":{"y":[1,{"x":[]},{}],"w":null},"a":[[],[[true,false]]]})", nullptr},
        {R"(  [ "x" , { } , [ ] ]  )", nullptr},
        {"\xEF\xBB\xBF{\"bom\":1}", nullptr},
        {R"("bare")", nullptr},
        {"null", nullptr},
        {"-0", nullptr},
        {R"([0, -1, 1, 9223372036854775807, 9223372036854775808, 18446744073709551615,
            18446744073709551616, -9223372036854775808, -9223372036854775809, 1.0, -0.0, 2.5e-3,
            1E5, 1e308, 4.9e-324, 1e-400])",
            nullptr},
        {R"(["\u00e9\u4e2d\ud83d\ude00", "\"\\\/\b\f\n\r\t", "é中😀"])", nullptr},
        {R"({"a":1,"b":2,"a":3})", nullptr},
        {R"({"a":{"deep":[1]},"b":2,"a":"flat","a":[3]})", nullptr},
        {R"({"":1,"":2})", nullptr},
        {R"([{"k":1,"k":{"k":2,"k":3}}])", nullptr},
        {R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"j":10,"k":11,"l":12,"m":13,
            "n":14,"o":15,"p":16,"q":17,"r":18,"a":19,"s":20,"r":21})",
            nullptr},
        {"", "parse_error.101"},
        {"   ", "parse_error.101"},
        {R"({"a":1} x)", "parse_error.101"},
        {R"([1,])", "parse_error.101"},
        {R"({"a"})", "parse_error.101"},
        {R"({"a":1,})", "parse_error.101"},
        {R"({1:2})", "parse_error.101"},
        {R"([01])", "parse_error.101"},
        {R"([1.])", "parse_error.101"},
        {R"([+1])", "parse_error.101"},
        {R"(["\ud83d"])", "parse_error.101"},
        {R"(["\x"])", "parse_error.101"},
        {"[\"a\tb\"]", "parse_error.101"},
        {"[\"\xFF\"]", "parse_error.101"},
        {R"([1] /* note */)", "parse_error.101"},
        {R"({"a":[1,{"b":)", "parse_error.101"},
        {"[1e400]", "out_of_range.406"},
        {R"({"a":{"b":-1e999}})", "out_of_range.406"},
    };
    for (const auto& c : cases) {
        ExpectSameAsLibrary(c.text);
        auto parsed = engine::ParseJson(c.text);
        EXPECT_EQ(bool(parsed), c.error == nullptr) << c.text;
        // Checked against the table as well as the library, so each case must fail for the kind of
        // reason it was written for.
        if (c.error && !parsed) {
            EXPECT_NE(parsed.Error().find(c.error), std::string::npos) << parsed.Error();
        }
    }
}

TEST(JsonParse, AZeroByteEndsTheTextWhereATokenWouldStart)
{
    using namespace std::string_literals;
    // A zero byte after a finished value hides what follows, so the x is not seen. In "[1,\0]" the
    // text ends where a value is due, and inside a string or a word the byte is a fault.
    for (const std::string& text : {"{\"a\":1}\0 x"s, "7\0"s, "[1,\0]"s, "\0"s, "\"a\0\""s, "tr\0ue"s}) {
        ExpectSameAsLibrary(text);
        engine::JsonTokenReader reader(text);
        // Runs the reader to its end or first failure; the loop needs no body because only the
        // verdict matters.
        while (reader.Next() != engine::JsonTokenReader::Token::End && !reader.Failed()) {
        }
        EXPECT_EQ(!reader.Failed(), bool(engine::ParseJson(text))) << "the reader takes what the parse takes";
    }
}

TEST(JsonParse, RepeatedKeysKeepTheFirstPlaceAndTheLastValue)
{
    auto parsed = engine::ParseJson(R"({"a":{"x":1},"b":2,"a":[3],"c":4,"a":5})");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(engine::Dump(*parsed), R"({"a":5,"b":2,"c":4})");

    // Large objects take another path to find their repeats.
    std::string text = "{";
    // Keys k0 to k299 come twice and the rest once. So k0 first holds 0 and then 700, k699 keeps
    // 699, and 700 members remain.
    for (int i = 0; i < 1000; ++i)
        text += "\"k" + std::to_string(i % 700) + "\":" + std::to_string(i) + ",";
    // Overwrites the comma left after the last member.
    text.back() = '}';
    parsed = engine::ParseJson(text);
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->size(), 700u);
    EXPECT_EQ(parsed->begin().key(), "k0");
    EXPECT_EQ(parsed->at("k0"), 700);
    EXPECT_EQ(parsed->at("k699"), 699);
    ExpectSameAsLibrary(text);
}

TEST(JsonParse, FixtureFilesMatchTheLibrary)
{
    int files = 0;
    // The macro must be a string literal, since it is joined to the path by placing the two side
    // by side.
    for (const auto& entry : std::filesystem::directory_iterator(VORL_SOURCE_DIR "/tools/devserver/fixtures")) {
        if (entry.path().extension() != ".json")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        SCOPED_TRACE(entry.path().filename().string());
        ExpectSameAsLibrary(text.str());
        ++files;
    }
    // Without this count, an empty directory would let the test pass with nothing compared.
    EXPECT_GT(files, 5);
}

// Nesting up to the limit is read; past it, the text is refused before the value grows deeper
// than copying and writing it could bear (HostileInputTest has the deep cases).
TEST(JsonParse, NestingUpToTheLimitIsRead)
{
    constexpr int DEPTH = static_cast<int>(engine::MAX_JSON_DEPTH);
    auto parsed = engine::ParseJson(std::string(DEPTH, '[') + std::string(DEPTH, ']'));
    ASSERT_TRUE(parsed);
    int depth = 0;
    // Each step goes one array down and stops at the innermost, which is empty. That makes one
    // step fewer than there are levels. The pointer looks into the parsed value, which must stay
    // alive and unchanged.
    for (const Json* level = &*parsed; !level->empty(); level = &level->front())
        ++depth;
    EXPECT_EQ(depth, DEPTH - 1);
    // Full depth but one bracket short: reaching the limit does not excuse an unclosed text.
    EXPECT_FALSE(engine::ParseJson(std::string(DEPTH, '[') + std::string(DEPTH - 1, ']')));
    EXPECT_FALSE(engine::ParseJson(std::string(DEPTH + 1, '[') + std::string(DEPTH + 1, ']')));
}

// Writes random JSON texts: few key names, so that objects of every size repeat keys, and every
// kind of number, escape and blank.
class RandomJson {
public:
    explicit RandomJson(unsigned seed) : _random(seed) {}

    std::string Document()
    {
        std::string text;
        Value(text, 0);
        return text;
    }

private:
    // Gives 0 to count - 1, so count must be at least 1. Where it indexes a table, the number
    // passed must equal the table's length; change both together.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(_random); }

    void Blank(std::string& text)
    {
        static const char* const BLANKS[] = {"", "", "", " ", "\n", "\t ", "\r\n  "};
        text += BLANKS[Pick(7)];
    }

    void Text(std::string& text)
    {
        static const char* const PIECES[] = {"a", "b", "k", "id", "\\n", "\\\"", "\\\\", "\\/", "\\u0041",
            "\\u00e9", "\\ud83d\\ude00", "é", "中", "😀", "\\u0000", " "};
        text += '"';
        // Takes up to three pieces; none at all gives the empty string, which is a valid key too.
        for (int n = Pick(4); n > 0; --n)
            text += PIECES[Pick(16)];
        text += '"';
    }

    void Number(std::string& text)
    {
        // Includes values on both sides of the signed and unsigned 64-bit limits, where the parsed
        // type changes.
        static const char* const NUMBERS[] = {"0", "-0", "7", "-42", "4294967296", "9223372036854775807",
            "9223372036854775808", "18446744073709551615", "18446744073709551616", "-9223372036854775809",
            "0.5", "-1.25e3", "1E-7", "6.02e+23", "1e308", "123456789012345678901234567890"};
        text += NUMBERS[Pick(16)];
    }

    void Value(std::string& text, int depth)
    {
        Blank(text);
        // Kinds 0 to 4 are scalars. From depth 4 on only those are drawn, which ends the recursion
        // after at most four nested containers.
        int kind = Pick(depth < 4 ? 8 : 5);
        switch (kind) {
        case 0: text += "null"; break;
        case 1: text += Pick(2) ? "true" : "false"; break;
        case 2: Number(text); break;
        case 3:
        case 4: Text(text); break;
        case 5: {
            text += '[';
            for (int n = Pick(6), i = 0; i < n; ++i) {
                if (i)
                    text += ',';
                Value(text, depth + 1);
            }
            text += ']';
            break;
        }
        // Takes kinds 6 and 7, so objects come up twice as often as arrays. Three in four have 0
        // to 7 members, the others 10 to 49.
        default: {
            // Mostly small objects, some past the size where repeats are found by sorting.
            int members = Pick(4) ? Pick(8) : 10 + Pick(40);
            text += '{';
            for (int i = 0; i < members; ++i) {
                if (i)
                    text += ',';
                Blank(text);
                Text(text);
                Blank(text);
                text += ':';
                Value(text, depth + 1);
            }
            text += '}';
        }
        }
        Blank(text);
    }

    // Its state carries on from one Document call to the next, so the texts differ within a run
    // but repeat from run to run.
    std::mt19937 _random;
};

TEST(JsonParse, RandomDocumentsAndTheirDamagedCopiesMatchTheLibrary)
{
    RandomJson documents(20240301);
    // A generator of its own, so that changing how texts are damaged does not change which
    // documents are produced.
    std::mt19937 damage(7);
    for (int i = 0; i < 400; ++i) {
        std::string text = documents.Document();
        SCOPED_TRACE(i);
        ExpectSameAsLibrary(text);
        // Texts of one byte leave nothing useful to cut or alter.
        if (text.size() < 2)
            continue;
        std::uniform_int_distribution<std::size_t> at(0, text.size() - 1);
        // The position is at most size - 1, so at least one byte is cut off. The cut may fall
        // inside a word, an escape or a UTF-8 sequence, and what remains may even be valid; the
        // library decides.
        ExpectSameAsLibrary(text.substr(0, at(damage)));
        std::string flipped = text;
        // Picks one of the ten characters in the literal, mostly ones that carry JSON structure.
        // It may hit the same character again and change nothing, which is harmless because the
        // expectation comes from the library.
        flipped[at(damage)] = "{}[],:\"\\x0"[damage() % 10];
        ExpectSameAsLibrary(flipped);
    }
}

} // namespace
