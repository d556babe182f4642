# Installs Vendrel like any Linux desktop program: the executable, the sample
# sections under the data directory, the menu entry, its icon, the AppStream
# metainfo and the man page, all in the places GNUInstallDirs names.
include(GNUInstallDirs)

set(VENDREL_DESKTOP_ID "org.vendrel.Vendrel")
set(VENDREL_SAMPLES_DATADIR "${CMAKE_INSTALL_DATADIR}/vendrel/samples")

# The installed program finds its samples relative to its own folder first
# (a package installed under /usr, a DESTDIR or relocated tree), then at the
# configured prefix.
file(RELATIVE_PATH VENDREL_SAMPLES_RELATIVE "${CMAKE_INSTALL_FULL_BINDIR}"
     "${CMAKE_INSTALL_FULL_DATADIR}/vendrel/samples")
target_compile_definitions(vendrel PRIVATE
  VENDREL_DESKTOP_ID="${VENDREL_DESKTOP_ID}"
  VENDREL_SAMPLES_RELATIVE="${VENDREL_SAMPLES_RELATIVE}"
  VENDREL_SAMPLES_INSTALLED="${CMAKE_INSTALL_FULL_DATADIR}/vendrel/samples")
# Only the command line parser needs the version; kept off the rest of the library.
set_source_files_properties(${PROJECT_SOURCE_DIR}/src/app/commandline.cpp
  DIRECTORY ${PROJECT_SOURCE_DIR}/src
  PROPERTIES COMPILE_DEFINITIONS VENDREL_VERSION="${PROJECT_VERSION}")

install(TARGETS vendrel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/samples/Data ${PROJECT_SOURCE_DIR}/samples/Original
        DESTINATION ${VENDREL_SAMPLES_DATADIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VENDREL_DESKTOP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VENDREL_DESKTOP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VENDREL_DESKTOP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The copyright file goes where Debian policy puts it, under the package's
# own name (the project's DOCDIR would be capitalised).
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vendrel)

# Man pages are installed compressed, as Debian expects them.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(VENDREL_MAN_PAGE ${CMAKE_CURRENT_BINARY_DIR}/vendrel.1.gz)
add_custom_command(OUTPUT ${VENDREL_MAN_PAGE}
  COMMAND ${GZIP_PROGRAM} -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/vendrel.1 > ${VENDREL_MAN_PAGE}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/vendrel.1
  VERBATIM)
add_custom_target(vendrel_manpage ALL DEPENDS ${VENDREL_MAN_PAGE})
install(FILES ${VENDREL_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
