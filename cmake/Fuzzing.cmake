# With QRVL_FUZZ (clang only) the core is built with coverage instrumentation and every
# fuzz/*.cpp becomes a libFuzzer executable named after its file.
if(QRVL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QRVL_FUZZ needs clang (libFuzzer)")
  endif()
  # The address and undefined-behaviour checks come from Sanitizers.cmake.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

function(qrvl_add_fuzz_targets)
  file(GLOB fuzz_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fuzz/*.cpp)
  foreach(source IN LISTS fuzz_sources)
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE qrvl_core)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    qrvl_own_code(${name})
  endforeach()
endfunction()
