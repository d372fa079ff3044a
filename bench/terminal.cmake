# The terminal benchmark: the program in a pseudo-terminal under libvterm (bench/pty_bench.cpp).
if(NOT TARGET vaprix_pty_driver)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(VTERM REQUIRED IMPORTED_TARGET vterm)
  add_library(vaprix_pty_driver STATIC ${PROJECT_SOURCE_DIR}/tests/e2e/pty_driver.cpp)
  target_include_directories(vaprix_pty_driver PUBLIC ${PROJECT_SOURCE_DIR}/tests/e2e ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(vaprix_pty_driver PUBLIC PkgConfig::VTERM util)
  vaprix_warnings(vaprix_pty_driver)
endif()

add_executable(pty_bench ${CMAKE_CURRENT_LIST_DIR}/pty_bench.cpp)
target_link_libraries(pty_bench PRIVATE vaprix_pty_driver)
vaprix_warnings(pty_bench)

# The scripted session, from the main menu and back to it: menu moves, Title Input with typing,
# Steam Properties saturated and superheated with their results, Turbine Calcs with results,
# F1 help and F4 about. Each pass ends on the main menu with the bar on Title Input.
set(VAPRIX_BENCH_SETUP "Enter" CACHE STRING "Keys sent before the terminal benchmark measures")
set(VAPRIX_BENCH_SESSION
  "Down,Down,End,Up,Home,Enter,a,c,m,e,Space,p,Backspace,Enter,w,Esc,s,1,0,0,Enter,0,Esc,Space,s,6,0,0,Enter,7,0,0,Esc,Space,t,6,0,0,Enter,7,0,0,Enter,1,5,0,Enter,6,0,Esc,Space,F1,Space,F4,Space,Home"
  CACHE STRING "Keys the terminal benchmark measures")
set(VAPRIX_BENCH_REPEAT 20 CACHE STRING "Passes of the terminal benchmark's keys")
set(VAPRIX_BENCH_IDLE 10 CACHE STRING "Seconds the terminal benchmark watches the idle program")
# The same session again in a terminal that answers the keyboard-protocol query, where Esc
# needs no escape delay (the idle figure comes from the first run).
add_custom_target(bench_terminal
  COMMAND pty_bench --program $<TARGET_FILE:vaprix> --setup "${VAPRIX_BENCH_SETUP}"
          --keys "${VAPRIX_BENCH_SESSION}" --repeat ${VAPRIX_BENCH_REPEAT}
          --idle ${VAPRIX_BENCH_IDLE}
  COMMAND pty_bench --program $<TARGET_FILE:vaprix> --setup "${VAPRIX_BENCH_SETUP}"
          --keys "${VAPRIX_BENCH_SESSION}" --repeat ${VAPRIX_BENCH_REPEAT}
          --idle 1 --keyboard-protocol
  DEPENDS pty_bench vaprix
  USES_TERMINAL
  COMMENT "Terminal benchmark")
