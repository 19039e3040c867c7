# What `cmake --install` puts on a Linux desktop, and the Debian package made of it
# (`cpack -G DEB` in the build folder). The tables and texts are inside the program, so
# the programs, the menu entry, the icons, the store listing and the manual pages are all.

include(GNUInstallDirs)

set(STRATOVEX_APP_ID "org.example.stratovex" CACHE STRING "Reverse-domain id of the store listing")
set(STRATOVEX_HOMEPAGE "https://example.org/stratovex" CACHE STRING "The game's home page")
set(STRATOVEX_SCREENSHOT_URL "${STRATOVEX_HOMEPAGE}/screenshots" CACHE STRING
    "Where the store listing's screenshots (main.png, upgrade.png, planets.png) are published")
set(STRATOVEX_MAINTAINER "The Stratovex team <stratovex@example.org>" CACHE STRING
    "Maintainer named in the Debian package")

set(packaging ${CMAKE_SOURCE_DIR}/packaging)
set(staged ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS stratovex stratovex-save RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${packaging}/stratovex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

configure_file(${packaging}/stratovex.metainfo.xml.in ${staged}/${STRATOVEX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${staged}/${STRATOVEX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon as drawn, and rendered at the sizes menus and docks ask for.
install(FILES ${packaging}/stratovex.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(staged_files "")
foreach(size 16 22 24 32 48 64 128 256 512)
  set(png ${staged}/icons/${size}x${size}/stratovex.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${packaging}/stratovex.svg
    DEPENDS ${packaging}/stratovex.svg
    VERBATIM)
  list(APPEND staged_files ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# Manual pages, compressed as Debian ships them.
foreach(page stratovex.6 stratovex-save.1)
  configure_file(${packaging}/${page}.in ${staged}/${page} @ONLY)
  string(REGEX MATCH "[0-9]$" section ${page})
  add_custom_command(OUTPUT ${staged}/${page}.gz
    COMMAND gzip -9 --no-name --force --keep ${staged}/${page}
    DEPENDS ${staged}/${page}
    VERBATIM)
  list(APPEND staged_files ${staged}/${page}.gz)
  install(FILES ${staged}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()
add_custom_target(stratovex_install_files ALL DEPENDS ${staged_files})

set(CPACK_PACKAGE_NAME stratovex)
set(CPACK_PACKAGE_VENDOR "The Stratovex team")
set(CPACK_PACKAGE_CONTACT "${STRATOVEX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle mining game: drill through five planets")
set(CPACK_PACKAGE_HOMEPAGE_URL "${STRATOVEX_HOMEPAGE}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY stratovex)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The library dependencies come from dpkg-shlibdeps; the fonts are found at run time.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-nanum")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "A drilling ship works its way down through five planets while a factory fills\n"
  "the cargo depot with minerals. Sell the cargo, buy upgrades, open research labs,\n"
  "follow the quest chain and deal with rain, breakdowns, treasure cubes, a UFO and\n"
  "a hero. In English and Korean.")
include(CPack)
