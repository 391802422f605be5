#pragma once

#include <string>

namespace vorlApp::core::actions {

// The method a request imitates: GET is a pure query (cacheable, no model versions, no models
// applied from its answer), POST changes state. Two shared instances; compare them by address.
class HttpMethod {
public:
    static const HttpMethod Get;
    static const HttpMethod Post;

    const std::string& Name() const { return _name; }
    const std::string& ToString() const { return _name; }

    HttpMethod(const HttpMethod&) = delete;
    HttpMethod& operator=(const HttpMethod&) = delete;

private:
    explicit HttpMethod(std::string name) : _name(std::move(name)) {}

    std::string _name;
};

} // namespace vorlApp::core::actions
