# Warnings for the project's own code; dependencies are included as system headers.
function(vorl_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Werror
    -Wnon-virtual-dtor -Woverloaded-virtual -Wshadow=local -Wimplicit-fallthrough
    -Wno-missing-field-initializers)
endfunction()

# A test binary per folder, registered with CTest.
function(vorl_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  vorl_warnings(${name})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# Adds every .cpp below a folder to a target; new files are picked up at the next build.
function(vorl_glob_sources target dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  if(srcs)
    target_sources(${target} PRIVATE ${srcs})
  endif()
endfunction()
