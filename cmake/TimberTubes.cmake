# Project-wide warnings and sanitizers, applied to our own targets only.
add_library(tt_options INTERFACE)
target_compile_options(tt_options INTERFACE -Wall -Wextra -Wpedantic)
if(TT_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # In a combined batch every source but the first counts as an included file, so g++ would
  # flag a test fixture in an anonymous namespace as if it were declared in a header.
  target_compile_options(tt_options INTERFACE -Wno-subobject-linkage)
endif()
if(TT_WERROR)
  target_compile_options(tt_options INTERFACE -Werror)
endif()
if(TT_SANITIZE STREQUAL "address")
  target_compile_options(tt_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tt_options INTERFACE -fsanitize=address,undefined)
elseif(TT_SANITIZE STREQUAL "thread")
  target_compile_options(tt_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(tt_options INTERFACE -fsanitize=thread)
elseif(TT_SANITIZE STREQUAL "fuzzer")
  # Fuzz builds: the libraries under test carry the coverage hooks and ASan+UBSan too, not only
  # the drivers; the drivers add libFuzzer's main (fuzz/CMakeLists.txt).
  target_compile_options(tt_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tt_options INTERFACE -fsanitize=address,undefined)
elseif(NOT TT_SANITIZE STREQUAL "")
  message(FATAL_ERROR "TT_SANITIZE must be empty, 'address', 'thread' or 'fuzzer'")
endif()
target_compile_definitions(tt_options INTERFACE TT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# tt_add_subsystem(NAME DEPS...): one static library per folder of src/, named tt_NAME.
# Sources are picked up from the folder so that adding a file needs no list edit;
# the DEPS line is the part to read: it is the layer's allowed dependencies.
function(tt_add_subsystem name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(sources)
    add_library(tt_${name} STATIC ${sources})
    target_include_directories(tt_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tt_${name} PUBLIC ${ARGN} PRIVATE tt_options)
  else()
    add_library(tt_${name} INTERFACE)
    target_include_directories(tt_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tt_${name} INTERFACE ${ARGN})
  endif()
endfunction()

# tt_add_test_suite(NAME [THREADED] [NO_UNITY] LIBS...): every *Test.cpp under the current folder
# becomes one gtest binary tt_NAME_tests. THREADED suites also run under ThreadSanitizer.
# NO_UNITY compiles the files one by one (suites whose files share helper names).
function(tt_add_test_suite name)
  cmake_parse_arguments(arg "THREADED;NO_UNITY" "" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(tt_${name}_tests ${sources})
  if(arg_NO_UNITY)
    set_target_properties(tt_${name}_tests PROPERTIES UNITY_BUILD OFF)
  endif()
  target_link_libraries(tt_${name}_tests PRIVATE ${arg_UNPARSED_ARGUMENTS} tt_testsupport GTest::gtest GTest::gmock GTest::gtest_main tt_options)
  set(labels ${name})
  if(arg_THREADED)
    list(APPEND labels threaded)
    add_dependencies(tt_threaded_tests tt_${name}_tests)
  endif()
  # Cases are named by their generators; printed values (pointer bytes for most structs) would
  # change the names from build to build.
  gtest_discover_tests(tt_${name}_tests
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 60)
  # gtest_discover_tests flattens list-valued PROPERTIES (the second label and variable were lost),
  # so the labels and environment are set by a script that runs after the discovered list is read.
  set(properties_script ${CMAKE_CURRENT_BINARY_DIR}/tt_${name}_tests_properties.cmake)
  file(WRITE ${properties_script}
    "foreach(test IN LISTS tt_${name}_tests_TESTS)\n"
    "  set_tests_properties(\"\${test}\" PROPERTIES LABELS \"${labels}\" ENVIRONMENT \"SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen\")\n"
    "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties_script})
endfunction()

# tt_engine_folder(NAME DEPS...): a folder of src/platform/engine and the engine folders its
# sources may include. The engine is one library; these lines are its inner layers, checked
# against the sources (with the DEPS of tt_add_subsystem) by tests/app/SourceLayersTest.cpp.
function(tt_engine_folder name)
  set_property(GLOBAL APPEND PROPERTY TT_ENGINE_FOLDERS "${name}:${ARGN}")
endfunction()
