# Helpers that turn folders of sources into libraries and test executables.
# A library collects every .cpp/.h of the folders it is given (recursively or not),
# so adding a file to a folder needs no edit of any CMakeLists.

# velunda_collect(OUT DIRS dir... [RECURSE dir...] [EXCLUDE regex...])
function(velunda_collect out)
  cmake_parse_arguments(ARG "" "" "DIRS;RECURSE;EXCLUDE" ${ARGN})
  set(files)
  foreach(d IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS
      ${d}/*.cpp ${d}/*.h ${d}/*.c ${d}/*.qrc)
    list(APPEND files ${found})
  endforeach()
  foreach(d IN LISTS ARG_RECURSE)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${d}/*.cpp ${d}/*.h ${d}/*.c ${d}/*.qrc)
    list(APPEND files ${found})
  endforeach()
  foreach(rx IN LISTS ARG_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "${rx}")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Precompiled Qt headers shared by every target that asks for them.
set(VELUNDA_PCH_HEADERS
  <QtCore/QString> <QtCore/QVector> <QtCore/QList> <QtCore/QMap>
  <QtCore/QByteArray> <QtCore/QObject> <QtCore/QFile> <QtCore/QDir>
  <vector> <string> <memory> <functional> <algorithm> <cstdint> <cmath>)

# velunda_unity_groups(target [dir])
# Puts the target's sources into unity batches that stay put when files come and go. CMake's
# own batches are runs of sixteen files in order, so one file added shifts every later batch
# and brings together files that never met, whose file-local names may clash. Here, in the
# order of their paths, a file opens a new batch when its path's hash says so (one file in
# sixteen, once the batch holds six) or when the batch holds 24: a new file joins the batch
# of its neighbours and leaves the others as they were. Files compiled on their own (SKIP_UNITY_BUILD_INCLUSION, options of their own)
# stay apart as before, and so do files outside dir when it is given (the test support that
# several test programs share: a source file has one group for every target).
function(velunda_unity_groups target)
  set(own "${ARGV1}")
  get_target_property(sources ${target} SOURCES)
  set(keyed)
  foreach(f IN LISTS sources)
    if(NOT f MATCHES "\\.(cpp|c)$")
      continue()
    endif()
    get_filename_component(abs "${f}" ABSOLUTE)
    string(FIND "${abs}" "${own}/" at)
    if(own AND NOT at EQUAL 0)
      continue()
    endif()
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${abs}")
    list(APPEND keyed "${rel}|${f}")
  endforeach()
  list(SORT keyed)
  set(group 0)
  set(count 0)
  foreach(entry IN LISTS keyed)
    string(REGEX REPLACE "^([^|]*)\\|.*$" "\\1" rel "${entry}")
    string(REGEX REPLACE "^[^|]*\\|" "" f "${entry}")
    string(MD5 hash "${rel}")
    string(SUBSTRING "${hash}" 0 2 first)
    math(EXPR first "0x${first}")
    if((count GREATER_EQUAL 6 AND first LESS 16) OR count GREATER_EQUAL 24)
      math(EXPR group "${group} + 1")
      set(count 0)
    endif()
    set_source_files_properties("${f}" PROPERTIES UNITY_GROUP "${target}_${group}")
    math(EXPR count "${count} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
endfunction()

# velunda_unity(target [dir]): batches the target's sources once its folder has added them all.
macro(velunda_unity target)
  if(VELUNDA_UNITY)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL velunda_unity_groups ${target} \"${ARGN}\")")
  endif()
endmacro()

# velunda_werror(target...)
# Warnings as errors for the targets' own sources (with VELUNDA_WERROR); the moc output
# that AUTOMOC compiles beside them keeps its warnings as warnings.
function(velunda_werror)
  if(NOT VELUNDA_WERROR)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    target_compile_options(${target} PRIVATE -Werror)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
      PROPERTIES COMPILE_OPTIONS -Wno-error)
  endforeach()
endfunction()

# velunda_test(area DIR dir LIBS lib... [GL] [SHARDS n] [COST c])
# One GoogleTest executable per area, every .cpp under the folder. GL areas (windows)
# run each process on an X server of its own (Xvfb, see scripts/own-display); the others
# run off-screen, their GL contexts on the display that the test command provides.
# The executable runs as n CTest entries ("area-i-of-n"), each a GoogleTest shard of its
# tests in one process: one process start, one application object and one GL context
# for many tests instead of one per test. Each shard writes its results as JSON under
# <build>/test-results, which scripts/test sums up with the names of any failed test.
# COST orders the shards when CTest has no timings yet (the slowest areas first). Every
# test runs in a shard: none is kept in a process of its own. Each shard runs its tests in random order (--gtest_shuffle), so that no test comes
# to depend on the ones before it: the shard's tests stay the same whatever the order, and
# GTEST_RANDOM_SEED in the environment chooses the order (scripts/test sets one for the
# whole run and prints it; without it each shard picks one and prints it, and its result
# file keeps it as "random_seed").
function(velunda_test area)
  cmake_parse_arguments(ARG "GL" "DIR;SHARDS;COST" "LIBS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
  if(NOT srcs)
    return()
  endif()
  # Programs above the core layer rebuild the program's process-wide state before each
  # test (testmain.cpp); the scene's own program only the scene's share of it.
  if(ARG_LIBS MATCHES "(^|;)velunda_scene(;|$)")
    list(APPEND srcs ${CMAKE_SOURCE_DIR}/tests/support/freshstatescene.cpp
      ${CMAKE_SOURCE_DIR}/tests/support/freshstatesceneonly.cpp)
  elseif(NOT ARG_LIBS STREQUAL "velunda_core")
    list(APPEND srcs ${CMAKE_SOURCE_DIR}/tests/support/freshstate.cpp
      ${CMAKE_SOURCE_DIR}/tests/support/freshstatescene.cpp)
  endif()
  if(VELUNDA_SANITIZE)
    velunda_sanitized_sources(${area} srcs)
  endif()
  add_executable(test_${area} ${srcs} ${CMAKE_SOURCE_DIR}/tests/support/testmain.cpp)
  velunda_unity(test_${area} ${ARG_DIR})
  velunda_werror(test_${area})
  velunda_test_optimize(test_${area})
  target_link_libraries(test_${area} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock velunda_testmain Qt5::Test)
  target_include_directories(test_${area} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_precompile_headers(test_${area} REUSE_FROM velunda_pch_test)
  if(ARG_GL)
    target_compile_definitions(test_${area} PRIVATE VELUNDA_TEST_GL=1)
  endif()
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  if(NOT ARG_COST)
    set(ARG_COST 1)
  endif()
  set(results ${CMAKE_BINARY_DIR}/test-results)
  # GL areas run each process on an X server of its own (scripts/own-display): on one
  # shared server the processes take the focus and the pointer grab from each other.
  set(launch)
  if(ARG_GL)
    set(launch ${CMAKE_SOURCE_DIR}/scripts/own-display)
  endif()
  # The shards share what the generator scripts make (TestUtil::GeneratedFiles) through one
  # folder of the build tree. Huge pages for malloc: fewer page faults in the tests that
  # build large meshes, and cheaper forks of those large processes.
  math(EXPR last "${ARG_SHARDS} - 1")
  foreach(i RANGE ${last})
    set(name ${area}-${i}-of-${ARG_SHARDS})
    add_test(NAME ${name}
      COMMAND ${launch} $<TARGET_FILE:test_${area}> --gtest_shuffle --gtest_output=json:${results}/${name}.json)
    set_tests_properties(${name} PROPERTIES
      ENVIRONMENT "GTEST_SHARD_INDEX=${i};GTEST_TOTAL_SHARDS=${ARG_SHARDS};VELUNDA_GENERATED_CACHE=${CMAKE_BINARY_DIR}/generated-files;GLIBC_TUNABLES=glibc.malloc.hugetlb=1"
      TIMEOUT 1800
      COST ${ARG_COST}
      LABELS ${area})
  endforeach()
endfunction()

# velunda_sanitized_sources(area VAR)
# In a sanitizer build an area's test program runs only the suites that tests/sanitized.txt
# names for it, so it is built from the test files that define those suites and the area's
# helper files (those without tests), not from every test file of the area.
function(velunda_sanitized_sources area var)
  file(STRINGS ${CMAKE_SOURCE_DIR}/tests/sanitized.txt lines REGEX "^${area} ")
  if(NOT lines)
    return()
  endif()
  list(GET lines 0 line)
  string(REGEX REPLACE "^${area} +" "" filter "${line}")
  string(REPLACE ":" ";" patterns "${filter}")
  set(suites)
  foreach(pattern IN LISTS patterns)
    string(REGEX REPLACE "\\..*$" "" suite "${pattern}")
    string(REGEX REPLACE "^.*/" "" suite "${suite}")
    string(REPLACE "*" "[A-Za-z0-9_]*" suite "${suite}")
    list(APPEND suites "${suite}")
  endforeach()
  list(JOIN suites "|" suites)
  set(kept)
  foreach(f IN LISTS ${var})
    if(NOT f MATCHES "\\.cpp$")
      list(APPEND kept ${f})
      continue()
    endif()
    file(READ ${f} text)
    if(NOT text MATCHES "TEST(_F|_P)?\\(")
      list(APPEND kept ${f})
    elseif(text MATCHES "TEST(_F|_P)?\\([ \t\r\n]*(${suites})[ \t\r\n]*,")
      list(APPEND kept ${f})
    endif()
  endforeach()
  set(${var} ${kept} PARENT_SCOPE)
endfunction()

# velunda_layer(name DIRS ... RECURSE ... EXCLUDE ... DEPS ... [PCH_FROM target])
# One library of a build layer. Each layer links only the layers below it. PCH_FROM takes the
# precompiled headers of a library below instead of building its own: the headers are the
# same for every library, and each build of them costs a compile.
function(velunda_layer name)
  cmake_parse_arguments(ARG "" "PCH_FROM" "DIRS;RECURSE;EXCLUDE;EXTRA;DEPS" ${ARGN})
  velunda_collect(srcs DIRS ${ARG_DIRS} RECURSE ${ARG_RECURSE} EXCLUDE ${ARG_EXCLUDE})
  list(APPEND srcs ${ARG_EXTRA})
  set(has_cpp FALSE)
  foreach(f IN LISTS srcs)
    if(f MATCHES "\\.(cpp|c)$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(NOT has_cpp)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  velunda_unity(${name})
  velunda_werror(${name})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(ARG_PCH_FROM)
    target_precompile_headers(${name} REUSE_FROM ${ARG_PCH_FROM})
  else()
    target_precompile_headers(${name} PRIVATE ${VELUNDA_PCH_HEADERS})
  endif()
  # The layering check reads which of the program's libraries each one stands on.
  set(below)
  foreach(dep IN LISTS ARG_DEPS)
    if(dep MATCHES "^velunda_")
      list(APPEND below ${dep})
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY VELUNDA_LAYERED_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY VELUNDA_BELOW_${name} ${below})
endfunction()

# velunda_upward_link(FROM lib TO lib SYMBOLS text)
# A library that still calls into one above it (or beside it) links that one too, for the
# link alone (its headers and definitions do not pass down): static libraries may link in a
# cycle. Each such edge is declared once, with the symbols behind it
# (SYMBOLS, for the reader), so that the layering check knows it and fails on any edge that
# is not declared. An edge is removed here once its calls have moved down.
function(velunda_upward_link)
  cmake_parse_arguments(ARG "" "FROM;TO" "SYMBOLS" ${ARGN})
  if(NOT ARG_FROM OR NOT ARG_TO OR NOT ARG_SYMBOLS)
    message(FATAL_ERROR "velunda_upward_link needs FROM, TO and SYMBOLS")
  endif()
  target_link_libraries(${ARG_FROM} PRIVATE ${ARG_TO})
  set_property(GLOBAL APPEND PROPERTY VELUNDA_UPWARD_${ARG_FROM} ${ARG_TO})
endfunction()

# velunda_write_layering()
# Writes <build>/layering.txt for scripts/scene-layering: one line per library of the layers,
# "<name> <archive> below=<libraries it stands on> upward=<declared upward edges>".
function(velunda_write_layering)
  get_property(libraries GLOBAL PROPERTY VELUNDA_LAYERED_LIBRARIES)
  set(text "")
  foreach(lib IN LISTS libraries)
    get_property(below GLOBAL PROPERTY VELUNDA_BELOW_${lib})
    get_property(upward GLOBAL PROPERTY VELUNDA_UPWARD_${lib})
    list(JOIN below "," below)
    list(JOIN upward "," upward)
    string(APPEND text "${lib} $<TARGET_FILE:${lib}> below=${below} upward=${upward}\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layering.txt CONTENT "${text}")
endfunction()
