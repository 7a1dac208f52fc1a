# Install layout and the Debian package (cmake --build DIR --target package).
# The package installs under /usr: the executable, a desktop entry named after
# the application identifier (so desktops match the running window to it) and
# the PNG icons in the hicolor theme. Its Depends line comes from
# dpkg-shlibdeps, i.e. from the libraries the executable really links.

set(SORTIVO_PACKAGING_DIR "${CMAKE_CURRENT_LIST_DIR}")
# Folders in the package do not depend on the builder's umask.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(FILES "${SORTIVO_PACKAGING_DIR}/com.wexworks.sortivo.desktop"
  DESTINATION share/applications)
# The bundle's PNGs by their pixel size; icon.icns and icon.ico are for
# other desktops.
foreach(icon IN ITEMS "32x32.png:32x32" "128x128.png:128x128" "128x128@2x.png:256x256")
  string(REPLACE ":" ";" icon "${icon}")
  list(GET icon 0 file)
  list(GET icon 1 size)
  install(FILES "${PROJECT_SOURCE_DIR}/icons/${file}"
    DESTINATION "share/icons/hicolor/${size}/apps" RENAME sortivo.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sortivo)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Bravik")
set(CPACK_PACKAGE_CONTACT "Bravik <bravik@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sortivo - Inventory Grading System")
set(CPACK_PACKAGE_DESCRIPTION
  "Grades the condition of returned and liquidated warehouse items: look up\n\
an item by its BXID, answer four condition questions, pick one of nine\n\
grades from A+ to F and add notes.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # sortivo_1.0.0_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Reproducible: time stamps from SOURCE_DATE_EPOCH, by default the commit's.
set(CPACK_PROJECT_CONFIG_FILE "${SORTIVO_PACKAGING_DIR}/source_date_epoch.cmake")
get_filename_component(CPACK_SORTIVO_SOURCE_DIR "${PROJECT_SOURCE_DIR}/.." ABSOLUTE)
include(CPack)
