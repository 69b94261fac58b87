# Installation under a prefix (bin/, share/) and the Debian package built from it by CPack.
# Installed, the program finds its help in ../share/cardwright/ and keeps its data in the
# user's configuration folder.
include(GNUInstallDirs)

set(CARDWRIGHT_RELEASE "2.0a")
set(CARDWRIGHT_ID "org.cardwright.Cardwright")
set(CARDWRIGHT_MAINTAINER "The Cardwright developers <cardwright@example.org>"
  CACHE STRING "Maintainer named in the Debian package and its changelog")
set(DATA_DIR ${CMAKE_SOURCE_DIR}/data)

# Directories a prefix install creates get the usual modes whatever the umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS cardwright RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# strip leaves the compilers' version notes in .comment, which the program never reads.
install(CODE "
if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/cardwright\"
    COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(FILES ${HELP_SOURCE} ${HELP_TRANSLATIONS} ${DEAL_LIST_SOURCE}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/cardwright)
install(FILES ${QM_FILES} DESTINATION ${CMAKE_INSTALL_DATADIR}/cardwright)
install(FILES ${DATA_DIR}/${CARDWRIGHT_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${DATA_DIR}/${CARDWRIGHT_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${DATA_DIR}/icons/cardwright.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${DATA_DIR}/icons/${size}x${size}/cardwright.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The manual page and the changelog go compressed without a time stamp, as Debian wants them.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(MANUAL_GZ ${CMAKE_BINARY_DIR}/cardwright.6.gz)
configure_file(${DATA_DIR}/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
set(CHANGELOG_GZ ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${MANUAL_GZ}
  COMMAND ${GZIP_PROGRAM} -9nc ${DATA_DIR}/cardwright.6 > ${MANUAL_GZ}
  DEPENDS ${DATA_DIR}/cardwright.6 VERBATIM)
add_custom_command(OUTPUT ${CHANGELOG_GZ}
  COMMAND ${GZIP_PROGRAM} -9nc ${CMAKE_BINARY_DIR}/changelog > ${CHANGELOG_GZ}
  DEPENDS ${CMAKE_BINARY_DIR}/changelog VERBATIM)
add_custom_target(cardwright_docs ALL DEPENDS ${MANUAL_GZ} ${CHANGELOG_GZ})
install(FILES ${MANUAL_GZ} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${DATA_DIR}/copyright ${CHANGELOG_GZ}
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/cardwright)

set(CPACK_PACKAGE_NAME cardwright)
set(CPACK_PACKAGE_VERSION ${CARDWRIGHT_RELEASE})
set(CPACK_PACKAGE_VENDOR "The Cardwright developers")
set(CPACK_PACKAGE_CONTACT ${CARDWRIGHT_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "thirty patience (solitaire) card games")
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Cardwright is a collection of thirty patience games for one player, among
them Klondike, FreeCell, Spider, Canfield, Golf, Forty Thieves, Eagle Wing
and St. Helena. Every move is checked against the rules of the game, moves
can be undone and redone without limit, and autoplay carries cards to the
foundations. Several players each keep their own options, statistics and
saved games.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its platform plugins at run time, so the linker never sees them. On Debian 12 the xcb
# and offscreen plugins come with libqt6gui6, which the program links against; Wayland's plugin
# is packaged apart, and so are Qt's own translations of its standard buttons and dialogs. The
# program loads no SVG or other image plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
