# Debian package of the panel for the Raspberry Pi (scripts/package runs CPack
# with it inside the cross-build root).
#
#   /usr/lib/furnacepanel/furnacepanel         the program (stripped; its debug
#                                               symbols go to the -dbgsym .ddeb)
#   /usr/lib/furnacepanel/translations/*.qm    the twelve translations
#   /usr/lib/furnacepanel/scripts/              first copies of the start script
#                                               and the display-button script, and
#                                               the QR-code script
#   /usr/lib/furnacepanel/update_public_key.pem the maker's update key (FURNACE_UPDATE_KEY);
#                                               postinst installs it at /home/pi
#   /etc/default/furnacepanel                   display settings (a conffile)
#   /usr/share/fonts/truetype/furnacepanel/     the house fonts (FURNACE_FONT_DIR)
#   /lib/systemd/system/furnacepanel*.service   start-up units
#   /lib/systemd/system/furnacepanel-labview*   the lab view's web server (off by
#                                               default), its switch and its path unit
#   /usr/lib/furnacepanel/labview/              the web server's configuration and
#                                               the switch script
#   /usr/share/furnacepanel/labview/            the lab view's page (HTML, CSS, script)
#
# The package owns nothing below /home/pi: its postinst copies the program, the
# translations and the QR-code script there when they are missing or of an older
# version (packaging/postinst).

set(FURNACE_FONT_DIR "" CACHE PATH "Folder with the house fonts (*.ttf and their licence files) to package")
set(FURNACE_UPDATE_KEY "" CACHE FILEPATH
    "The maker's public update key (PEM); a device installed from the package then installs signed updates only")
set(FURNACE_PACKAGE_MAINTAINER "Furnace panel maintainers <panel-maintainers@furnace.example>"
    CACHE STRING "Maintainer field of the Debian package")

# scripts/package builds only the program and its translations before packing.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(_pkgdir lib/furnacepanel)
set(_units_dir /lib/systemd/system)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

install(TARGETS furnacepanel RUNTIME DESTINATION ${_pkgdir})
install(DIRECTORY ${CMAKE_BINARY_DIR}/translations/ DESTINATION ${_pkgdir}/translations
        FILES_MATCHING PATTERN "*.qm")
install(PROGRAMS ${CMAKE_SOURCE_DIR}/app/resources/Scripts/autostartUserinterface.sh
        DESTINATION ${_pkgdir}/scripts)
install(FILES ${CMAKE_SOURCE_DIR}/app/resources/Scripts/dispOn.py ${CMAKE_SOURCE_DIR}/tools/qrgen/qrgen.py
        DESTINATION ${_pkgdir}/scripts)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/furnacepanel.default DESTINATION /etc/default RENAME furnacepanel)
# The device's copies for user pi (postinst, and the units for a user made later),
# the display button's starter, and the start script's sudo rules.
install(PROGRAMS ${CMAKE_SOURCE_DIR}/packaging/setup-pi ${CMAKE_SOURCE_DIR}/packaging/displaybutton
        DESTINATION ${_pkgdir})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/sudoers DESTINATION /etc/sudoers.d RENAME furnacepanel
        PERMISSIONS OWNER_READ GROUP_READ)
if(FURNACE_UPDATE_KEY)
  install(FILES ${FURNACE_UPDATE_KEY} DESTINATION ${_pkgdir} RENAME update_public_key.pem)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/packaging/furnacepanel.service
              ${CMAKE_SOURCE_DIR}/packaging/furnacepanel-displaybutton.service
        DESTINATION ${_units_dir})
# The lab view: a read-only web server from Debian's packages, off by default.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/labview/lighttpd.conf DESTINATION ${_pkgdir}/labview)
install(PROGRAMS ${CMAKE_SOURCE_DIR}/packaging/labview/labview-switch DESTINATION ${_pkgdir}/labview)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/labview/www/index.html ${CMAKE_SOURCE_DIR}/packaging/labview/www/labview.css
              ${CMAKE_SOURCE_DIR}/packaging/labview/www/labview.js
        DESTINATION share/furnacepanel/labview)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/labview/furnacepanel-labview.service
              ${CMAKE_SOURCE_DIR}/packaging/labview/furnacepanel-labview.path
              ${CMAKE_SOURCE_DIR}/packaging/labview/furnacepanel-labview-switch.service
        DESTINATION ${_units_dir})
if(FURNACE_FONT_DIR)
  file(GLOB _fonts ${FURNACE_FONT_DIR}/*.ttf)
  file(GLOB _font_licences ${FURNACE_FONT_DIR}/*-OFL.*)
  install(FILES ${_fonts} ${_font_licences} DESTINATION share/fonts/truetype/furnacepanel)
endif()

# Documentation: copyright, changelog (compressed as Debian wants it), overrides.
set(FURNACE_DEB_VERSION "${FURNACE_VERSION}-1")
set(FURNACE_MAINTAINER "${FURNACE_PACKAGE_MAINTAINER}")
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${CMAKE_BINARY_DIR}/packaging/changelog.Debian @ONLY)
install(CODE "execute_process(COMMAND gzip -9nf -k \"${CMAKE_BINARY_DIR}/packaging/changelog.Debian\")")
install(FILES ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz ${CMAKE_SOURCE_DIR}/packaging/copyright
        DESTINATION share/doc/furnacepanel)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides DESTINATION share/lintian/overrides
        RENAME furnacepanel)

# Debian's name of the target architecture.
if(CMAKE_LIBRARY_ARCHITECTURE STREQUAL "aarch64-linux-gnu")
  set(_debarch arm64)
elseif(CMAKE_LIBRARY_ARCHITECTURE STREQUAL "arm-linux-gnueabihf")
  set(_debarch armhf)
else()
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE _debarch OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME furnacepanel)
# Every build its own, later version (cmake/Version.cmake): 2.0.<commits>+g<commit>-1.
set(CPACK_PACKAGE_VERSION ${FURNACE_VERSION})
set(CPACK_DEBIAN_PACKAGE_VERSION ${FURNACE_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "${FURNACE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "touch-screen user interface of a dental sintering furnace")
# The synopsis is the summary above; CPack indents these lines and turns the
# empty one into " .".
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "The 800 x 480 full-screen panel of the furnace: it talks to the furnace's
controller board over the serial line and lets the operator choose, start,
watch, edit and delete firing programs, change settings, run the self-test,
read failures and receive panel updates.

The program and its translations are copied for the device into
/home/pi/Downloads; systemd units start the panel and the display button.
A read-only web server of the firing records (the lab view) is off until
the service technician switches it on.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${_debarch})
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-noto-cjk, python-is-python3, python3-qrcode, openssl, sudo, init-system-helpers (>= 1.54~), lighttpd")
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${CMAKE_SOURCE_DIR}/packaging/postinst ${CMAKE_SOURCE_DIR}/packaging/postrm ${CMAKE_SOURCE_DIR}/packaging/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/packages)
include(CPack)
