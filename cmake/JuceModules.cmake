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
  target_link_libraries(${name} PRIVATE ${ARGN} qrvl_juce_config
                        PUBLIC juce::juce_recommended_config_flags)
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
  qrvl_add_juce_library(qrvl_juce_gui
    juce::juce_graphics juce::juce_gui_basics)
  target_link_libraries(qrvl_juce_gui PUBLIC qrvl_juce_core)
  if(WIN32)
    # Debian's framework sources come without their copies of libpng and libjpeg; for Windows
    # they are cross-built from Debian's sources (scripts/build-windows-image-libs.sh).
    find_package(PNG REQUIRED)
    find_package(JPEG REQUIRED)
    target_compile_definitions(qrvl_juce_gui PRIVATE JUCE_INCLUDE_PNGLIB_CODE=0 JUCE_INCLUDE_JPEGLIB_CODE=0)
    target_link_libraries(qrvl_juce_gui PUBLIC PNG::PNG JPEG::JPEG)
    # The GUI module's one translation unit has more sections than the default object format holds.
    target_compile_options(qrvl_juce_gui PRIVATE -Wa,-mbig-obj)
  else()
    target_link_libraries(qrvl_juce_gui PUBLIC juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
  endif()
endif()
