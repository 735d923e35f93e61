if(POMELIN_SANITIZE)
  set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${sanitize_flags})
  add_link_options(${sanitize_flags})
  # Checks that debug builds make (such as a record index inside the record) stay on here.
  add_compile_definitions(POMELIN_CHECKED=1)
endif()
if(POMELIN_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC's flow analysis sees through the sanitizers' instrumentation badly and reports
  # maybe-uninitialized inside the standard library (std::regex, std::function); the release build
  # keeps the warning.
  target_compile_options(pomelin_warnings INTERFACE -Wno-maybe-uninitialized)
endif()
