# Writes a C++ source whose function returns a text file's content, so that a program carries the
# file wherever it runs. Usage: cmake -DINPUT=file -DOUTPUT=source.cpp -DHEADER=h -DFUNCTION=f -P EmbedText.cmake
file(READ ${INPUT} content)
string(FIND "${content}" ")vorl_text\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the raw-string delimiter )vorl_text\"")
endif()
# A text over 64 KiB passes the length compilers must support for one literal; they take longer
# ones, and clang says so unless told not to.
file(WRITE ${OUTPUT} "// Generated from ${INPUT}; edit that file instead.\n#include \"${HEADER}\"\n\n#pragma GCC diagnostic ignored \"-Woverlength-strings\"\n\n")
file(APPEND ${OUTPUT} "std::string_view ${FUNCTION}()\n{\n    static constexpr std::string_view TEXT = R\"vorl_text(")
file(APPEND ${OUTPUT} "${content}")
file(APPEND ${OUTPUT} ")vorl_text\";\n    return TEXT;\n}\n")
