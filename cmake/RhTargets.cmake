# Helpers that turn the folder layout into targets: one static library per folder of src/,
# one test program per folder tests/<Layer>/ (see rh_test_program).

# rh_library(<Name> [LINKS <targets>...] [PRECOMPILE <headers>...] [UNITY_BATCH <n>])
# Compiles every .cpp under src/<Name>/; a folder with headers only becomes an INTERFACE library.
# PRECOMPILE names the headers most of the folder's files include: they are parsed once into a precompiled
# header. With RH_UNITY_BUILD the sources compile UNITY_BATCH at a time (default RH_UNITY_BATCH), so the
# headers and templates they share are compiled once per batch rather than once per file.
# Also makes <Name>HeaderCheck (see rh_header_check below).
function(rh_library name)
  cmake_parse_arguments(ARG "" "UNITY_BATCH" "LINKS;PRECOMPILE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  rh_field_lists_of(field_lists "${sources}")
  if(field_lists)
    list(REMOVE_ITEM sources ${field_lists})
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    rh_compile_fast(${name} "${ARG_PRECOMPILE}" "${ARG_UNITY_BATCH}")
    rh_field_lists(${name} "${field_lists}" "${ARG_LINKS}")
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
  rh_header_check_of(${name})
endfunction()

# The field lists of a library's records: each feature folder's <Folder>/<Folder>Fields.cpp (the records'
# headers only declare them, see Common/Json/Fields.h).
function(rh_field_lists_of out sources)
  set(lists)
  foreach(source ${sources})
    get_filename_component(folder ${source} DIRECTORY)
    get_filename_component(folder ${folder} NAME)
    get_filename_component(file ${source} NAME)
    if(file STREQUAL "${folder}Fields.cpp")
      list(APPEND lists ${source})
    endif()
  endforeach()
  set(${out} ${lists} PARENT_SCOPE)
endfunction()

# rh_field_lists(<library> <sources> <links>): the field lists compile apart from the rest of the library, in
# batches of their own over a precompiled JsonFields.h: a changed list recompiles its batch of lists only, and
# the library's other batches never parse the field-list templates. A batch holds consecutive list files up to
# RH_FIELDS_GROUP_BYTES of text (a larger file is a batch alone): a list's compile time follows its text, so
# the batches take about as long each, and a change to JsonFields.h reruns a few of them rather than one a file.
function(rh_field_lists library sources links)
  if(NOT sources)
    return()
  endif()
  add_library(${library}Fields OBJECT ${sources})
  target_include_directories(${library}Fields PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${library}Fields PRIVATE ${links})
  rh_compile_fast(${library}Fields "<Common/Json/JsonFields.h>;<Common/Json/TypeRegistry.h>" "")
  if(RH_UNITY_BUILD)
    set_target_properties(${library}Fields PROPERTIES UNITY_BUILD_MODE GROUP)
    set(group 0)
    set(bytes 0)
    foreach(source ${sources})
      file(SIZE ${source} size)
      math(EXPR with "${bytes} + ${size}")
      if(bytes GREATER 0 AND with GREATER RH_FIELDS_GROUP_BYTES)
        math(EXPR group "${group} + 1")
        set(with ${size})
      endif()
      set(bytes ${with})
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP fields_${group})
    endforeach()
  endif()
  target_sources(${library} PRIVATE $<TARGET_OBJECTS:${library}Fields>)
endfunction()

# rh_compile_fast(<target> <headers> <batch>): the precompiled header and the unity batches of a target.
function(rh_compile_fast target headers batch)
  if(headers AND RH_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
  if(RH_UNITY_BUILD)
    if(NOT batch)
      set(batch ${RH_UNITY_BATCH})
    endif()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${batch})
    rh_batch_warnings(${target})
  endif()
endfunction()

# rh_batch_warnings(<target>): GCC takes a batched source for a header and warns of file-local types
# (coroutine frames among them) inside its classes; the header check still warns of them in real headers.
function(rh_batch_warnings target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# rh_header_check (not part of ALL; CI builds it): every header of src/ compiled on its own, one generated
# .cpp per header that includes just it, with only its own layer's libraries, so a header that misses one
# of our includes, names a library its layer does not link, or does not parse cannot hide behind its
# includers. The standard and third-party headers most of ours include come precompiled: parsing json.hpp
# and the standard library again took about three quarters of each check.
add_custom_target(rh_header_check)
set(rh_header_check_precompiled
    <algorithm> <array> <chrono> <cstddef> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <span> <stdexcept> <string> <string_view> <type_traits> <unordered_map> <utility> <vector>
    <fmt/format.h> <glm/geometric.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)

function(rh_header_check_of name)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT headers)
    return()
  endif()
  set(checks)
  foreach(header ${headers})
    string(MAKE_C_IDENTIFIER ${header} id)
    set(check ${CMAKE_CURRENT_BINARY_DIR}/HeaderCheck/${id}.cpp)
    # Written only when the text changes, so a configure run rebuilds nothing.
    file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${header}\"\n")
    list(APPEND checks ${check})
  endforeach()
  add_library(${name}HeaderCheck OBJECT EXCLUDE_FROM_ALL ${checks})
  target_link_libraries(${name}HeaderCheck PRIVATE ${name})
  # Only the parse matters here: no optimisation.
  target_compile_options(${name}HeaderCheck PRIVATE -O0)
  if(RH_PRECOMPILED_HEADERS)
    target_precompile_headers(${name}HeaderCheck PRIVATE ${rh_header_check_precompiled})
  endif()
  add_dependencies(rh_header_check ${name}HeaderCheck)
endfunction()

# rh_test_program(<Layer> LINKS <targets>... [PRECOMPILE <headers>...] [UNITY_BATCH <n>])
# Every .cpp under tests/<Layer>/ becomes one program, <Layer>Tests: a few large programs link far faster
# than one per feature folder. With PRECOMPILE, gtest is precompiled with the headers named (a program of a
# few batches gains less from it than its precompiled header weighs on disk; gmock is left out, as only
# programs without one use it). Each test is its own ctest test named Suite.Name and labelled with the
# layer, so `ctest -R Suite` or `ctest -L <Layer>` runs a part of them.
function(rh_test_program layer)
  cmake_parse_arguments(ARG "" "UNITY_BATCH" "LINKS;PRECOMPILE" ${ARGN})
  set(name ${layer}Tests)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*.cpp)
  add_executable(${name} ${files})
  # The program's own field lists (<Layer>TestFields.cpp) compile alone: a change to the field-list templates
  # then reruns that file, not every batch of tests that uses its records.
  set(own_lists ${CMAKE_CURRENT_SOURCE_DIR}/${layer}/${layer}TestFields.cpp)
  if(EXISTS ${own_lists})
    set_source_files_properties(${own_lists} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  # The tests' own files need no optimisation: it roughly halves their compile time. The code under test
  # keeps the build's flags in its libraries.
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} rh_test_support GTest::gmock GTest::gtest_main)
  # Fails a test that leaves the process changed (support/ProcessState.h); linked into the program itself, as
  # nothing calls it.
  target_sources(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/support/ProcessState.cpp)
  set(headers)
  if(ARG_PRECOMPILE)
    set(headers <gtest/gtest.h> ${ARG_PRECOMPILE})
  endif()
  rh_compile_fast(${name} "${headers}" "${ARG_UNITY_BATCH}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "RH_SOURCE_DIR=${PROJECT_SOURCE_DIR}" LABELS ${layer})
endfunction()
