# JUCE's modules are compiled once, into two static libraries: the non-GUI modules for
# the core and the GUI modules on top for the application. Every JUCE_* setting lives in
# qrvl_juce_config so that all targets see the same configuration.
add_library(qrvl_juce_config INTERFACE)
target_compile_definitions(qrvl_juce_config INTERFACE
  JUCE_DISPLAY_SPLASH_SCREEN=0
  JUCE_MODAL_LOOPS_PERMITTED=1
  JUCE_WEB_BROWSER=0
  JUCE_USE_CURL=0
  JUCE_STANDALONE_APPLICATION=1
  JUCE_REPORT_APP_USAGE=0
  JUCE_USE_XRANDR=1
  JUCE_USE_XINERAMA=1
  JUCE_JACK=0
  JUCE_ALSA=1
  JUCE_STRICT_REFCOUNTEDPOINTER=1
  JUCE_SILENCE_XCODE_15_LINKER_WARNING=1
  JUCE_APPLICATION_NAME_STRING="quarvel Sound Librarian"
  JUCE_APPLICATION_VERSION_STRING="${PROJECT_VERSION}")

function(qrvl_add_juce_library name)
  add_library(${name} STATIC)
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  # The build type's own flags choose optimisation and debug information (the framework's
  # recommended flags would add a full -g after them, so a tree could not ask for less).
  target_link_libraries(${name} PRIVATE ${ARGN} qrvl_juce_config)
  # Re-export what the modules need from their users: definitions and include paths.
  target_compile_definitions(${name} INTERFACE
    $<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>)
  target_include_directories(${name} SYSTEM INTERFACE
    $<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>)
endfunction()

qrvl_add_juce_library(qrvl_juce_core
  juce::juce_core juce::juce_data_structures juce::juce_events
  juce::juce_audio_basics juce::juce_audio_devices)

if(QRVL_BUILD_GUI)
  # In a folder of its own, so that the core modules' sources, which the GUI modules bring along,
  # can be marked there as already compiled (into qrvl_juce_core).
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR}/juce-gui ${CMAKE_BINARY_DIR}/juce-gui)
endif()
