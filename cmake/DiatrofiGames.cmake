# The games of the program are the folders named in DIATROFI_GAMES, each under src/games with
# its own CMakeLists.txt, its catalogue row (<game>entry.cpp) and its selection button
# (<game>button.cpp). A name in the list without them stops the configuration here, naming what
# is missing.
function(diatrofi_check_games games_dir)
  foreach(game ${ARGN})
    if(NOT game MATCHES "^[a-z][a-z0-9]*$")
      message(FATAL_ERROR "The game \"${game}\" of DIATROFI_GAMES is not a folder name: "
                          "small Latin letters and digits only.")
    endif()
    foreach(file CMakeLists.txt ${game}entry.cpp ${game}button.cpp)
      if(NOT EXISTS "${games_dir}/${game}/${file}")
        message(FATAL_ERROR "The game \"${game}\" of DIATROFI_GAMES has no "
                            "${games_dir}/${game}/${file}.")
      endif()
    endforeach()
  endforeach()
  list(LENGTH ARGN count)
  list(REMOVE_DUPLICATES ARGN)
  list(LENGTH ARGN unique)
  if(NOT count EQUAL unique)
    message(FATAL_ERROR "A game is named twice in DIATROFI_GAMES.")
  endif()
endfunction()

# Writes, into folder, a C++ source that calls each game's function <game><suffix>() in the
# order of the list, returning them as a QList of type: the one place the games are listed in
# C++.
function(diatrofi_write_game_list output type suffix function include)
  set(declarations "")
  set(calls "")
  foreach(game ${ARGN})
    string(APPEND declarations "${type} ${game}${suffix}();\n")
    string(APPEND calls "        ${game}${suffix}(),\n")
  endforeach()
  file(CONFIGURE OUTPUT "${output}" CONTENT "// Made by CMake from DIATROFI_GAMES.
#include \"${include}\"

${declarations}
QList<${type}> ${function}()
{
    return {
${calls}    };
}
" @ONLY)
endfunction()

# Run as a script (cmake -DGAMES_DIR=... -DGAMES=... -P): the check alone.
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  diatrofi_check_games("${GAMES_DIR}" ${GAMES})
endif()
