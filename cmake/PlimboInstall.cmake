# Install layout and the Debian package.
include(GNUInstallDirs)

install(TARGETS plimbo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/resources/plimbo.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/resources/plimbo.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/plimbo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# PNG icons at the usual sizes, rendered from the SVG at build time.
add_executable(plimbo_render_icon ${PROJECT_SOURCE_DIR}/tools/render_icon.cpp)
target_link_libraries(plimbo_render_icon PRIVATE Qt6::Gui Qt6::Svg)
set(PLIMBO_ICON_PNGS)
foreach(size 16 24 32 48 64 128 256)
  set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/plimbo.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
    COMMAND plimbo_render_icon ${PROJECT_SOURCE_DIR}/resources/plimbo.svg ${size} ${png}
    DEPENDS plimbo_render_icon ${PROJECT_SOURCE_DIR}/resources/plimbo.svg
    VERBATIM)
  list(APPEND PLIMBO_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(plimbo_icons ALL DEPENDS ${PLIMBO_ICON_PNGS})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME plimbo)
set(CPACK_PACKAGE_VENDOR Orvanex)
set(CPACK_PACKAGE_CONTACT "Orvanex <plimbo@orvanex.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Prints addresses on envelopes and sheets of address labels")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libqt6core6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), libqt6svg6 (>= 6.4), qt6-qpa-plugins, libcups2, libcanberra0, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "sound-theme-freedesktop, cups")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
