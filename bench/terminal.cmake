# The terminal benchmark: the program in a pseudo-terminal under libvterm (bench/pty_bench.cpp).
if(NOT TARGET vaprix_pty_driver)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(VTERM REQUIRED IMPORTED_TARGET vterm)
  add_library(vaprix_pty_driver STATIC ${PROJECT_SOURCE_DIR}/tests/e2e/pty_driver.cpp)
  target_include_directories(vaprix_pty_driver PUBLIC ${PROJECT_SOURCE_DIR}/tests/e2e)
  target_link_libraries(vaprix_pty_driver PUBLIC PkgConfig::VTERM util)
  vaprix_warnings(vaprix_pty_driver)
endif()

add_executable(pty_bench ${CMAKE_CURRENT_LIST_DIR}/pty_bench.cpp)
target_link_libraries(pty_bench PRIVATE vaprix_pty_driver)
vaprix_warnings(pty_bench)

# Key script for the main menu: leave the title screen, then move the bar down and up.
set(VAPRIX_BENCH_SETUP "Enter" CACHE STRING "Keys sent before the terminal benchmark measures")
set(VAPRIX_BENCH_KEYS "Down,Up" CACHE STRING "Keys the terminal benchmark measures")
add_custom_target(bench_terminal
  COMMAND pty_bench --program $<TARGET_FILE:vaprix> --setup "${VAPRIX_BENCH_SETUP}"
          --keys "${VAPRIX_BENCH_KEYS}" --repeat 100 --idle 3
  DEPENDS pty_bench vaprix
  USES_TERMINAL
  COMMENT "Terminal benchmark")
