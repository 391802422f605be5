/*
 * Turns exceptions and type names into text and passes finished lines to the engine's log. The
 * templates in the header build the message and call the Write functions here, which keeps the
 * engine's log header out of the files that include the facade.
 */
#include "base/Debug.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "engine/platform/Log.h"

namespace vorlApp::core {

// typeid on a reference to a polymorphic class yields the dynamic type, so a derived exception
// passed as std::exception keeps its own name.
std::string Debug::TypeName(const std::exception& exception)
{
    return TypeName(typeid(exception));
}

std::string Debug::TypeName(const std::type_info& type)
{
    const char* mangled = type.name();
    int status = 0;
    // The demangled name is allocated with malloc, hence std::free as the deleter. If demangling
    // fails, the mangled name is returned.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

std::string Debug::WithContext(std::string text, std::string_view context)
{
    return fmt::format("{} [{}]", text, context);
}

void Debug::WriteInfo(const std::string& text)
{
    engine::Log::Info(text);
}

void Debug::WriteWarning(const std::string& text)
{
    engine::Log::Warning(text);
}

void Debug::WriteError(const std::string& text)
{
    engine::Log::Error(text);
}

void Debug::LogException(const std::exception& exception)
{
    engine::Log::Exception(fmt::format("{}: {}", TypeName(exception), exception.what()));
}

void Debug::LogException(const std::exception& exception, std::string_view context)
{
    engine::Log::Exception(WithContext(fmt::format("{}: {}", TypeName(exception), exception.what()), context));
}

void Debug::LogException(std::string_view message, const std::exception& inner)
{
    engine::Log::Exception(fmt::format("{} ---> {}: {}", message, TypeName(inner), inner.what()));
}

} // namespace vorlApp::core
