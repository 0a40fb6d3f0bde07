# Helpers that turn the folder layout into targets: one static library per folder of src/,
# one test program per folder of tests/<Layer>/, one benchmark program per file of bench/.

# rh_library(<Name> [LINKS <targets>...])
# Compiles every .cpp under src/<Name>/; a folder with headers only becomes an INTERFACE library.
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

function(rh_test_program name files links)
  add_executable(${name} ${files})
  target_link_libraries(${name} PRIVATE ${links} rh_test_support GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "RH_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
