# Compile speed. Nearly every file of ours includes the framework's module headers (the tests
# GoogleTest's too), and instantiating the framework's templates costs far more than the file's
# own code. Two remedies, each a switch:
# - precompiled headers: each target parses those headers once;
# - unity builds: each target compiles its files in batches, one translation unit a batch, so
#   the framework's templates are instantiated once a batch instead of once a file. Names in
#   anonymous namespaces must then differ between the files of one target.
option(QRVL_PRECOMPILED_HEADERS "Precompile the framework's and GoogleTest's headers" ON)
option(QRVL_UNITY_BUILD "Compile each target's files in batches" ON)
set(QRVL_UNITY_BATCH_SIZE 16 CACHE STRING "Files in one batch of a unity build")

set(QRVL_PCH_STANDARD <algorithm> <array> <atomic> <functional> <map> <memory> <optional> <string>
    <vector>)
set(QRVL_PCH_CORE ${QRVL_PCH_STANDARD} <juce_core/juce_core.h> <juce_events/juce_events.h>
    <juce_data_structures/juce_data_structures.h>)
set(QRVL_PCH_GUI ${QRVL_PCH_CORE} <juce_graphics/juce_graphics.h> <juce_gui_basics/juce_gui_basics.h>)
set(QRVL_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# qrvl_compile_fast(TARGET core|gui [test]): the core's headers or the GUI's on top, and for tests
# GoogleTest's and GoogleMock's too.
function(qrvl_compile_fast target kind)
  if(kind STREQUAL "gui")
    set(headers ${QRVL_PCH_GUI})
  else()
    set(headers ${QRVL_PCH_CORE})
  endif()
  if("test" IN_LIST ARGN)
    list(APPEND headers ${QRVL_PCH_TEST})
  endif()
  if(QRVL_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${headers})
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      # clang writes the headers' modification times into the precompiled header: in a fresh
      # clone every time differs, so the compiler cache would miss every file that uses it.
      target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
  endif()
  if(QRVL_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
                                               UNITY_BUILD_BATCH_SIZE ${QRVL_UNITY_BATCH_SIZE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # A class of one file whose base lives in that file's anonymous namespace is fine; in a
      # batch the file counts as included, and gcc would warn as for a header.
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  # A file that sets one of the framework's switches before including it (its X11 declarations,
  # say) must see the headers for the first time itself; one that includes the Windows headers
  # keeps their macros to itself.
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    if(path MATCHES "\\.cpp$" AND EXISTS ${path})
      file(STRINGS ${path} switches REGEX "^#define JUCE_|^#include <windows.h>")
      if(switches)
        set_source_files_properties(${path} TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON
                                               SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endif()
  endforeach()
endfunction()
