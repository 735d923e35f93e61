# Runs one end-to-end script through the game's headless mode on a fresh data folder, with the host
# clock pinned so that needs do not move between runs.
#   cmake -DGAME=... -DSCRIPT=... -DDATA=... -DASSETS=... -P RunScript.cmake
# A line "#--- restart ---" (a comment to the game) ends one run of the game and starts the next on
# the same data folder, so a script can quit and find what was saved after a restart. "@DATA@" in
# a script stands for the data folder's path (photos are saved there).
# The sanitizer build's leak checker breaking down at exit (not a leak) gets the script one more
# play, as tests/RetryLeakCheckerFault.sh gives a test program.
cmake_minimum_required(VERSION 3.20)  # while(TRUE) needs the newer policies
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)
set(marker "#--- restart ---")
string(LENGTH "${marker}" marker_length)

# Plays every run of the script on a fresh data folder; `failure` is left empty when all pass and
# `leak_checker_fault` is set when a run failed only because LeakSanitizer broke down at exit.
function(play_script)
  file(REMOVE_RECURSE "${DATA}")
  file(MAKE_DIRECTORY "${DATA}")
  file(READ "${SCRIPT}" rest)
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
      RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(output)
      message("${output}")
    endif()
    if(NOT status EQUAL 0)
      set(failure "the script failed in run ${run} (exit status ${status})" PARENT_SCOPE)
      if(output MATCHES "LeakSanitizer has encountered a fatal error" AND
         NOT output MATCHES "ERROR: LeakSanitizer: detected memory leaks")
        set(leak_checker_fault TRUE PARENT_SCOPE)
      endif()
      return()
    endif()
    if(at EQUAL -1)
      break()
    endif()
  endwhile()
  set(failure "" PARENT_SCOPE)
endfunction()

play_script()
# LeakSanitizer can break down itself at exit (its tracer catching a signal); that says nothing
# about leaks, so the whole script plays once more from a fresh data folder, and a note says so.
if(failure AND leak_checker_fault)
  message("NOTE: the leak checker itself failed at exit (not a leak report); running the script once more")
  set(leak_checker_fault FALSE)
  play_script()
  if(NOT failure)
    message("NOTE: the second run passed; the first failure was the leak checker's own")
  endif()
endif()
if(failure)
  message(FATAL_ERROR "${failure}")
endif()
