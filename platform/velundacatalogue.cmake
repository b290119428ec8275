# Our catalogue libraries: plain C exports in a shared library that the program loads
# at start from its own folder. The file name is given here only; the program's loader
# source gets it as a compile definition.
include_guard(GLOBAL)

# velunda_catalogue_library(target
#   LOADER <loader source under src/> NAME_MACRO <macro the loader reads>
#   TEST <test executables...> DIR_MACRO <macro prefix for the test's folders>
#   OMIT <definition that leaves one export out of the incomplete copy>
#   SOURCES <files...> [LIBS <libraries...>])
# Builds lib<target>.so beside the program and, with tests, an incomplete copy of the same
# file name in a folder of its own, so that the tests can check that such a file is refused.
function(velunda_catalogue_library target)
  cmake_parse_arguments(ARG "" "LOADER;NAME_MACRO;DIR_MACRO;OMIT" "TEST;SOURCES;LIBS" ${ARGN})

  add_library(${target} SHARED ${ARG_SOURCES})
  set_target_properties(${target} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    AUTOMOC OFF
    LIBRARY_OUTPUT_DIRECTORY "$<TARGET_FILE_DIR:velunda>")
  # The exports are checked at compile time against the program's entry-point tables.
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
  velunda_catalogue_exports_only(${target})
  add_dependencies(velunda ${target})
  # The loader is compiled into the library of its folder (brackets/x.cpp: velunda_brackets).
  string(REGEX REPLACE "/.*$" "" loader_folder "${ARG_LOADER}")
  set(loader_library velunda_${loader_folder})
  if(NOT TARGET ${loader_library})
    message(FATAL_ERROR "${ARG_LOADER}: no library ${loader_library} builds it")
  endif()
  set_property(SOURCE ${CMAKE_SOURCE_DIR}/src/${ARG_LOADER} TARGET_DIRECTORY ${loader_library}
    APPEND PROPERTY COMPILE_DEFINITIONS "${ARG_NAME_MACRO}=\"${target}\"")

  if(VELUNDA_BUILD_TESTS)
    set(incomplete ${target}_incomplete)
    add_library(${incomplete} SHARED ${ARG_SOURCES})
    set_target_properties(${incomplete} PROPERTIES
      OUTPUT_NAME ${target}
      CXX_VISIBILITY_PRESET hidden
      VISIBILITY_INLINES_HIDDEN ON
      AUTOMOC OFF
      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/incomplete)
    target_compile_definitions(${incomplete} PRIVATE ${ARG_OMIT})
    target_include_directories(${incomplete} PRIVATE ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${incomplete} PRIVATE ${ARG_LIBS})
    velunda_catalogue_exports_only(${incomplete})
    # The test executables are made after this folder: wire them up once they exist.
    foreach(test IN LISTS ARG_TEST)
      cmake_language(EVAL CODE "
        cmake_language(DEFER DIRECTORY \"${CMAKE_SOURCE_DIR}\"
          CALL velunda_catalogue_test \"${test}\" \"${target}\" \"${incomplete}\" \"${ARG_DIR_MACRO}\")")
    endforeach()
  endif()
endfunction()

# Only the C entry points leave the library (see velundacatalogue.map).
function(velunda_catalogue_exports_only target)
  set(map ${CMAKE_SOURCE_DIR}/platform/velundacatalogue.map)
  target_link_options(${target} PRIVATE "LINKER:--version-script=${map}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${map})
endfunction()

# Tells a test executable the catalogue's name and where it and its incomplete copy are,
# and builds both before it.
function(velunda_catalogue_test test target incomplete macro)
  if(NOT TARGET ${test})
    return()
  endif()
  add_dependencies(${test} ${target} ${incomplete})
  # The folders are named relative to the build tree and found from the test program's own
  # place when it runs, so the test's command line holds no path of this build.
  get_target_property(incomplete_dir ${incomplete} LIBRARY_OUTPUT_DIRECTORY)
  file(RELATIVE_PATH incomplete_dir ${CMAKE_BINARY_DIR} ${incomplete_dir})
  target_compile_definitions(${test} PRIVATE
    "${macro}_NAME=\"${target}\""
    "${macro}_DIR=::TestUtil::BuildTreePath(\"src\")"
    "${macro}_INCOMPLETE_DIR=::TestUtil::BuildTreePath(\"${incomplete_dir}\")")
endfunction()
