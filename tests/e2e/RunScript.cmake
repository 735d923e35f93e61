# Runs one end-to-end script through the game's headless mode on a fresh data folder, with the host
# clock pinned so that needs do not move between runs.
#   cmake -DGAME=... -DSCRIPT=... -DDATA=... -DASSETS=... -P RunScript.cmake
# A line "#--- restart ---" (a comment to the game) ends one run of the game and starts the next on
# the same data folder, so a script can quit and find what was saved after a restart. "@DATA@" in
# a script stands for the data folder's path (photos are saved there).
cmake_minimum_required(VERSION 3.20)  # while(TRUE) needs the newer policies
file(REMOVE_RECURSE "${DATA}")
file(MAKE_DIRECTORY "${DATA}")
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
file(READ "${SCRIPT}" rest)
set(marker "#--- restart ---")
string(LENGTH "${marker}" marker_length)
set(run 0)
while(TRUE)
  string(FIND "${rest}" "${marker}" at)
  if(at EQUAL -1)
    set(part "${rest}")
    set(rest "")
  else()
    string(SUBSTRING "${rest}" 0 ${at} part)
    math(EXPR after "${at} + ${marker_length}")
    string(SUBSTRING "${rest}" ${after} -1 rest)
  endif()
  math(EXPR run "${run} + 1")
  set(part_file "${DATA}-run${run}.pomelin")
  string(REPLACE "@DATA@" "${DATA}" part "${part}")
  file(WRITE "${part_file}" "${part}")
  execute_process(
    COMMAND "${GAME}" --headless --script "${part_file}" --data-dir "${DATA}" --assets "${ASSETS}"
            --seed 1 --clock-minute 29000000
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the script failed in run ${run} (exit status ${status})")
  endif()
  if(at EQUAL -1)
    break()
  endif()
endwhile()
