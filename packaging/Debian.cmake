# cpack -G DEB in the build folder: one package of the three programs, and its -dbgsym.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trq61-programmer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The TRQ61-7N programmer developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "programmer of the TRQ61-7N GSM/LTE communicator")
set(CPACK_PACKAGE_DESCRIPTION
    "The installer's tool for the TRQ61-7N, a GSM/LTE communicator with five inputs
and two outputs. It connects over the device's FTDI USB-serial bridge, reads
the whole configuration and the event log, edits the telephone numbers with
their permissions, the SMS texts, DTMF codes, timers and the status-SMS
schedule, writes it all back block by block with an echo check, and keeps
configurations in files.

The package holds the desktop programmer (trq61-programmer), the same engine
without windows for scripts (trq61ctl), a simulated device on a
pseudo-terminal (trq61-sim), and a udev rule that gives the desktop user the
device's port without a new login.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TRQ61_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by Qt, not linked: the window's platform plugins, and the font it falls back to.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's own dialogs in Slovak and Czech; without it they stay English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
# The package's binaries are stripped; their debugging symbols go to the -dbgsym package.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/RepairDebugPackage.cmake)

include(CPack)
