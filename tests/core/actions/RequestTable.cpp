/*
 * Reads the JSON request table into entries, compares an entry with a request built in C++, and
 * keeps the process-wide registry of sample tables. LoadDomainFiles lists the folder and gives
 * each path to LoadDomainFile, which parses the array and passes its elements to ReadEntry. The
 * first malformed element throws, so a caller gets whole files or an exception. Registration runs
 * from the constants that REQUEST_TABLE_DOMAIN defines, and Domains() then gives read-only access
 * to the result. Compare and AnswerBody work on a loaded Entry without touching the disk.
 */
#include "RequestTable.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "core/actions/HttpMethod.h"
#include "engine/platform/Files.h"
#include "models/Constants.h"
#include "models/Models.h"

namespace requesttable {
namespace {

// A function-local static, because registrations run from initializers of constants in several
// source files, whose order is not fixed: whichever comes first builds the map.
std::map<std::string, Domain>& Registry()
{
    static std::map<std::string, Domain> domains;
    return domains;
}

// Since this never returns, callers dereference what they checked right after it without an else
// branch.
[[noreturn]] void Malformed(const std::filesystem::path& path, std::string_view where, std::string_view what)
{
    throw std::runtime_error(fmt::format("{}: {}: {}", path.filename().string(), where, what));
}

std::string Text(const engine::Json& entry, const char* key, const std::filesystem::path& path, std::string_view where)
{
    auto found = entry.find(key);
    // The order of the tests matters: the iterator may be dereferenced only once it is not end(),
    // and get_ref throws its own error on anything but a string.
    if (found == entry.end() || !found->is_string() || found->get_ref<const std::string&>().empty())
        Malformed(path, where, fmt::format("\"{}\" must be a non-empty text", key));
    return found->get<std::string>();
}

Entry ReadEntry(const engine::Json& json, const std::filesystem::path& path, std::size_t index)
{
    std::string where = fmt::format("entry {}", index);
    if (!json.is_object())
        Malformed(path, where, "an entry is an object");
    Entry entry;
    // The class is read first so that later messages can carry it: "entry 2" becomes "entry 2
    // (SomeClass)". Indexes count from 0.
    entry.className = Text(json, "class", path, where);
    where += " (" + entry.className + ")";
    entry.action = Text(json, "action", path, where);
    entry.method = Text(json, "method", path, where);
    // The match is exact, so "post" is refused.
    if (entry.method != "GET" && entry.method != "POST")
        Malformed(path, where, "\"method\" is \"GET\" or \"POST\"");
    auto fields = json.find("fields");
    if (fields == json.end() || !fields->is_object())
        Malformed(path, where, "\"fields\" must be an object (the fields after \"action\", in order)");
    // Fields go into a vector in iteration order, because Compare treats a different order as a
    // difference.
    for (auto it = fields->begin(); it != fields->end(); ++it) {
        if (it.key() == "action")
            Malformed(path, where, "\"fields\" leaves out \"action\": the entry's \"action\" is its value");
        // Null becomes nullopt, which Compare accepts for any sent value. A bare number is
        // refused: 5 has to be written "5".
        if (it->is_null())
            entry.fields.emplace_back(it.key(), std::nullopt);
        else if (it->is_string())
            entry.fields.emplace_back(it.key(), it->get<std::string>());
        else
            Malformed(path, where,
                fmt::format("field \"{}\": every field travels as text (or null for any value)", it.key()));
    }
    auto result = json.find("result");
    if (result == json.end() || !result->is_object())
        Malformed(path, where, "\"result\" must be an object");
    // Kept as undecoded JSON; AnswerBody later wraps it for the request class to decode.
    entry.result = *result;
    return entry;
}

std::string Shown(const std::optional<std::string>& value)
{
    return value ? fmt::format("\"{}\"", *value) : "(any)";
}

} // namespace

ResultSink CheckStatus()
{
    // Any status other than "error" passes, an empty one included.
    return [](const Result& result) { EXPECT_NE(result.status, "error"); };
}

const std::map<std::string, Domain>& Domains()
{
    return Registry();
}

bool RegisterDomain(std::string name, Samples (*samples)())
{
    // emplace leaves an existing domain untouched and reports false. The exception then leaves the
    // initializer of a namespace-scope constant, where nothing can catch it, so a duplicate name
    // ends the program.
    if (!Registry().emplace(name, Domain{name, samples}).second)
        throw std::logic_error("request table domain registered twice: " + name);
    // The value exists only so that the macro has something to initialize its constant with.
    return true;
}

std::filesystem::path TableFolder()
{
    return std::filesystem::path(VORL_SOURCE_DIR) / "tools/devserver/fixtures/requests";
}

DomainFile LoadDomainFile(const std::filesystem::path& path)
{
    auto text = engine::ReadFile(path);
    if (!text)
        throw std::runtime_error("cannot read " + path.string());
    auto json = engine::ParseJson(*text);
    if (!json)
        Malformed(path, "file", "not JSON");
    if (!json->is_array())
        Malformed(path, "file", "a domain file is an array of entries");
    // The file name without its extension is the domain name: "town.json" gives "town", the key
    // the walker test looks up in Domains().
    DomainFile file{path.stem().string(), path, {}};
    for (std::size_t i = 0; i < json->size(); ++i)
        file.entries.push_back(ReadEntry((*json)[i], path, i));
    return file;
}

std::vector<DomainFile> LoadDomainFiles()
{
    std::vector<std::filesystem::path> paths;
    // Subfolders are not searched, and a missing folder throws from the iterator itself.
    for (const auto& item : std::filesystem::directory_iterator(TableFolder()))
        if (item.is_regular_file() && item.path().extension() == ".json")
            paths.push_back(item.path());
    // Directory iteration has no fixed order; sorting makes failures appear in the same sequence
    // on each run.
    std::sort(paths.begin(), paths.end());
    std::vector<DomainFile> files;
    for (const auto& path : paths)
        files.push_back(LoadDomainFile(path));
    return files;
}

std::vector<std::string> Compare(const Entry& entry, const RequestAction& request)
{
    std::vector<std::string> differences;
    const std::string& method = request.GetHttpMethod().Name();
    if (method != entry.method)
        differences.push_back(fmt::format("method {} instead of {}", method, entry.method));

    // A copy, so that the leading "action" can be taken off and the rest lines up index by index
    // with entry.fields while the request stays unchanged.
    std::vector<std::pair<std::string, std::string>> sent(request.GetFields().begin(), request.GetFields().end());
    // Without a leading "action" the remaining fields cannot be lined up with the entry, so the
    // comparison ends here.
    if (sent.empty() || sent.front().first != "action") {
        differences.push_back("the first field is not \"action\"");
        return differences;
    }
    if (sent.front().second != entry.action)
        differences.push_back(fmt::format("action \"{}\" instead of \"{}\"", sent.front().second, entry.action));
    sent.erase(sent.begin());

    std::vector<std::string> sentNames;
    std::vector<std::string> expectedNames;
    for (const auto& field : sent)
        sentNames.push_back(field.first);
    for (const auto& field : entry.fields)
        expectedNames.push_back(field.first);
    // Names are compared as whole sequences, so a missing, extra or swapped field gives one
    // difference. Returning here also guarantees equal lengths, which keeps entry.fields[i] in
    // range in the loop below.
    if (sentNames != expectedNames) {
        differences.push_back(fmt::format("fields [{}] instead of [{}]", fmt::join(sentNames, ", "),
            fmt::join(expectedNames, ", ")));
        return differences;
    }
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const auto& expected = entry.fields[i].second;
        if (expected && *expected != sent[i].second)
            differences.push_back(fmt::format("field \"{}\" is \"{}\" instead of {}", sent[i].first, sent[i].second,
                Shown(expected)));
    }
    return differences;
}

std::string AnswerBody(const Entry& entry)
{
    engine::Json body = engine::Json::object();
    body["events"] = engine::Json::array();
    body["result"] = entry.result;
    return engine::Dump(body);
}

engine::Json ReadFixture(const std::string& name)
{
    // `name` includes the extension, as in "con.json".
    const auto path = std::filesystem::path(VORL_SOURCE_DIR) / "tools/devserver/fixtures" / name;
    auto text = engine::ReadFile(path);
    if (!text)
        throw std::runtime_error("cannot read the fixture " + path.string());
    auto json = engine::ParseJson(*text);
    if (!json)
        throw std::runtime_error("the fixture " + path.string() + " is not JSON");
    return *json;
}

void LoadFixtureCatalogue()
{
    auto con = std::make_shared<vorlApp::models::Constants>();
    // The catalogue is filled before Apply is called, so an unreadable file throws before the hub
    // is touched.
    from_json(ReadFixture("con.json"), *con);
    vorlApp::models::Models::Apply({.con = con}, vorlApp::models::Models::ApplyOrder::Answer);
}

} // namespace requesttable
