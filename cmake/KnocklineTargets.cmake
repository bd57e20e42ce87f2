# Shared target helpers: every folder of the layout is one library target with the
# same warnings and sanitizer settings.

function(knockline_target_options target)
  set_property(GLOBAL APPEND PROPERTY KNOCKLINE_TARGETS ${target})  # for knockline_refuse_sdl
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wno-missing-field-initializers)
  if(KNOCKLINE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC's flow warnings misfire inside the standard library (std::regex, std::string) once
  # the sanitizers instrument optimised code; they stay on in unsanitised builds.
  if((KNOCKLINE_SANITIZE OR KNOCKLINE_TSAN) AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
  endif()
  # GCC 12 at -O3 reports a bogus overlapping memcpy inside "text" + std::string.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

if(KNOCKLINE_SANITIZE AND KNOCKLINE_TSAN)
  message(FATAL_ERROR "KNOCKLINE_SANITIZE and KNOCKLINE_TSAN cannot be combined: "
                      "ThreadSanitizer does not run alongside AddressSanitizer; use one build each")
endif()
if(KNOCKLINE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(KNOCKLINE_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Adds each listed folder. A folder that is not there (or has no CMakeLists.txt) fails the
# configure, so a misspelt name cannot leave a whole library out without a word.
function(knockline_add_folders)
  foreach(folder ${ARGN})
    if(NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt")
      message(FATAL_ERROR "knockline_add_folders: '${folder}' (listed in "
                          "${CMAKE_CURRENT_LIST_FILE}) is not a folder with a CMakeLists.txt; "
                          "fix the name or create the folder before listing it")
    endif()
    add_subdirectory(${folder})
  endforeach()
endfunction()

# knockline_library(<name> [DEPS <targets...>]): a static library of the folder's sources.
# Includes are rooted at the repository, so headers are included as "engine/core/Scene.h".
# Its own libraries among the DEPS are noted for knockline_refuse_cycles.
function(knockline_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY KNOCKLINE_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY KNOCKLINE_DEPS_${name} ${ARG_DEPS})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE ${headers})
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  if(sources)
    knockline_target_options(${name})
  endif()
endfunction()

# knockline_test(<name> SOURCES <files...> DEPS <targets...> [LABEL <label>] [TIMEOUT <s>]): a
# GoogleTest program whose cases are registered with ctest one by one, each allowed 120 seconds
# unless TIMEOUT says otherwise (the long runs of a label). A label puts the program's cases
# under `ctest -L <label>` and the program into the target knockline_<label>_tests, so a build
# can make only the programs a label runs (the ThreadSanitizer build makes the "threads" ones).
# One label only: gtest_discover_tests cannot pass a list of labels through to its cases.
#
# In a WebAssembly build the program runs under node on the machine's own files and is made only
# by the target knockline_node_tests; left out are the "threads" ones (no threads there) and
# those counting allocations (the counter names its callers with execinfo's backtraces).
function(knockline_test name)
  cmake_parse_arguments(ARG "" "LABEL;TIMEOUT" "SOURCES;DEPS" ${ARGN})
  if(EMSCRIPTEN AND (ARG_LABEL STREQUAL "threads" OR "knockline_allocation_counter" IN_LIST ARG_DEPS))
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  if(EMSCRIPTEN)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
    target_link_options(${name} PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)
    add_dependencies(knockline_node_tests ${name})
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} knockline_test_support GTest::gmock GTest::gtest_main)
  knockline_target_options(${name})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  set(properties TIMEOUT ${ARG_TIMEOUT})
  if(ARG_LABEL)
    list(APPEND properties LABELS ${ARG_LABEL})
    if(NOT TARGET knockline_${ARG_LABEL}_tests)
      add_custom_target(knockline_${ARG_LABEL}_tests)
    endif()
    add_dependencies(knockline_${ARG_LABEL}_tests ${name})
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# Fails the configure when the libraries made with knockline_library depend on each other in a
# cycle, naming it: static libraries in a cycle link as one group without a word, and the
# layers stop meaning anything. Call it once every folder has been added.
function(knockline_refuse_cycles)
  get_property(libraries GLOBAL PROPERTY KNOCKLINE_LIBRARIES)
  # Depth first from each library; "path" is the chain being walked, "done" those cleared.
  set(done "")
  foreach(start ${libraries})
    if(NOT start IN_LIST done)
      set(stack "${start}")
      set(path "")
      while(stack)
        list(POP_BACK stack node)
        if(node MATCHES "^<(.*)>$")  # leaving a node: all it reaches is clear
          list(POP_BACK path)
          list(APPEND done "${CMAKE_MATCH_1}")
          continue()
        endif()
        if(node IN_LIST done)
          continue()
        endif()
        if(node IN_LIST path)
          list(FIND path "${node}" at)
          list(SUBLIST path ${at} -1 cycle)
          list(APPEND cycle "${node}")
          list(JOIN cycle " -> " shown)
          message(FATAL_ERROR "knockline_refuse_cycles: the libraries depend on each other in a "
                              "cycle: ${shown}. Move what both need down a layer, or give the "
                              "lower one a small interface that the upper one implements.")
        endif()
        list(APPEND path "${node}")
        list(APPEND stack "<${node}>")
        get_property(deps GLOBAL PROPERTY KNOCKLINE_DEPS_${node})
        foreach(dep ${deps})
          if(dep IN_LIST libraries)
            list(APPEND stack "${dep}")
          endif()
        endforeach()
      endwhile()
    endif()
  endforeach()
endfunction()

# Keeps SDL's headers to the targets that link SDL2::SDL2 themselves: the window, the SDL sound
# and rumble backends, and the tests that speak SDL. Every other target made with these helpers
# finds each SDL header first in a folder of stand-ins that stop its compile naming this rule,
# so no engine header can carry SDL into the game or the app. Call it once every target has been
# made. A build without SDL (WebAssembly: emscripten's SDL port is never used) has nothing to
# refuse.
function(knockline_refuse_sdl)
  if(EMSCRIPTEN)
    return()
  endif()
  find_package(SDL2 QUIET)
  if(NOT TARGET SDL2::SDL2)
    return()
  endif()
  get_target_property(sdl_folders SDL2::SDL2 INTERFACE_INCLUDE_DIRECTORIES)
  set(headers "")
  foreach(folder ${sdl_folders})
    if(EXISTS "${folder}/SDL.h")
      file(GLOB headers RELATIVE "${folder}" "${folder}/*.h")
      break()
    endif()
  endforeach()
  if(NOT headers)
    message(FATAL_ERROR "knockline_refuse_sdl: none of SDL2::SDL2's include folders "
                        "(${sdl_folders}) holds SDL.h")
  endif()
  # Found as <SDL2/X.h> through the system's include folder, or as <X.h> through SDL's own.
  set(refused "${CMAKE_BINARY_DIR}/sdl-refused")
  set(stop "#error \"SDL's headers are for the targets that link SDL2::SDL2 (engine/window and \
the SDL sound and rumble backends); include their SDL-free headers instead\"\n")
  foreach(header ${headers})
    file(CONFIGURE OUTPUT "${refused}/${header}" CONTENT "${stop}")
    file(CONFIGURE OUTPUT "${refused}/SDL2/${header}" CONTENT "${stop}")
  endforeach()
  get_property(targets GLOBAL PROPERTY KNOCKLINE_TARGETS)
  foreach(target ${targets})
    get_target_property(links ${target} LINK_LIBRARIES)
    if(NOT "SDL2::SDL2" IN_LIST links)
      target_include_directories(${target} BEFORE PRIVATE "${refused}")
    endif()
  endforeach()
endfunction()
