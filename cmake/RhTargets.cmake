# Helpers that turn the folder layout into targets: one static library per folder of src/,
# one test program per folder of tests/<Layer>/, one benchmark program per file of bench/.

# rh_library(<Name> [LINKS <targets>...])
# Compiles every .cpp under src/<Name>/; a folder with headers only becomes an INTERFACE library.
# Also makes <Name>HeaderCheck (see rh_header_check below).
function(rh_library name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_LINKS})
  endif()
  rh_header_check_of(${name})
endfunction()

# rh_header_check (not part of ALL; CI builds it): every header of src/ compiled on its own, one generated
# .cpp per header that includes just it, with only its own layer's libraries, so a header that misses an
# include, names a library its layer does not link, or does not parse cannot hide behind its includers.
add_custom_target(rh_header_check)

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
  add_dependencies(rh_header_check ${name}HeaderCheck)
endfunction()

# rh_test_suites(<Layer> LINKS <targets>...)
# tests/<Layer>/*.cpp becomes <Layer>Tests; each folder tests/<Layer>/<Sub>/ becomes <Layer><Sub>Tests,
# so one feature's tests build and fail on their own.
function(rh_test_suites layer)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  set(root ${CMAKE_CURRENT_SOURCE_DIR}/${layer})
  file(GLOB top CONFIGURE_DEPENDS ${root}/*.cpp)
  if(top)
    rh_test_program(${layer}Tests "${top}" "${ARG_LINKS}")
  endif()
  file(GLOB children CONFIGURE_DEPENDS LIST_DIRECTORIES true ${root}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child})
      get_filename_component(sub ${child} NAME)
      file(GLOB_RECURSE files CONFIGURE_DEPENDS ${child}/*.cpp)
      if(files)
        rh_test_program(${layer}${sub}Tests "${files}" "${ARG_LINKS}")
      endif()
    endif()
  endforeach()
endfunction()

# rh_strip_debug_info(<target>): links the program without debug information outside Debug builds. Every test
# and benchmark program would carry its own copy of the libraries' (some 400 MB each, tens of GB over all of
# them); failures and profiles still name functions, and gtest names the failing line itself.
function(rh_strip_debug_info target)
  target_link_options(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:LINKER:--strip-debug>)
endfunction()

function(rh_test_program name files links)
  add_executable(${name} ${files})
  # The tests' own files need no optimisation: it roughly halves their compile time. The code under test
  # keeps the build's flags in its libraries.
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE ${links} rh_test_support GTest::gmock GTest::gtest_main)
  rh_strip_debug_info(${name})
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "RH_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
