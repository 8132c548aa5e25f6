# The best run of Level_1 watched from the end screen and from the level selection plays
# to its recorded end, and changes nothing of the player's: the save files and the
# settings after watching are those of the same runs without watching (runs repeat
# exactly, and the game comes back afresh after a replay, as it does after a restart).
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario_support.cmake)
file(REMOVE_RECURSE ${WORK})

# The settings of a dump, as JSON text.
function(dump_prefs out dump)
    file(READ ${dump} json)
    string(JSON prefs GET "${json}" prefs)
    set(${out} "${prefs}" PARENT_SCOPE)
endfunction()

function(expect_same_files a b what)
    foreach(file LevelsData.os ItemsData.os)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${a}/${file} ${b}/${file}
                        RESULT_VARIABLE differ)
        if(differ)
            message(FATAL_ERROR "${what}: ${file} differs between ${a} and ${b}")
        endif()
    endforeach()
endfunction()

function(expect_watched dump)
    file(READ ${dump} json)
    foreach(line "Watching the best run of Level_1"
                 "Replay of Level_1 ended as recorded: score 2100, 1 tries, completed")
        if(NOT json MATCHES "${line}")
            message(FATAL_ERROR "${dump} lacks the line \"${line}\"")
        endif()
    endforeach()
endfunction()

# The run in `watched` watched the best run; the one in `unwatched` did not: the save files
# and the settings they leave must be the same.
function(expect_watching_changed_nothing watched unwatched what)
    expect_watched(${WORK}/${watched}.json)
    expect_same_files(${WORK}/${watched} ${WORK}/${unwatched} "${what}")
    dump_prefs(watched_prefs ${WORK}/${watched}.json)
    dump_prefs(unwatched_prefs ${WORK}/${unwatched}.json)
    expect_eq("${watched_prefs}" "${unwatched_prefs}" "settings after ${what}")
endfunction()

# From the end screen: the level won, then the watch button; afterwards the game is back
# in the main menu. Without watching, the same run leaves the level from the end screen
# by its menu button at the same frame.
set(throw ${SOURCE}/data/replay/watch_from_end_screen.json)
file(READ ${throw} script)
string(REPLACE "Finish/Menu/WatchButton" "Finish/Menu/Bottom/Menu" leave "${script}")
file(WRITE ${WORK}/leave.json "${leave}")
run_game(${WORK}/watched.json ${WORK}/watched --scene Level_1 --frames 2200 --input ${throw})
run_game(${WORK}/left.json ${WORK}/left --scene Level_1 --frames 2200 --input ${WORK}/leave.json)
expect_watching_changed_nothing(watched left "watching from the end screen")

# From the level selection, on the data folder of the first run: the cell of the won
# level offers its best run.
file(COPY ${WORK}/left/ DESTINATION ${WORK}/cell)
file(COPY ${WORK}/left/ DESTINATION ${WORK}/menu)
run_game(${WORK}/cell.json ${WORK}/cell --frames 1400
         --input ${SOURCE}/data/replay/watch_from_level_cell.json)
run_game(${WORK}/menu.json ${WORK}/menu --frames 300)
expect_watching_changed_nothing(cell menu "watching from the level selection")

# A best run that is cut short is refused with the reason when asked for; the game stays
# in the level selection.
file(COPY ${WORK}/left/ DESTINATION ${WORK}/broken)
file(WRITE ${WORK}/broken/replays/Level_1.best.replay "{\"replay\": 1, \"build\": \"1.0")
run_game(${WORK}/broken.json ${WORK}/broken --frames 600
         --input ${SOURCE}/data/replay/watch_from_level_cell.json)
file(READ ${WORK}/broken.json json)
if(NOT json MATCHES "Level_1.best.replay: broken JSON at byte 28" OR
   NOT json MATCHES "; nothing is played")
    message(FATAL_ERROR "the cut-short best run was not refused with a reason")
endif()
if(json MATCHES "Watching the best run" OR json MATCHES "Replay of Level_1:")
    message(FATAL_ERROR "the cut-short best run was played")
endif()
find_component(menu ${WORK}/broken.json MainMenuManager)
if(menu STREQUAL "")
    message(FATAL_ERROR "the game left the main menu")
endif()
