# Fails when a file includes a header of a layer above its own folder's (cmake/Layers.cmake).
#   cmake -DVORL_TREE=<source tree> -P cmake/CheckLayers.cmake
# A file below <layer>/ or tests/<layer>/ may include "<other>/..." only where <other> comes up to
# <layer> in the list. The end-to-end tests, the benchmarks, the fuzz targets and the shared test
# support may include any layer; includes of anything else (the standard library, dependencies,
# headers beside the file) are not layers and are left alone. Each upward include is one line of
# the output.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Layers.cmake)
if(NOT VORL_TREE OR NOT IS_DIRECTORY "${VORL_TREE}")
  message(FATAL_ERROR "layering: VORL_TREE must name the tree to check")
endif()

set(rank 0)
foreach(layer IN LISTS VORL_LAYERS)
  set(rank_${layer} ${rank})
  math(EXPR rank "${rank} + 1")
endforeach()

set(upward 0)
set(checked 0)
foreach(layer IN LISTS VORL_LAYERS)
  set(patterns)
  foreach(root ${VORL_TREE}/${layer} ${VORL_TREE}/tests/${layer})
    foreach(ext h hpp cpp inl)
      list(APPEND patterns ${root}/*.${ext})
    endforeach()
  endforeach()
  file(GLOB_RECURSE files LIST_DIRECTORIES false ${patterns})
  foreach(file IN LISTS files)
    math(EXPR checked "${checked} + 1")
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][A-Za-z0-9_]+/")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "[<\"](([A-Za-z0-9_]+)/[^>\"]*)[>\"]" found "${line}")
      set(path ${CMAKE_MATCH_1})
      set(top ${CMAKE_MATCH_2})
      if(DEFINED rank_${top} AND rank_${top} GREATER rank_${layer})
        file(RELATIVE_PATH shown ${VORL_TREE} ${file})
        message("${shown} includes \"${path}\", a header of the layer ${top} above ${layer}")
        math(EXPR upward "${upward} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

if(upward GREATER 0)
  message(FATAL_ERROR "layering: ${upward} upward include(s) in ${checked} files")
endif()
message("layering: ${checked} files, no upward include")
