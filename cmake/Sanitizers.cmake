# With QRVL_SANITIZE every target, JUCE included, is built with AddressSanitizer and
# UndefinedBehaviorSanitizer so that mismatched container layouts cannot hide faults.
if(QRVL_SANITIZE)
  # JUCE's MemoryBlock copies an empty block with memcpy(nullptr, source, 0), which the
  # nonnull-attribute check rejects although no byte moves; every other check stays fatal.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=nonnull-attribute
                      -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
