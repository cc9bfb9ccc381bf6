# Install layout and the Debian package.
include(GNUInstallDirs)

install(TARGETS plimbo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/plimbo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# What software centres show: summary and description, in every language the program speaks.
install(FILES ${PROJECT_SOURCE_DIR}/resources/invalid.orvanex.plimbo.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/resources/plimbo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/plimbo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The PNG icons the program is built with (src/app), in the theme folders of their sizes.
get_property(PLIMBO_ICON_PNGS GLOBAL PROPERTY PLIMBO_ICON_PNGS)
foreach(png ${PLIMBO_ICON_PNGS})
  get_filename_component(folder ${png} DIRECTORY)
  get_filename_component(size ${folder} NAME)
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plimbo)
set(CPACK_PACKAGE_VENDOR Orvanex)
set(CPACK_PACKAGE_CONTACT "Orvanex <plimbo@orvanex.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Prints addresses on envelopes and sheets of address labels")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6svg6 (>= 6.4), qt6-qpa-plugins, libcups2, libcanberra0, libfontconfig1, fonts-liberation")
# Qt's own translations give its standard buttons and dialogs the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sound-theme-freedesktop, cups, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
