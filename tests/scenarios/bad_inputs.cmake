# What the runner does with bad input: an unknown scene, an unusable assets folder and an
# unreadable input script are refused at start with exit 2 and what was expected; a level
# whose file is broken sends the game back to the main menu; input events of the wrong
# type are named and skipped.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario_support.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(expect_refusal what expected)
    execute_process(COMMAND ${VORNHOLD} --headless --data-dir ${WORK}/data --frames 10 ${ARGN}
                    RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
    if(NOT rc EQUAL 2 OR NOT err MATCHES "${expected}")
        message(FATAL_ERROR "${what}: expected exit 2 and '${expected}', got ${rc}: ${err}")
    endif()
endfunction()

expect_refusal("unknown scene" "--scene Level_99 is not in the build; expected one of: .*Level_1"
               --assets ${ASSETS} --scene Level_99)
expect_refusal("missing assets" "does not exist; expected the cooked assets folder"
               --assets ${WORK}/nowhere)
file(MAKE_DIRECTORY ${WORK}/empty)
expect_refusal("empty assets" "has no readable scenes/build.json" --assets ${WORK}/empty)
file(WRITE ${WORK}/not-a-folder "")
expect_refusal("assets not a folder" "is not a folder" --assets ${WORK}/not-a-folder)
file(WRITE ${WORK}/broken-input.json "[{\"frame\": 1,")
expect_refusal("broken input script" "--input: input script .*broken JSON"
               --assets ${ASSETS} --input ${WORK}/broken-input.json)

# The cooked assets with Level_1's file cut short.
set(assets ${WORK}/assets)
file(MAKE_DIRECTORY ${assets}/scenes)
file(GLOB entries RELATIVE ${ASSETS} ${ASSETS}/*)
foreach(entry ${entries})
    if(NOT entry STREQUAL "scenes")
        file(CREATE_LINK ${ASSETS}/${entry} ${assets}/${entry} SYMBOLIC)
    endif()
endforeach()
file(GLOB scenes RELATIVE ${ASSETS}/scenes ${ASSETS}/scenes/*)
foreach(scene ${scenes})
    file(CREATE_LINK ${ASSETS}/scenes/${scene} ${assets}/scenes/${scene} SYMBOLIC)
endforeach()
file(REMOVE ${assets}/scenes/Level_1.json)
file(WRITE ${assets}/scenes/Level_1.json "{\"objects\": [")
set(dump ${WORK}/broken-level.json)
execute_process(COMMAND ${VORNHOLD} --headless --data-dir ${WORK}/data --assets ${assets}
                        --scene Level_1 --frames 700 --dump ${dump}
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
expect_eq("${rc}" "0" "exit code with a broken level")
dump_get(first ${dump} scenes 0 name)
expect_eq("${first}" "MainMenu" "scene after a broken level")
if(NOT err MATCHES "Scene \"Level_1\" cannot be loaded; back to the main menu")
    message(FATAL_ERROR "no line about the broken level: ${err}")
endif()

file(WRITE ${WORK}/typed.json
     "[{\"frame\": 5, \"pointer\": [1, 2], \"space\": 1}, {\"frame\": -3, \"key\": \"H\"}]")
execute_process(COMMAND ${VORNHOLD} --headless --data-dir ${WORK}/data --assets ${ASSETS}
                        --frames 10 --input ${WORK}/typed.json
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
expect_eq("${rc}" "0" "exit code with bad events")
if(NOT err MATCHES "\"space\" should be \"world\" or \"screen\", found number 1"
   OR NOT err MATCHES "frame -3 is before the first frame")
    message(FATAL_ERROR "bad events not named: ${err}")
endif()

# Nesting deep enough to overflow the stack when written out (an input event 50,000 deep
# crashed the runner with exit 139) is refused as broken JSON.
string(REPEAT "[" 50000 open)
string(REPEAT "]" 50000 close)
file(WRITE ${WORK}/deep-input.json "[{\"frame\": 1, \"key\": ${open}${close}}]")
expect_refusal("deeply nested input script" "--input: input script .*nested deeper than 256"
               --assets ${ASSETS} --input ${WORK}/deep-input.json)

# The same in config.json's services (it crashed at start): logged, the game runs on.
file(REMOVE ${assets}/config.json)
file(WRITE ${assets}/config.json "{\"services\": {\"achievements\": [${open}${close}]}}")
execute_process(COMMAND ${VORNHOLD} --headless --data-dir ${WORK}/data --assets ${assets}
                        --frames 120
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
expect_eq("${rc}" "0" "exit code with a deeply nested config.json")
if(NOT err MATCHES "config.json: broken JSON at byte [0-9]+ \\(nested deeper than 256")
    message(FATAL_ERROR "no line about the deep config.json: ${err}")
endif()
