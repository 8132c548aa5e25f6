# A player who throws as the level checker found plays levels 1, 2 and 3 one after the
# other (NEXT on each end screen) and earns three stars on each: the tries of each level
# are within its star3Threshold, the end screen of level 3 shows three full stars, the
# results file keeps each level won with its tries, and the main menu shows three stars on
# levels 1 to 3 with level 4 open. The throws are those `vornhold_levelcheck --checks stars
# 1 2 3` prints; the thresholds are read from the level data, so a retuned level that
# still gives three stars keeps this test passing.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario_support.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/object_support.cmake)
file(REMOVE_RECURSE ${WORK})
set(data ${WORK}/data)
set(dump ${WORK}/played.json)
run_game(${dump} ${data} --scene Level_1 --frames 4200
         --input ${SOURCE}/scenarios/stage1_three_stars.json)

find_component(level ${dump} LevelManager)
dump_get(number ${dump} ${level} levelNumber)
dump_get(over ${dump} ${level} gameOver)
expect_eq("${number}/${over}" "3/ON" "the run ends with level 3 won")
foreach(star Star1 Star2 Star3)
    object_json(image ${dump} LevelManager/GameplayUI/Finish/Menu/Stars/${star})
    string(JSON sprite GET "${image}" components 1 sprite)
    expect_eq("${sprite}" "star_full" "level 3's end screen: ${star}")
endforeach()

file(READ ${ASSETS}/levels/levels.json level_data)
execute_process(COMMAND ${SAVETOOL} show ${data}/LevelsData.os
                RESULT_VARIABLE rc OUTPUT_VARIABLE saved ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "savetool cannot show LevelsData.os: ${err}")
endif()
foreach(i 0 1 2)
    math(EXPR n "${i} + 1")
    string(JSON star3 GET "${level_data}" stages 0 levels ${i} star3Threshold)
    string(JSON tries GET "${saved}" levels ${i} levelMinTries)
    string(JSON done GET "${saved}" levels ${i} completed)
    expect_eq("${done}" "ON" "level ${n} completed")
    if(tries LESS 1 OR tries GREATER star3)
        message(FATAL_ERROR "level ${n} took ${tries} tries; three stars need at most ${star3}")
    endif()
endforeach()

run_game(${WORK}/menu.json ${data} --frames 300)
set(stage MainMenuManager/MainMenuUI/Levels/Holder/LevelSelection/Stage1/Levels)
foreach(n 1 2 3)
    object_json(star ${WORK}/menu.json ${stage}/Level${n}/Info/Star3)
    string(JSON sprite GET "${star}" components 1 sprite)
    expect_eq("${sprite}" "star_full" "level ${n}'s third star in the main menu")
endforeach()
object_json(info ${WORK}/menu.json ${stage}/Level4/Info)
string(JSON open GET "${info}" active)
expect_eq("${open}" "ON" "level 4 open in the main menu")
