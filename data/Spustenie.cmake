# The menu launcher and the desktop entry for a game and a launcher at given absolute paths, written
# into a folder: used by the install (Instaluj.cmake) and by the install test on paths that no install
# prefix can hold. Each path is quoted for where it stands, so any folder may hold the game.

# A text as one word of the launcher's shell: in single quotes, a single quote as '\''.
function(trelun_slovo_sh premenna text)
  string(REPLACE "'" "'\\''" text "${text}")
  set(${premenna} "'${text}'" PARENT_SCOPE)
endfunction()

# A text as one argument of a desktop entry's Exec: in double quotes with ", `, $ and \ escaped when it
# holds a character the desktop-entry rules reserve, every % doubled, and then the escapes of a string
# value (a backslash, a tab, a line break).
function(trelun_slovo_exec premenna text)
  foreach(znak " " "\t" "\n" "\"" "'" "\\" ">" "<" "~" "|" "&" ";" "$" "*" "?" "#" "(" ")" "`")
    string(FIND "${text}" "${znak}" kde)
    if(NOT kde EQUAL -1)
      string(REPLACE "\\" "\\\\" text "${text}")
      foreach(z "\"" "`" "$")
        string(REPLACE "${z}" "\\${z}" text "${text}")
      endforeach()
      set(text "\"${text}\"")
      break()
    endif()
  endforeach()
  string(REPLACE "%" "%%" text "${text}")
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  set(${premenna} "${text}" PARENT_SCOPE)
endfunction()

# Writes <ciel>/spustac and <ciel>/<id>.desktop for the game hra and the launcher spustac.
function(trelun_zapis_spustenie ciel id hra spustac)
  trelun_slovo_sh(TRELUN_HRA "${hra}")
  # The desktop starts the launcher through the shell it is written for: GLib's desktops look for
  # the program named first before they undo its %%, and so would not find a launcher whose folder
  # holds a %.
  trelun_slovo_exec(TRELUN_SPUSTAC "${spustac}")
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/spustac.in" "${ciel}/spustac" @ONLY)
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${id}.desktop.in" "${ciel}/${id}.desktop" @ONLY)
endfunction()
