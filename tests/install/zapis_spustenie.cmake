# The launcher and the desktop entry, written as the install writes them, for a game at
# CIEL/bin/trelun and a launcher at CIEL/libexec/spustac, where CIEL is a folder no install prefix can
# be; the files are written into VYSTUP, since CMake cannot write into such a folder either.
#   cmake -DDATA=<the project's data folder> -DCIEL=<folder> -DVYSTUP=<folder> -P zapis_spustenie.cmake
cmake_minimum_required(VERSION 3.25)
include("${DATA}/Spustenie.cmake")
trelun_zapis_spustenie("${VYSTUP}" sk.trelun.Trelun "${CIEL}/bin/trelun" "${CIEL}/libexec/spustac")
