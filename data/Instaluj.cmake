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
include("${TRELUN_ZDROJ}/Spustenie.cmake")
trelun_zapis_spustenie("${TRELUN_CIEL}" "${TRELUN_ID}" "${bindir}/trelun" "${libexecdir}/spustac")
file(INSTALL "${TRELUN_CIEL}/spustac" DESTINATION "${libexecdir}"
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
file(INSTALL "${TRELUN_CIEL}/${TRELUN_ID}.desktop" DESTINATION "${datadir}/applications")
