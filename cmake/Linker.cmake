# Links with LLVM's lld where it is installed (Linux, gcc or clang): the test programs carry a
# lot of debug information, and lld links them several times faster than the GNU linker.
option(QRVL_USE_LLD "Link with lld when it is available" ON)
if(QRVL_USE_LLD AND CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING)
  find_program(QRVL_LLD_PROGRAM ld.lld)
  if(QRVL_LLD_PROGRAM)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
