# Imported codes that must not be listed: a level no throw can win (a goblin in a sealed
# stone hut), one that moves at rest (a stone on a helmet), each refused by the proof with
# its reason on screen; and a damaged code, refused with a message before anything is
# written.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario_support.cmake)
file(REMOVE_RECURSE ${WORK})

function(expect_refused name text)
    run_game(${WORK}/${name}.json ${WORK}/${name} --frames 560
             --input ${SOURCE}/scenarios/workshop_refused_${name}.json)
    file(READ ${WORK}/${name}.json dump)
    string(FIND "${dump}" "${text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${name}: the screen does not say \"${text}\"")
    endif()
    file(GLOB listed ${WORK}/${name}/workshop/MyLevel_[0-9]*.json)
    expect_eq("${listed}" "" "${name}: levels saved")
endfunction()

expect_refused(sealed "Refused: no solution within 6 tries.")
expect_refused(rest "Refused: something moves at rest.<br>Goblin (2): armor touched something")
expect_refused(damaged "The code is damaged")
if(EXISTS ${WORK}/damaged/workshop)
    message(FATAL_ERROR "damaged: a bad code wrote files")
endif()
