# Our own code builds with every common warning as an error; JUCE's module sources
# build in their own targets without this.
function(qrvl_own_code target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4 /WX)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                             -Wnon-virtual-dtor -Wno-unused-parameter -Werror)
  endif()
endfunction()
