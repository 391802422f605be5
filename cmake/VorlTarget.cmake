include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)

# Warnings for the project's own code; dependencies are included as system headers.
function(vorl_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Werror
    -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
    -Wno-missing-field-initializers)
  # clang (the fuzz build) names the same check differently.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE -Wshadow-uncaptured-local)
  else()
    target_compile_options(${target} PRIVATE -Wshadow=local)
  endif()
  # g++ 12 at -O3 reports overlaps inside libstdc++'s own string concatenation and insert that
  # cannot happen (GCC bugs 105329 and 105651), in a different place with every change of inlining.
  # AddressSanitizer checks real overlaps of memcpy at run time.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# A test binary per folder, registered with CTest.
function(vorl_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  vorl_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The limit catches a hang, it does not measure speed: the sanitizer builds run several times
  # slower, by the factors that tests/e2e/support/Patience.h stretches the end-to-end waits with.
  set(timeout 120)
  if(VORL_TSAN)
    set(timeout 600)
  elseif(VORL_SANITIZE)
    set(timeout 360)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${timeout})
endfunction()

# Adds every .cpp below a folder to a target; new files are picked up at the next build.
function(vorl_glob_sources target dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  if(srcs)
    target_sources(${target} PRIVATE ${srcs})
  endif()
endfunction()

# The include folder of a layer: links to the source folders of that layer and of every layer
# before it, and nothing else, so that a file including a header of a higher layer does not
# compile. Targets of the layer put it on their include path instead of the source tree's root.
function(vorl_layer_includes layer out)
  set(tree ${PROJECT_BINARY_DIR}/layers/${layer})
  file(MAKE_DIRECTORY ${tree})
  foreach(each IN LISTS VORL_LAYERS)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${each} AND NOT IS_SYMLINK ${tree}/${each})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${each} ${tree}/${each} SYMBOLIC)
    endif()
    if(each STREQUAL layer)
      break()
    endif()
  endforeach()
  set(${out} ${tree} PARENT_SCOPE)
endfunction()

# The shared test support (tests/support) compiled into a test or benchmark program of a layer:
# its statics reset covers that layer and the ones below it (VORL_TEST_HAS_<LAYER>).
function(vorl_test_support target layer)
  file(GLOB support CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/*.cpp)
  target_sources(${target} PRIVATE ${support})
  foreach(each IN LISTS VORL_LAYERS)
    string(TOUPPER ${each} upper)
    target_compile_definitions(${target} PRIVATE VORL_TEST_HAS_${upper}=1)
    if(each STREQUAL layer)
      break()
    endif()
  endforeach()
endfunction()
