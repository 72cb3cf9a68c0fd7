# The #include "..." lines of src/ point down only, and no files include each other in a circle.
#
# One rule per folder: the folders a file in it may include. The layers, lowest first:
# system/ (services over the operating system) and widgets/ (the widget kit) stand apart; editor/
# (the edit engine) uses the system's file names and codecs; then workspace/ < documents/ <
# recovery/ and check/ (each over the pages, never each other) < tags/ < wizards/ < app/. tags/
# reach the pages but not recovery or the check; wizards/ never reach into the table of pages, so
# they do not include documents/ or the edit engine. preview/ (the live preview) stands over the
# pages, below app/. resources/ stands alone; main.cpp is on top.
# A file and its header count as one unit (edit_control.h with edit_control.cpp), so a circle of
# units is two classes that call each other, whatever file the include sits in.
# Only editor/ talks to Scintilla: a <Qsci/...> include or an SCI_ message anywhere else fails.
#
# Run as: cmake -DSOURCE_DIR=<checkout> -P tests/check_layering.cmake
cmake_minimum_required(VERSION 3.21)
set(rules
  "system|system"
  "widgets|widgets"
  "editor|system,editor"
  "workspace|system,workspace"
  "documents|system,widgets,editor,workspace,documents"
  "recovery|system,widgets,editor,workspace,documents,recovery"
  "check|system,widgets,editor,workspace,documents,check"
  "tags|system,editor,workspace,documents,tags"
  "wizards|system,widgets,workspace,tags,wizards"
  "preview|system,editor,workspace,documents,preview"
  "app|system,widgets,editor,workspace,documents,recovery,check,tags,wizards,preview,app"
  "resources|resources"
)
set(scintilla_folder "editor")
get_filename_component(src "${SOURCE_DIR}/src" ABSOLUTE)  # a relative folder would glob nothing
set(failures "")
set(units "")

# The unit of a path under src/: the path without its extension, as a variable-safe id.
function(unit_of path out)
  string(REGEX REPLACE "\\.(h|cpp)$" "" unit "${path}")
  set(${out} "${unit}" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE "${src}" "${src}/*.h" "${src}/*.cpp")
list(SORT files)
set(folders "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  string(REPLACE "," ";" parts "${parts}")
  list(GET parts 0 folder)
  list(REMOVE_AT parts 0)
  set(allowed_${folder} "${parts}")
  list(APPEND folders "${folder}")
endforeach()

foreach(file IN LISTS files)
  unit_of("${file}" unit)
  list(APPEND units "${unit}")
  string(REGEX MATCH "^[^/]+/" top "${file}")
  string(REGEX REPLACE "/$" "" top "${top}")
  if(top STREQUAL "")
    set(allowed "")  # main.cpp: any folder
  elseif(NOT top IN_LIST folders)
    string(APPEND failures "\n  src/${file}: a folder with no layering rule")
    continue()
  else()
    set(allowed "${allowed_${top}}")
  endif()
  if(NOT top STREQUAL scintilla_folder)
    file(STRINGS "${src}/${file}" scintilla_lines REGEX "#[ \t]*include[ \t]*<Qsci/|SCI_[A-Z]")
    foreach(line IN LISTS scintilla_lines)
      string(STRIP "${line}" line)
      string(APPEND failures "\n  src/${file}: ${line} (only ${scintilla_folder}/ talks to Scintilla)")
    endforeach()
  endif()
  file(STRINGS "${src}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*" "\\1" target "${line}")
    string(REGEX MATCH "^[^/]+/" target_top "${target}")
    string(REGEX REPLACE "/$" "" target_top "${target_top}")
    if(NOT top STREQUAL "" AND NOT target_top IN_LIST allowed)
      string(APPEND failures "\n  src/${file}: ${line} (${top}/ may include: ${allowed})")
    endif()
    if(EXISTS "${src}/${target}")
      unit_of("${target}" target_unit)
      if(NOT target_unit STREQUAL unit)
        list(APPEND deps_${unit} "${target_unit}")
      endif()
    endif()
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "an include points the wrong way:${failures}")
endif()

# Circles: take away, again and again, the units that include no unit still left, then the units
# that no unit still left includes. What stays lies on a circle.
list(REMOVE_DUPLICATES units)
set(left "${units}")
foreach(direction IN ITEMS down up)
  set(changed TRUE)
  while(changed)
    set(changed FALSE)
    set(next "")
    foreach(unit IN LISTS left)
      set(keep FALSE)
      foreach(other IN LISTS left)
        if(direction STREQUAL "down")
          set(a "${unit}")
          set(b "${other}")
        else()
          set(a "${other}")
          set(b "${unit}")
        endif()
        if(b IN_LIST deps_${a})
          set(keep TRUE)
          break()
        endif()
      endforeach()
      if(keep)
        list(APPEND next "${unit}")
      else()
        set(changed TRUE)
      endif()
    endforeach()
    set(left "${next}")
  endwhile()
endforeach()
if(left)
  set(circle "")
  foreach(unit IN LISTS left)
    set(into "")
    foreach(dep IN LISTS deps_${unit})
      if(dep IN_LIST left)
        list(APPEND into "${dep}")
      endif()
    endforeach()
    list(REMOVE_DUPLICATES into)
    string(REPLACE ";" ", " into "${into}")
    string(APPEND circle "\n  ${unit} includes ${into}")
  endforeach()
  message(FATAL_ERROR "files include each other in a circle:${circle}")
endif()
