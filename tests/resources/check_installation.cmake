# Installs the build into PREFIX as the README tells a user to (`cmake --install --strip`), then
# checks what desktops look for: the executable (stripped of its debugging sections, and
# answering --version without a display), the desktop entry naming it, and the icon at each size
# of the hicolor theme.
cmake_minimum_required(VERSION 3.21)
set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}" --strip
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${output}")
endif()

set(executable "${PREFIX}/bin/zelto")
if(NOT EXISTS "${executable}")
  fail("no executable ${executable}")
else()
  execute_process(COMMAND "${executable}" --version RESULT_VARIABLE result OUTPUT_VARIABLE version)
  if(NOT result EQUAL 0 OR NOT version MATCHES "^zelto [0-9]")
    fail("zelto --version gave ${result}: ${version}")
  endif()
  execute_process(COMMAND "${READELF}" --section-headers --wide "${executable}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE sections)
  if(NOT result EQUAL 0 OR NOT sections MATCHES "\\.text")
    fail("readelf could not list the sections of ${executable}")
  elseif(sections MATCHES "\\.debug_")
    fail("the installed executable keeps its debugging sections")
  endif()
endif()

set(entry "${PREFIX}/share/applications/zelto.desktop")
if(NOT EXISTS "${entry}")
  fail("no desktop entry ${entry}")
else()
  file(STRINGS "${entry}" lines)
  foreach(expected
      "[Desktop Entry]" "Type=Application" "Name=Zelto" "GenericName=HTML Editor" "Icon=zelto"
      "Exec=\"${executable}\" %F" "MimeType=text/html;application/xhtml+xml;")
    if(NOT expected IN_LIST lines)
      fail("the desktop entry lacks the line ${expected}")
    endif()
  endforeach()
endif()

set(icons "${PREFIX}/share/icons/hicolor")
if(NOT EXISTS "${icons}/scalable/apps/zelto.svg")
  fail("no scalable icon")
endif()
foreach(size 16 32 48 64 128 256)
  set(png "${icons}/${size}x${size}/apps/zelto.png")
  if(NOT EXISTS "${png}")
    fail("no ${size}x${size} icon")
    continue()
  endif()
  # A PNG gives its width and height as the first two words of its IHDR chunk, at byte 16.
  file(READ "${png}" header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${header}" 0 8 widthHex)
  string(SUBSTRING "${header}" 8 8 heightHex)
  math(EXPR width "0x${widthHex}")
  math(EXPR height "0x${heightHex}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    fail("${png} is ${width}x${height}")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "The installation in ${PREFIX} is not as desktops expect:\n${failures}")
endif()
