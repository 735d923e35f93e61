# The WebAssembly build's libraries: built from Debian's source packages by scripts/web/deps.sh into
# POMELIN_WEB_DEPS (include/ and lib/), and linked by their full paths (emcc would take -lSDL2_mixer
# for one of its ports, which cannot be fetched). The targets carry the names the native build's
# packages give them, so the engine's module lists read the same for both.
set(POMELIN_WEB_DEPS "" CACHE PATH "Prefix of the libraries built for the web (scripts/web/deps.sh)")
if(NOT IS_DIRECTORY "${POMELIN_WEB_DEPS}/lib")
  message(FATAL_ERROR "POMELIN_WEB_DEPS must name the prefix scripts/web/deps.sh filled (got \"${POMELIN_WEB_DEPS}\")")
endif()
set(web_lib ${POMELIN_WEB_DEPS}/lib)
set(web_include ${POMELIN_WEB_DEPS}/include)

# pomelin_web_library(TARGET INCLUDES dir... LIBS file... [LINKS target...])
function(pomelin_web_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDES;LIBS;LINKS")
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  foreach(lib ${arg_LIBS})
    if(NOT EXISTS ${lib})
      message(FATAL_ERROR "${lib} is missing: run scripts/web/deps.sh")
    endif()
  endforeach()
  target_include_directories(${target} SYSTEM INTERFACE ${arg_INCLUDES})
  target_link_libraries(${target} INTERFACE ${arg_LIBS} ${arg_LINKS})
endfunction()

pomelin_web_library(PkgConfig::SDL2 INCLUDES ${web_include}/SDL2 ${web_include} LIBS ${web_lib}/libSDL2.a)
# SDL's audio resumes the page's AudioContext on the first touch and calls back through dynCall.
# (The list goes through a file: the names' "$" would not survive the build tool's shell.)
file(WRITE ${PROJECT_BINARY_DIR}/sdl-library-funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
target_link_options(PkgConfig::SDL2 INTERFACE
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_BINARY_DIR}/sdl-library-funcs.json")
pomelin_web_library(PkgConfig::SDL2_IMAGE LIBS ${web_lib}/libSDL2_image.a LINKS PkgConfig::SDL2)
pomelin_web_library(PkgConfig::SDL2_MIXER LIBS ${web_lib}/libSDL2_mixer.a LINKS PkgConfig::SDL2)
pomelin_web_library(PkgConfig::FREETYPE INCLUDES ${web_include}/freetype2
                    LIBS ${web_lib}/libfreetype.a ${web_lib}/libz.a)
pomelin_web_library(PkgConfig::SDL2_TTF LIBS ${web_lib}/libSDL2_ttf.a LINKS PkgConfig::FREETYPE PkgConfig::SDL2)
pomelin_web_library(PkgConfig::SQLITE3 INCLUDES ${web_include} LIBS ${web_lib}/libsqlite3.a)
pomelin_web_library(box2d::box2d INCLUDES ${web_include} LIBS ${web_lib}/libbox2d.a)
# Header-only libraries: Debian's headers, copied into the prefix so that no host include folder is
# ever on emcc's path.
pomelin_web_library(nlohmann_json::nlohmann_json INCLUDES ${web_include})
pomelin_web_library(CLI11::CLI11 INCLUDES ${web_include})
# xxHash is used whole from its header, so no library is built for it.
pomelin_web_library(PkgConfig::XXHASH INCLUDES ${web_include})
target_compile_definitions(PkgConfig::XXHASH INTERFACE XXH_INLINE_ALL)
# The web build has no threads: the preloader decodes on the main thread there.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# The game throws and catches exceptions (script errors, bad input); emcc turns them off by default.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
