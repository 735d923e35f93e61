# Every target of the project compiles with these warnings on. POMELIN_WERROR makes them errors
# (scripts/test.sh turns it on for both of its builds).
option(POMELIN_WERROR "Treat compiler warnings as errors" OFF)
add_library(pomelin_warnings INTERFACE)
target_compile_options(pomelin_warnings INTERFACE -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual)
if(POMELIN_WERROR)
  target_compile_options(pomelin_warnings INTERFACE -Werror)
endif()
