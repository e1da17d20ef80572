# Precompiled headers: nearly every file of ours includes the framework's module headers (and the
# tests GoogleTest's), which cost far more to parse than the file itself. Each target of many files
# parses them once into a precompiled header that its files then include first.
option(QRVL_PRECOMPILED_HEADERS "Precompile the framework's and GoogleTest's headers" ON)

set(QRVL_PCH_STANDARD <algorithm> <array> <atomic> <functional> <map> <memory> <optional> <string>
    <vector>)
set(QRVL_PCH_CORE ${QRVL_PCH_STANDARD} <juce_core/juce_core.h> <juce_events/juce_events.h>
    <juce_data_structures/juce_data_structures.h>)
set(QRVL_PCH_GUI ${QRVL_PCH_CORE} <juce_graphics/juce_graphics.h> <juce_gui_basics/juce_gui_basics.h>)
set(QRVL_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)

# qrvl_precompile(TARGET core|gui [test]): the core's headers or the GUI's on top, and for tests
# GoogleTest's and GoogleMock's too.
function(qrvl_precompile target kind)
  if(NOT QRVL_PRECOMPILED_HEADERS)
    return()
  endif()
  if(kind STREQUAL "gui")
    set(headers ${QRVL_PCH_GUI})
  else()
    set(headers ${QRVL_PCH_CORE})
  endif()
  if("test" IN_LIST ARGN)
    list(APPEND headers ${QRVL_PCH_TEST})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  # A file that sets one of the framework's switches before including it (its X11 declarations,
  # say) must see the headers for the first time itself.
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_dir})
    if(path MATCHES "\\.cpp$" AND EXISTS ${path})
      file(STRINGS ${path} switches REGEX "^#define JUCE_")
      if(switches)
        set_source_files_properties(${path} TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endif()
  endforeach()
endfunction()
