# Every target of the project compiles with these warnings on.
add_library(pomelin_warnings INTERFACE)
target_compile_options(pomelin_warnings INTERFACE -Wall -Wextra)
