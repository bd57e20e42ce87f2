# cmake -DHELPERS=<KnocklineTargets.cmake> -DWORK=<scratch folder> -P RefuseCyclesTest.cmake
# Configures a project of three header-only libraries, once layered (game_c on game_b on
# game_a) and once with game_a standing on game_c as well: the first must configure, the second
# must fail naming the cycle.

include("${CMAKE_CURRENT_LIST_DIR}/ConfigureProject.cmake")

function(libraries a_deps out_var)
  string(CONCAT listing "knockline_library(game_a DEPS ${a_deps})\n"
                        "knockline_library(game_b DEPS game_a)\n"
                        "knockline_library(game_c DEPS game_b)\n" "knockline_refuse_cycles()\n")
  set(${out_var} "${listing}" PARENT_SCOPE)
endfunction()

libraries("" layered)
expect_configures(layered "${layered}" "layered libraries")
libraries("game_c" cycle)
expect_refused(cycle "${cycle}" "a cycle of libraries" "game_a -> game_c -> game_b -> game_a")
