# The counting allocators, as targets of their own: the operator new counter replaces the
# global operators for the whole program, so only the programs that count link it. Both the
# test suites and the benchmarks use them; whichever is configured first defines them.
include_guard(GLOBAL)

add_library(knockline_allocation_counter STATIC
  "${CMAKE_CURRENT_LIST_DIR}/AllocationCounter.cpp" "${CMAKE_CURRENT_LIST_DIR}/AllocationCounter.h")
target_include_directories(knockline_allocation_counter PUBLIC "${PROJECT_SOURCE_DIR}")
knockline_target_options(knockline_allocation_counter)

add_library(knockline_bullet_allocation_counter STATIC
  "${CMAKE_CURRENT_LIST_DIR}/BulletAllocationCounter.cpp"
  "${CMAKE_CURRENT_LIST_DIR}/BulletAllocationCounter.h")
target_link_libraries(knockline_bullet_allocation_counter PUBLIC engine_physics)
knockline_target_options(knockline_bullet_allocation_counter)
