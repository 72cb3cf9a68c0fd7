# Read by cpack (CPACK_PROJECT_CONFIG_FILE) before it makes the Debian package: the package's
# Depends are what dpkg-shlibdeps finds for the program; the libraries only the live preview's
# module needs (Qt WebEngine) are Recommends, as the module is loaded when the panel first opens
# and the editor goes on without it, its panel saying which package to install.
# cpack reads this file under the policies of no project: IN_LIST needs its own.
cmake_policy(SET CMP0057 NEW)
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

# The packages `elf` needs, as a list of "name (>= version)" entries.
function(zelto_shlibdeps elf out)
  set(dir ${CPACK_ZELTO_BUILD_DIR}/package/shlibdeps)
  file(WRITE ${dir}/debian/control "Source: zelto\n\nPackage: zelto\nArchitecture: any\n")
  execute_process(COMMAND dpkg-shlibdeps -O ${elf} WORKING_DIRECTORY ${dir}
                  OUTPUT_VARIABLE said ERROR_VARIABLE complaint RESULT_VARIABLE failed)
  if(failed OR NOT said MATCHES "shlibs:Depends=([^\n]*)")
    message(FATAL_ERROR "dpkg-shlibdeps ${elf}: ${complaint}")
  endif()
  string(REPLACE ", " ";" entries "${CMAKE_MATCH_1}")
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

zelto_shlibdeps(${CPACK_ZELTO_PROGRAM} program)
list(JOIN program ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
if(EXISTS ${CPACK_ZELTO_PREVIEW_MODULE})
  zelto_shlibdeps(${CPACK_ZELTO_PREVIEW_MODULE} module)
  set(names "")
  foreach(entry IN LISTS program)
    string(REGEX MATCH "^[^ ]+" name "${entry}")
    list(APPEND names ${name})
  endforeach()
  foreach(entry IN LISTS module)
    string(REGEX MATCH "^[^ ]+" name "${entry}")
    if(NOT name IN_LIST names)
      string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", ${entry}")
    endif()
  endforeach()
endif()
