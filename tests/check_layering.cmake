# Layers point down only: app/ over wizards/, tags/, documents/ and workspace/, all of them over
# platform/. Fails, naming the file, when a lower folder includes a header of a higher one.
set(rules
  "documents|app/"
  "tags|app/"
  "wizards|app/"
  "workspace|app/"
  "tags|wizards/"
  "documents|wizards/"
  "documents|tags/"
  "platform|app/;documents/;tags/;wizards/;workspace/"
)
set(failures "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(REMOVE_AT parts 0)
  file(GLOB_RECURSE files "${SOURCE_DIR}/src/${folder}/*.h" "${SOURCE_DIR}/src/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" includes REGEX "^#include \"")
    foreach(line IN LISTS includes)
      foreach(forbidden IN LISTS parts)
        if(line MATCHES "^#include \"${forbidden}")
          string(APPEND failures "\n  ${file}: ${line}")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "a lower layer includes a higher one:${failures}")
endif()
