# cmake -DHELPERS=<KnocklineTargets.cmake> -DWORK=<scratch folder> -P RefuseCyclesTest.cmake
# Configures a project of three header-only libraries, once layered (game_c on game_b on
# game_a) and once with game_a standing on game_c as well: the first must configure, the second
# must fail naming the cycle.

function(configure_libraries name a_deps result_var output_var)
  set(source "${WORK}/${name}")
  file(REMOVE_RECURSE "${source}")
  file(MAKE_DIRECTORY "${source}")
  file(WRITE "${source}/CMakeLists.txt"
       "cmake_minimum_required(VERSION 3.25)\nproject(Layers NONE)\n"
       "include(\"${HELPERS}\")\n"
       "knockline_library(game_a DEPS ${a_deps})\n"
       "knockline_library(game_b DEPS game_a)\n"
       "knockline_library(game_c DEPS game_b)\n"
       "knockline_refuse_cycles()\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${source}" -B "${source}/build"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${result_var} "${result}" PARENT_SCOPE)
  set(${output_var} "${output}" PARENT_SCOPE)
endfunction()

configure_libraries(layered "" result output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "layered libraries failed to configure:\n${output}")
endif()

configure_libraries(cycle "game_c" result output)
if(result EQUAL 0)
  message(FATAL_ERROR "a cycle of libraries configured without an error:\n${output}")
endif()
string(REGEX REPLACE "[ \n]+" " " flat "${output}")
string(FIND "${flat}" "game_a -> game_c -> game_b -> game_a" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the error does not name the cycle game_a -> game_c -> game_b -> game_a:\n${output}")
endif()
