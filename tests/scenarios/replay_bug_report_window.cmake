# F8 in a real window (under Xvfb, frames in real time) writes a bug report into the data
# folder: the state, a screenshot, the log and the level attempt so far. Its recording,
# replayed headless, ends in the state the report holds. Skipped without xvfb-run.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario_support.cmake)
file(REMOVE_RECURSE ${WORK})
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
    message(STATUS "no xvfb-run; skipped")
    return()
endif()
file(MAKE_DIRECTORY ${WORK}/data)
execute_process(
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x720x24" ${VORNHOLD} --data-dir ${WORK}/data
            --assets ${ASSETS} --scene Level_2 --frames 1000
            --input ${SOURCE}/data/replay/bug_report_in_level2.json
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the windowed run exited with ${rc}\n${err}")
endif()
file(GLOB reports ${WORK}/data/bug-reports/*)
list(LENGTH reports count)
expect_eq("${count}" "1" "bug reports written")
foreach(file state.json screenshot.png log.txt attempt.replay)
    if(NOT EXISTS ${reports}/${file})
        message(FATAL_ERROR "the bug report lacks ${file}")
    endif()
endforeach()
file(READ ${reports}/log.txt log)
file(READ ${reports}/state.json state)
if(log MATCHES "${WORK}" OR state MATCHES "${WORK}")
    message(FATAL_ERROR "the bug report names the data folder")
endif()

# Drawn offscreen, as the window drew: the interface is laid out when it is drawn.
run_game(${WORK}/replayed.json ${WORK}/untouched --replay ${reports}/attempt.replay
         --screenshot ${WORK}/replayed.png)
file(READ ${WORK}/replayed.json replayed)
foreach(json state replayed)
    string(JSON count LENGTH "${${json}}" scenes)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON name GET "${${json}}" scenes ${i} name)
        if(name STREQUAL "Level_2")
            string(JSON ${json}_level GET "${${json}}" scenes ${i})
        endif()
    endforeach()
endforeach()
if(NOT DEFINED state_level OR NOT state_level STREQUAL replayed_level)
    file(WRITE ${WORK}/state_level.json "${state_level}")
    file(WRITE ${WORK}/replayed_level.json "${replayed_level}")
    message(FATAL_ERROR "the replayed level differs from the report's; see ${WORK}/*_level.json")
endif()
