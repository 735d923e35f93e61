# POMELIN_FUZZ builds the libFuzzer targets of fuzz/ (clang only). The whole tree is then compiled
# with the fuzzer's coverage instrumentation and AddressSanitizer and UndefinedBehaviorSanitizer, so
# every library a target links is measured and checked. The usual build never sees these flags.
option(POMELIN_FUZZ "Build the libFuzzer targets in fuzz/ (needs clang)" OFF)
if(POMELIN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "POMELIN_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang")
  endif()
  if(POMELIN_SANITIZE)
    message(FATAL_ERROR "POMELIN_FUZZ brings its own sanitizers; leave POMELIN_SANITIZE off")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(POMELIN_CHECKED=1)
endif()
