#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include <fmt/format.h>

#ifndef VORL_LOG_INFO
#define VORL_LOG_INFO 0
#endif

namespace vorlApp::core {

// The client's log facade over the engine's console log: warnings, errors and exceptions always,
// info lines only in builds that switch them on (VORL_LOG_INFO, on in debug builds). Messages are
// any value with a text form; `context` names the scene object a line belongs to.
//
// Info lines go through VORL_DEBUG_LOG(message[, context]), never Debug::Log directly: where info
// logging is off, the macro drops the call and its arguments are not evaluated (they are still
// compiled, so they cannot rot).
class Debug {
public:
    static constexpr bool INFO_ENABLED = VORL_LOG_INFO != 0;

    template<class M>
    static void Log(const M& message) { WriteInfo(Text(message)); }
    template<class M>
    static void Log(const M& message, std::string_view context) { WriteInfo(WithContext(Text(message), context)); }

    template<class M>
    static void LogWarning(const M& message) { WriteWarning(Text(message)); }
    template<class M>
    static void LogWarning(const M& message, std::string_view context)
    {
        WriteWarning(WithContext(Text(message), context));
    }

    template<class M>
    static void LogError(const M& message) { WriteError(Text(message)); }
    template<class M>
    static void LogError(const M& message, std::string_view context) { WriteError(WithContext(Text(message), context)); }

    // "<type>: <message>" of the exception.
    static void LogException(const std::exception& exception);
    static void LogException(const std::exception& exception, std::string_view context);
    // An exception entry for a new exception with this message whose inner exception is given.
    static void LogException(std::string_view message, const std::exception& inner);

    // Checks nothing and writes nothing, whatever it is given.
    template<class... A>
    static void Assert(A&&...)
    {
    }

    // The text form of a message object.
    template<class M>
    static std::string Text(const M& message)
    {
        if constexpr (std::is_convertible_v<const M&, std::string_view>)
            return std::string(std::string_view(message));
        else if constexpr (std::is_same_v<M, bool>)
            return message ? "True" : "False";
        else
            return fmt::format("{}", message);
    }

    // The exception's dynamic type, demangled ("std::runtime_error").
    static std::string TypeName(const std::exception& exception);
    // A type's name, demangled ("vorlApp::core::Debug").
    static std::string TypeName(const std::type_info& type);

private:
    static std::string WithContext(std::string text, std::string_view context);
    static void WriteInfo(const std::string& text);
    static void WriteWarning(const std::string& text);
    static void WriteError(const std::string& text);
};

} // namespace vorlApp::core

#define VORL_DEBUG_LOG(...)                                                                                            \
    do {                                                                                                               \
        if constexpr (::vorlApp::core::Debug::INFO_ENABLED)                                                            \
            ::vorlApp::core::Debug::Log(__VA_ARGS__);                                                                  \
    } while (false)
