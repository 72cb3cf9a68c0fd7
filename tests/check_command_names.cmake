# Only the command tables spell the name of a menu entry or toolbar button ("mnuOpz(12)",
# "Toolbar1.Nuovo"): everything else reaches a command through its row, so a mistyped name
# cannot compile into a look-up that finds nothing.
#
# Run as: cmake -DSOURCE_DIR=<checkout> -P tests/check_command_names.cmake
cmake_minimum_required(VERSION 3.21)
# The tables: the menus and toolbars, and the recent-files entries that their menu keeps.
set(tables "app/command_tables.cpp" "app/recent_files_menu.cpp")
get_filename_component(src "${SOURCE_DIR}/src" ABSOLUTE)  # a relative folder would glob nothing
set(failures "")
file(GLOB_RECURSE files RELATIVE "${src}" "${src}/*.h" "${src}/*.cpp")
if(NOT files)
  message(FATAL_ERROR "no sources under ${src}")
endif()
list(SORT files)
foreach(file IN LISTS files)
  if(file IN_LIST tables)
    continue()
  endif()
  file(STRINGS "${src}/${file}" lines REGEX "\"(mnu[A-Za-z]+|Toolbar[0-9]|tlbforms)[(.]")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND failures "\n  src/${file}: ${line}")
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "a command's name outside the command tables:${failures}")
endif()
