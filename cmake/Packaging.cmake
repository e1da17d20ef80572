# Installation on Linux and the Debian package (cpack -G DEB).
#
# The application is installed as bin/quarvel-sound-librarian: the built file carries the
# product name "quarvel Sound Librarian", and a name with spaces is awkward in the desktop
# entry's Exec line, in shells and in scripts. The window still carries the product name,
# and the settings folder stays "VALTOR quarvel Sound Librarian".
include(GNUInstallDirs)

set(QRVL_PACKAGE_NAME quarvel-sound-librarian)
set(QRVL_PACKAGE_MAINTAINER
    "quarvel Sound Librarian maintainers <maintainers@users.noreply.c-seed-2be98a2c.example>"
    CACHE STRING "Maintainer named in the Debian package and its changelog")
set(QRVL_DEBIAN_REVISION 1)
set(QRVL_DEBIAN_VERSION ${PROJECT_VERSION}-${QRVL_DEBIAN_REVISION})
set(QRVL_PACKAGE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/${QRVL_PACKAGE_NAME})

set(QRVL_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(QRVL_PACKAGING_BINARY_DIR ${CMAKE_CURRENT_BINARY_DIR}/packaging)

# Manual pages and the Debian changelog go in compressed with gzip -9n, as Debian's policy
# asks: the best compression and no name or time stamp, so the result is reproducible.
configure_file(${QRVL_PACKAGING_DIR}/debian/changelog.in
               ${QRVL_PACKAGING_BINARY_DIR}/changelog.Debian.in @ONLY)
set(QRVL_COMPRESSED_FILES)
function(qrvl_gzip_for_install source name)
  set(plain ${QRVL_PACKAGING_BINARY_DIR}/gz/${name})
  add_custom_command(OUTPUT ${plain}.gz
                     COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
                     COMMAND gzip -9nf ${plain}
                     DEPENDS ${source}
                     VERBATIM)
  set(QRVL_COMPRESSED_FILES ${QRVL_COMPRESSED_FILES} ${plain}.gz PARENT_SCOPE)
endfunction()

# The manual pages' headers name the version of the file VERSION.
foreach(page qrvl quarvel-sound-librarian)
  configure_file(${QRVL_PACKAGING_DIR}/man/${page}.1 ${QRVL_PACKAGING_BINARY_DIR}/man/${page}.1 @ONLY)
endforeach()

qrvl_gzip_for_install(${QRVL_PACKAGING_BINARY_DIR}/changelog.Debian.in changelog.Debian)
qrvl_gzip_for_install(${QRVL_PACKAGING_BINARY_DIR}/man/qrvl.1 qrvl.1)
if(QRVL_BUILD_GUI)
  qrvl_gzip_for_install(${QRVL_PACKAGING_BINARY_DIR}/man/quarvel-sound-librarian.1 quarvel-sound-librarian.1)
endif()
add_custom_target(qrvl_packaging_files ALL DEPENDS ${QRVL_COMPRESSED_FILES})

set(QRVL_GZ_DIR ${QRVL_PACKAGING_BINARY_DIR}/gz)
install(FILES ${QRVL_GZ_DIR}/qrvl.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${QRVL_PACKAGING_DIR}/debian/copyright ${QRVL_GZ_DIR}/changelog.Debian.gz
        DESTINATION ${QRVL_PACKAGE_DOCDIR})

if(QRVL_BUILD_GUI)
  install(PROGRAMS $<TARGET_FILE:quarvel_sound_librarian>
          DESTINATION ${CMAKE_INSTALL_BINDIR}
          RENAME ${QRVL_PACKAGE_NAME})
  # install(TARGETS) cannot rename, so the stripping that it would do is done here.
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\"
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${QRVL_PACKAGE_NAME}\")
    endif()")
  install(FILES ${QRVL_GZ_DIR}/quarvel-sound-librarian.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${QRVL_PACKAGING_DIR}/${QRVL_PACKAGE_NAME}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${QRVL_PACKAGING_DIR}/${QRVL_PACKAGE_NAME}.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  install(DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/hicolor
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
          FILES_MATCHING PATTERN "${QRVL_PACKAGE_NAME}.png")
endif()

# The Debian package. Run-time dependencies come from dpkg-shlibdeps, plus the X11 libraries
# that JUCE opens with dlopen and that dpkg-shlibdeps therefore cannot see. Desktop menus,
# icon caches and the MIME database are refreshed by the triggers of the packages that own
# them, so the package needs no maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${QRVL_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "VALTOR")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${QRVL_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "librarian for the quarvel analog synthesizer")
# Written as the lines of the package's long description; an empty line starts a paragraph.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "quarvel Sound Librarian backs up, organises and edits the programs and the"
  "microtunings of the quarvel, a monophonic analog synthesizer, over MIDI"
  "system-exclusive messages. It keeps a library of 100 programs, 6 user scales"
  "and 6 user octaves in one file, imports Scala scales and keyboard maps, and"
  "comes with a factory preset library."
  ""
  "The command-line tool qrvl converts between the librarian's files and .syx"
  "files and exchanges libraries, programs and tunings with the synthesizer"
  "without a window. Both programs can talk to a built-in virtual quarvel, so"
  "they can be tried without the synthesizer.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QRVL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QRVL_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(QRVL_BUILD_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libx11-6, libxext6, libxcursor1, libxinerama1, libxrandr2, libxrender1")
  # Fonts: Liberation Sans is drawn where the program names Arial (DejaVu Sans else), and
  # Japanese needs an installed family that covers it (the framework does not fall back).
  # zenity gives the desktop's own file chooser.
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
      "fonts-liberation2 | fonts-liberation, fonts-dejavu-core, fonts-ipafont-gothic | fonts-noto-cjk | fonts-vlgothic, zenity | kdialog")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

if(QRVL_BUILD_TESTS AND QRVL_BUILD_GUI)
  add_test(NAME packaging.install_and_deb
           COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging/check-package.sh
                   ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_COMMAND} ${CMAKE_CPACK_COMMAND})
  set_tests_properties(packaging.install_and_deb PROPERTIES LABELS packaging TIMEOUT 300)
endif()
