# The Debian package, made by `cpack -G DEB` in the build folder (scripts/package builds for it in
# release mode and runs it): zelto_<version>_<arch>.deb with what `cmake --install` puts in /usr,
# the program stripped, and its dependencies found by dpkg-shlibdeps from the libraries it links
# (the browser engine's, which only the live preview's module links, recommended).
# The version, the maintainer and the home page come from the settings at the top of
# CMakeLists.txt.
include(GNUInstallDirs)

# The date of the release as the Debian changelog writes it ("Sun, 03 Jan 2027 00:00:00 +0000"):
# the days since 1970 of ZELTO_RELEASE_DATE, given to string(TIMESTAMP) as SOURCE_DATE_EPOCH.
function(zelto_changelog_date isoDate out)
  string(REGEX MATCH "^([0-9]+)-0?([0-9]+)-0?([0-9]+)$" matched "${isoDate}")
  if(NOT matched)
    message(FATAL_ERROR "ZELTO_RELEASE_DATE is not YYYY-MM-DD: ${isoDate}")
  endif()
  set(y ${CMAKE_MATCH_1})
  set(m ${CMAKE_MATCH_2})
  set(d ${CMAKE_MATCH_3})
  # Days from the civil calendar, counting years from March so that a leap day ends the year.
  math(EXPR y "${y} - (14 - ${m}) / 12")
  math(EXPR era "${y} / 400")
  math(EXPR yearOfEra "${y} - ${era} * 400")
  math(EXPR dayOfYear "(153 * ((${m} + 9) % 12) + 2) / 5 + ${d} - 1")
  math(EXPR dayOfEra "${yearOfEra} * 365 + ${yearOfEra} / 4 - ${yearOfEra} / 100 + ${dayOfYear}")
  math(EXPR epoch "(${era} * 146097 + ${dayOfEra} - 719468) * 86400")
  set(saved "$ENV{SOURCE_DATE_EPOCH}")
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
  string(TIMESTAMP date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  set(ENV{SOURCE_DATE_EPOCH} "${saved}")
  set(${out} "${date}" PARENT_SCOPE)
endfunction()

# The package's copyright file and the changelog Debian asks of every package, in the package's
# documentation folder (share/doc/zelto, whatever the project's name).
set(ZELTO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/zelto)
zelto_changelog_date(${ZELTO_RELEASE_DATE} ZELTO_CHANGELOG_DATE)
configure_file(src/resources/package/changelog.in package/changelog @ONLY)
find_program(GZIP gzip REQUIRED)
add_custom_command(OUTPUT package/changelog.gz
                   COMMAND ${GZIP} -9nkf package/changelog
                   DEPENDS ${CMAKE_BINARY_DIR}/package/changelog
                   COMMENT "Compressing the package's changelog")
add_custom_target(zelto_package_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/package/changelog.gz)
install(FILES src/resources/package/copyright ${CMAKE_BINARY_DIR}/package/changelog.gz
        DESTINATION ${ZELTO_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelto)
set(CPACK_PACKAGE_VERSION ${ZELTO_PACKAGE_VERSION})
set(CPACK_PACKAGE_VENDOR Pelmu)
set(CPACK_PACKAGE_CONTACT ${ZELTO_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the HTML source of web pages")
# The lines of the long description as the control file shows them (CPack indents each).
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Zelto is a desktop editor for people who write the HTML of their web pages"
  "by hand. Quick-tag pop-up menus (a right click in the page), a format toolbar"
  "and wizards write the tags: the page structure, tables, forms, lists, frames,"
  "links, images, video, fonts and server-side includes. A wizard opened on an"
  "element already in the page edits it, changing only what was changed."
  ""
  "A command paints every tag in colour; the page check lists what a browser"
  "hides, such as elements left open and files that are missing; the page is"
  "previewed in the desktop's web browser. Pages are kept byte for byte, and"
  "unsaved pages are offered back after a crash. The program speaks Italian.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZELTO_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The toolkit's own dialogs (the file chooser, the colour chooser) speak Italian with these.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# Depends and the rest of Recommends come from dpkg-shlibdeps, run by cmake/debian_depends.cmake
# on the program and the live preview's module apart.
set(CPACK_ZELTO_BUILD_DIR ${CMAKE_BINARY_DIR})
set(CPACK_ZELTO_PROGRAM ${CMAKE_BINARY_DIR}/zelto)
set(CPACK_ZELTO_PREVIEW_MODULE ${CMAKE_BINARY_DIR}/zelto_live_preview.so)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/debian_depends.cmake)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
# CPack installs into /usr through DESTDIR, so the desktop entry's Exec line, written when the
# install runs, names /usr/bin/zelto and not the folder the package is put together in.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
