# cmake -DHELPERS=<KnocklineTargets.cmake> -DWORK=<scratch folder> -P AddFoldersTest.cmake
# Configures a project that lists one real folder, once alone and once with a misspelt one
# beside it: the first must configure, the second must fail naming the word and the list.

include("${CMAKE_CURRENT_LIST_DIR}/ConfigureProject.cmake")

expect_configures(good "knockline_add_folders(present)\n" "a list of real folders")
expect_refused(misspelt "knockline_add_folders(present presnet)\n" "a misspelt folder"
               "knockline_add_folders: 'presnet'" "${WORK}/misspelt/CMakeLists.txt")
