#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/actions/RequestAction.h"
#include "core/actions/Result.h"
#include "engine/codec/Json.h"

// The request table: one JSON file per domain in tools/devserver/fixtures/requests/, read by the
// stand-in too. Each entry names a request class, its wire name ("action"), its method, the fields
// its sample arguments produce after "action" (in wire order, without the model versions the link
// adds; a null value means any value) and a sample result the client must be able to decode.
//
// Each domain also has a C++ sample table keyed by class name: how to build the class with the
// sample arguments, what to check of the decoded sample result, and the constructor errors. A
// domain registers its table once with REQUEST_TABLE_DOMAIN(name, function); the walker test
// holds every file against its table, and the end-to-end test sends every entry.
namespace requesttable {

using vorlApp::core::actions::RequestAction;
using vorlApp::core::actions::Result;

// Receives a decoded result.
using ResultSink = std::function<void(const Result&)>;
// Builds the request with its sample arguments (`onSuccess`, when given, becomes its success
// callback), and decodes an answer body as that request does.
class Factory {
public:
    using Build = std::function<std::shared_ptr<RequestAction>(ResultSink onSuccess)>;
    using Decode = std::function<void(const RequestAction& request, std::string_view raw, const ResultSink& sink)>;

    Factory(Build build, Decode decode) : _build(std::move(build)), _decode(std::move(decode)) {}

    std::shared_ptr<RequestAction> operator()(ResultSink onSuccess) const { return _build(std::move(onSuccess)); }
    // Hands the result of `raw`, decoded by `request` (one this factory built), to `sink`; throws
    // what the request's decoding throws.
    void DecodeResult(const RequestAction& request, std::string_view raw, const ResultSink& sink) const
    {
        _decode(request, raw, sink);
    }

private:
    Build _build;
    Decode _decode;
};

struct ConstructorError {
    // The exact message of the ArgumentException.
    std::string message;
    std::function<void()> build;
};

struct Sample {
    Factory make;
    // Checks a field or two of the decoded table result (gtest expectations).
    ResultSink check;
    std::vector<ConstructorError> errors;
};

using Samples = std::map<std::string, Sample, std::less<>>;

template<class R, class... Args>
Factory Make(Args... args)
{
    return Factory(
        [=](ResultSink onSuccess) -> std::shared_ptr<RequestAction> {
            auto request = std::make_shared<R>(args...);
            if (onSuccess)
                request->SetOnSuccess([onSuccess](const auto& result) { onSuccess(result); });
            return request;
        },
        [](const RequestAction& request, std::string_view raw, const ResultSink& sink) {
            sink(dynamic_cast<const R&>(request).DecodeAnswer(raw).result);
        });
}

// A check of a result of class T; a result of another class fails the test.
template<class T>
ResultSink Check(std::function<void(const T&)> check)
{
    return [check](const Result& result) {
        const auto* typed = dynamic_cast<const T*>(&result);
        ASSERT_NE(typed, nullptr) << "the result is not of the expected class";
        check(*typed);
    };
}

// A result without payload: nothing but the status is checked.
ResultSink CheckStatus();

struct Domain {
    std::string name;
    Samples (*samples)();
};

// The registered domains, by name.
const std::map<std::string, Domain>& Domains();
bool RegisterDomain(std::string name, Samples (*samples)());

#define REQUEST_TABLE_DOMAIN(name, function)                                                       \
    namespace {                                                                                    \
    [[maybe_unused]] const bool registered_##function = ::requesttable::RegisterDomain(name, &function); \
    }

struct Entry {
    std::string className;
    std::string action;
    std::string method;
    // After "action"; nullopt: any value.
    std::vector<std::pair<std::string, std::optional<std::string>>> fields;
    engine::Json result;
};

struct DomainFile {
    std::string name;
    std::filesystem::path path;
    std::vector<Entry> entries;
};

// VORL_SOURCE_DIR/tools/devserver/fixtures/requests.
std::filesystem::path TableFolder();
// Throws std::runtime_error naming the file and the entry for anything malformed.
DomainFile LoadDomainFile(const std::filesystem::path& path);
// Every *.json of the folder, by name.
std::vector<DomainFile> LoadDomainFiles();

// What differs between a built request and its entry (wire name, method, field names, order and
// values); empty when they agree.
std::vector<std::string> Compare(const Entry& entry, const RequestAction& request);
// The answer body {"events": [], "result": <the entry's result>} as text.
std::string AnswerBody(const Entry& entry);

// One model file of the stand-in's fixture world.
engine::Json ReadFixture(const std::string& name);
// Puts the fixture world's rules catalogue into the hub: the constructor checks read it.
void LoadFixtureCatalogue();

} // namespace requesttable
