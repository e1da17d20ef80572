# With QRVL_SANITIZE every target, JUCE included, is built with AddressSanitizer and
# UndefinedBehaviorSanitizer so that mismatched container layouts cannot hide faults.
if(QRVL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()
