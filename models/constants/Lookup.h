#pragma once

#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "base/Errors.h"
#include "engine/codec/OrderedMap.h"

namespace vorlApp::models::constants {

// A lookup in the models that must find its key. A missing key is a data error of the server or a
// caller's misuse; it ends the operation with a missing-key error naming the table and the key.
template<class K, class V, class Q>
const V& At(const engine::OrderedMap<K, V>& map, const Q& key, std::string_view table)
{
    if (const V* value = map.Find(key))
        return *value;
    throw KeyNotFoundException(fmt::format("{} has no entry \"{}\"", table, key));
}

// The model of the hub that an operation needs; an operation called before it arrived fails with
// an invalid-operation error.
template<class T>
std::shared_ptr<const T> Loaded(std::shared_ptr<const T> model, std::string_view name)
{
    if (!model)
        throw InvalidOperationException(fmt::format("{} model not available", name));
    return model;
}

} // namespace vorlApp::models::constants
