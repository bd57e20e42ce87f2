# cmake -DHELPERS=<KnocklineTargets.cmake> -DWORK=<scratch folder> -DCOMPILER=<c++>
#       -DGENERATOR=<generator> -P RefuseSdlTest.cmake
# Builds a project of two libraries: "speaks", which links SDL2::SDL2, and "plain", which links
# only "speaks". With an SDL-free header between them it must build; with a header that
# includes SDL (by either of its paths) plain's compile must stop naming the rule, while
# speaks, which may include SDL, still compiles.

set(source "${WORK}/refuse_sdl")
file(REMOVE_RECURSE "${source}")
file(WRITE "${source}/CMakeLists.txt"
     "cmake_minimum_required(VERSION 3.25)\nproject(Probe CXX)\ninclude(\"${HELPERS}\")\n"
     "knockline_add_folders(speaks plain)\nknockline_refuse_sdl()\n")
file(WRITE "${source}/speaks/CMakeLists.txt"
     "find_package(SDL2 REQUIRED)\nknockline_library(speaks DEPS SDL2::SDL2)\n")
file(WRITE "${source}/speaks/Speaks.cpp"
     "#include \"speaks/Speaks.h\"\n#include <SDL2/SDL.h>\nint Speak() { return SDL_MAJOR_VERSION; }\n")
file(WRITE "${source}/plain/CMakeLists.txt" "knockline_library(plain DEPS speaks)\n")
file(WRITE "${source}/plain/Plain.cpp" "#include \"speaks/Speaks.h\"\nint Plain() { return Speak(); }\n")

# Writes speaks' header with `include` above its declaration and builds `target`; sets `result`
# and `output`.
function(build_with include target)
  file(WRITE "${source}/speaks/Speaks.h" "#pragma once\n${include}\nint Speak();\n")
  execute_process(COMMAND "${CMAKE_COMMAND}" --build "${source}/build" --target ${target}
                  RESULT_VARIABLE built OUTPUT_VARIABLE log ERROR_VARIABLE log)
  set(result "${built}" PARENT_SCOPE)
  set(output "${log}" PARENT_SCOPE)
endfunction()

file(WRITE "${source}/speaks/Speaks.h" "#pragma once\nint Speak();\n")
execute_process(COMMAND "${CMAKE_COMMAND}" -S "${source}" -B "${source}/build" -G "${GENERATOR}"
                        "-DCMAKE_CXX_COMPILER=${COMPILER}"
                RESULT_VARIABLE configured OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT configured EQUAL 0)
  message(FATAL_ERROR "the probe failed to configure:\n${output}")
endif()

build_with("" all)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "an SDL-free header failed to build:\n${output}")
endif()
foreach(include "#include <SDL2/SDL.h>" "#include <SDL_events.h>")
  build_with("${include}" speaks)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "speaks, which links SDL, failed to build with \"${include}\":\n${output}")
  endif()
  build_with("${include}" plain)
  if(result EQUAL 0)
    message(FATAL_ERROR "plain built through a header with \"${include}\":\n${output}")
  endif()
  string(REGEX REPLACE "[ \n]+" " " flat "${output}")
  foreach(expected "Plain.cpp" "SDL's headers are for the targets that link SDL2::SDL2")
    string(FIND "${flat}" "${expected}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "with \"${include}\" the build's error does not name \"${expected}\":\n"
                          "${output}")
    endif()
  endforeach()
endforeach()
