# Our own code builds with every common warning as an error; JUCE's module sources
# build in their own targets without this.
# The gcc tree is the gate; the instrumented clang tree (sanitizers, fuzzing) may switch the
# errors off with QRVL_WARNINGS_AS_ERRORS=OFF so that clang-only diagnostics stay visible
# without stopping the sanitizer and fuzz runs.
option(QRVL_WARNINGS_AS_ERRORS "Treat warnings in our own code as errors" ON)

function(qrvl_own_code target)
  if(MSVC)
    target_compile_options(${target} PRIVATE /W4)
    if(QRVL_WARNINGS_AS_ERRORS)
      target_compile_options(${target} PRIVATE /WX)
    endif()
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                             -Wnon-virtual-dtor -Wno-unused-parameter)
    if(QRVL_WARNINGS_AS_ERRORS)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
  endif()
endfunction()
