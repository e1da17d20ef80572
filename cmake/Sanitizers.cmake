# With QRVL_SANITIZE (and always with QRVL_FUZZ) every target, JUCE included, is built with
# AddressSanitizer and UndefinedBehaviorSanitizer so that mismatched container layouts cannot
# hide faults. The flags are added once: CMake drops repeated compile options, so a second
# "-fsanitize=undefined" would re-enable the check excluded below.
if(QRVL_SANITIZE OR QRVL_FUZZ)
  # JUCE's MemoryBlock copies an empty block with memcpy(nullptr, source, 0), which the
  # nonnull-attribute check rejects although no byte moves; every other check stays fatal.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=nonnull-attribute
                      -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

# With QRVL_TSAN every target, JUCE included, is built with ThreadSanitizer, so that the
# framework's locks and threads are seen too. It cannot share a tree with AddressSanitizer.
if(QRVL_TSAN)
  if(QRVL_SANITIZE OR QRVL_FUZZ)
    message(FATAL_ERROR "QRVL_TSAN cannot be combined with QRVL_SANITIZE or QRVL_FUZZ")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
