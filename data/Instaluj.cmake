# Run by `cmake --install` (and by cpack): writes the launcher and the desktop entry for the prefix
# being installed into and installs them. The variables come from data/CMakeLists.txt.
function(trelun_absolutna premenna cesta)
  if(IS_ABSOLUTE "${cesta}")
    set(${premenna} "${cesta}" PARENT_SCOPE)
  else()
    set(${premenna} "${CMAKE_INSTALL_PREFIX}/${cesta}" PARENT_SCOPE)
  endif()
endfunction()

trelun_absolutna(bindir "${TRELUN_BINDIR}")
trelun_absolutna(libexecdir "${TRELUN_LIBEXECDIR}/trelun")
trelun_absolutna(datadir "${TRELUN_DATADIR}")
set(TRELUN_HRA "${bindir}/trelun")
set(TRELUN_SPUSTAC "${libexecdir}/spustac")

configure_file("${TRELUN_ZDROJ}/spustac.in" "${TRELUN_CIEL}/spustac" @ONLY)
configure_file("${TRELUN_ZDROJ}/${TRELUN_ID}.desktop.in" "${TRELUN_CIEL}/${TRELUN_ID}.desktop" @ONLY)
file(INSTALL "${TRELUN_CIEL}/spustac" DESTINATION "${libexecdir}"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(INSTALL "${TRELUN_CIEL}/${TRELUN_ID}.desktop" DESTINATION "${datadir}/applications")
