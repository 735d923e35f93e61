# Runs one end-to-end script through the game's headless mode on a fresh data folder, with the host
# clock pinned so that needs do not move between runs.
#   cmake -DGAME=... -DSCRIPT=... -DDATA=... -DASSETS=... -P RunScript.cmake
file(REMOVE_RECURSE "${DATA}")
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
execute_process(
  COMMAND "${GAME}" --headless --script "${SCRIPT}" --data-dir "${DATA}" --assets "${ASSETS}"
          --seed 1 --clock-minute 29000000
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the script failed (exit status ${status})")
endif()
