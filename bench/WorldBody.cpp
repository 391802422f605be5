/*
 * Turns fixture files into complete answer bodies for the benchmarks. Each file is parsed and
 * placed as a member of one object, which is dumped to text; for the large variant the catalogue
 * is first padded with copied entries. Both bodies are built once and kept, while Envelope wraps a
 * given body afresh on each call.
 */
#include "WorldBody.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/codec/Base64.h"
#include "engine/codec/Gzip.h"
#include "engine/codec/Json.h"

namespace bench {
namespace {

using engine::Json;

Json Fixture(const std::string& name)
{
    std::string path = std::string(VORL_SOURCE_DIR) + "/tools/devserver/fixtures/" + name + ".json";
    std::ifstream in(path);
    if (!in)
        throw std::runtime_error("no fixture " + path);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// The fixture catalogue grown to `bytes` of JSON by adding entries to its id-keyed tables, each a
// copy of the table's first entry under a new id, the way a catalogue with years of content looks.
Json ScaledCatalogue(std::size_t bytes)
{
    Json con = Fixture("con");
    struct Table {
        const char* name;
        const char* idKey;
        Json pattern;
    };
    Table tables[] = {{"achievements", "acvID", {}}, {"quests", "questID", {}}, {"avatarItems", "id", {}},
        {"townDecorations", "id", {}}};
    // Taken before anything is added, so each copy stems from an entry of the fixture. A missing
    // table throws, and each table must have at least one entry.
    for (Table& table : tables)
        table.pattern = con.at(table.name).begin().value();
    int nextID = 100000;
    // Dumping the whole catalogue to learn its size is slow, so it is checked once per 250 rounds,
    // that is per 1000 new entries. The result may overshoot by up to one such batch, and a
    // catalogue already large enough is returned unchanged.
    while (engine::Dump(con).size() < bytes) {
        for (int round = 0; round < 250; ++round) {
            for (Table& table : tables) {
                Json entry = table.pattern;
                // The id is a number inside the entry and the same number as text in the table's
                // key; the two must agree. One counter serves all four tables, so no new id occurs
                // twice.
                entry[table.idKey] = nextID;
                con[table.name][std::to_string(nextID)] = std::move(entry);
                ++nextID;
            }
        }
    }
    return con;
}

// The catalogue comes by value so that the large one can be moved into the object instead of
// copied.
std::string Body(Json con)
{
    Json json = Json::object();
    json["user"] = Fixture("user");
    json["town"] = Fixture("town");
    json["map"] = Fixture("map");
    json["group"] = Fixture("group");
    json["wares"] = Fixture("wares");
    json["all"] = Fixture("all");
    json["i18n"] = Fixture("i18n-en");
    json["con"] = std::move(con);
    json["events"] = Json::array();
    json["result"] = {{"status", "ok"}, {"hasActivePin", false}, {"token", std::string(32, 'c')}};
    return engine::Dump(json);
}

} // namespace

const std::string& WorldBody::Unscaled()
{
    // The first call reads and dumps the fixtures, so make it outside a timed loop. If a fixture
    // is missing it throws, and the next call tries again.
    static const std::string body = Body(Fixture("con"));
    return body;
}

const std::string& WorldBody::Scaled()
{
    static const std::string body = Body(ScaledCatalogue(SCALED_CATALOGUE_BYTES));
    return body;
}

std::string WorldBody::Envelope(const std::string& body, bool cacheable)
{
    Json headers = {{"x-server-in", "1798268420810"}};
    if (cacheable) {
        headers["etag"] = "\"5d41402abc4b2a76b972\"";
        headers["expires"] = "Sat, 26 Dec 2099 07:01:20 GMT";
    }
    headers["x-server-out"] = "1798268420812";
    // The body is compressed first and encoded second: gzip output is binary, which a JSON string
    // cannot carry.
    Json envelope = {{"requestID", 7}, {"statusCode", 200}, {"headers", std::move(headers)},
        {"response", engine::Base64Encode(engine::GzipDeflate(body))}};
    return engine::Dump(envelope);
}

} // namespace bench
