if(POMELIN_SANITIZE)
  set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${sanitize_flags})
  add_link_options(${sanitize_flags})
  # Checks that debug builds make (such as a record index inside the record) stay on here.
  add_compile_definitions(POMELIN_CHECKED=1)
endif()
