# Every folder under src/ is a layer; a layer may include only itself and the layers listed before
# it, so no two folders can include each other, directly or through a third.
#   cmake -DSRC=<path to src> -P over_vrstvy.cmake
cmake_minimum_required(VERSION 3.25)
set(vrstvy base pravidla partia render core widgets ai mozog smerovac net settings ui)

file(GLOB priecinky LIST_DIRECTORIES true RELATIVE ${SRC} ${SRC}/*)
foreach(p ${priecinky})
  if(IS_DIRECTORY ${SRC}/${p} AND NOT p IN_LIST vrstvy)
    message(SEND_ERROR "src/${p} is a folder that is no known layer")
  endif()
endforeach()

set(povolene "")
foreach(vrstva ${vrstvy})
  list(APPEND povolene ${vrstva})
  file(GLOB_RECURSE subory ${SRC}/${vrstva}/*.h ${SRC}/${vrstva}/*.cpp)
  foreach(subor ${subory})
    file(STRINGS ${subor} riadky REGEX "^#include \"[^\"/]+/")
    foreach(riadok ${riadky})
      string(REGEX REPLACE "^#include \"([^\"/]+)/.*" "\\1" cielova "${riadok}")
      if(NOT cielova IN_LIST povolene)
        file(RELATIVE_PATH kde ${SRC} ${subor})
        message(SEND_ERROR "src/${kde} reaches up from ${vrstva} into ${cielova}: ${riadok}")
      endif()
    endforeach()
  endforeach()
endforeach()
