# Checks for the build helpers, each on a project of its own configured in WORK/<name>: its
# CMakeLists.txt includes HELPERS (KnocklineTargets.cmake) and then holds `listing`, with a
# folder "present" (an empty CMakeLists.txt) beside it.

function(configure_project name listing result_var output_var)
  set(source "${WORK}/${name}")
  file(REMOVE_RECURSE "${source}")
  file(MAKE_DIRECTORY "${source}/present")
  file(WRITE "${source}/present/CMakeLists.txt" "")
  file(WRITE "${source}/CMakeLists.txt"
       "cmake_minimum_required(VERSION 3.25)\nproject(Probe NONE)\n"
       "include(\"${HELPERS}\")\n${listing}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${source}" -B "${source}/build"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

# expect_configures(<name> <listing> <what>): fails the test unless the project configures.
function(expect_configures name listing what)
  configure_project(${name} "${listing}" result output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed to configure:\n${output}")
  endif()
endfunction()

# expect_refused(<name> <listing> <what> <expected>...): fails the test unless the configure
# fails with an error that holds every expected text (line breaks read as spaces).
function(expect_refused name listing what)
  configure_project(${name} "${listing}" result output)
  if(result EQUAL 0)
    message(FATAL_ERROR "${what} configured without an error:\n${output}")
  endif()
  string(REGEX REPLACE "[ \n]+" " " flat "${output}")
  foreach(expected ${ARGN})
    string(FIND "${flat}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the error does not name \"${expected}\":\n${output}")
    endif()
  endforeach()
endfunction()
