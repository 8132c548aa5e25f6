# Helpers for the gameplay scenarios, on top of scenario_support.cmake.
#   component_on(<out> <dump> <component path> <type>)  the component of <type> on the object
#                                                      that holds the component at the path
#   run_twice(<dump> <data-prefix> [args...])           runs the game twice on fresh data
#                                                      folders and fails unless both dumps
#                                                      are byte-identical; <dump> is the first

function(component_on out dump path type)
    file(READ ${dump} json)
    list(LENGTH path n)
    math(EXPR keep "${n} - 2")
    list(SUBLIST path 0 ${keep} object)
    string(JSON count LENGTH "${json}" ${object} components)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON t GET "${json}" ${object} components ${i} type)
        if(t STREQUAL type)
            set(${out} "${object};components;${i}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "no ${type} next to ${path}")
endfunction()

function(run_twice dump data)
    run_game(${dump} ${data}-1 ${ARGN})
    run_game(${dump}.again ${data}-2 ${ARGN})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${dump} ${dump}.again
                    RESULT_VARIABLE differ)
    if(differ)
        message(FATAL_ERROR "the same input gave two different dumps: ${dump} ${dump}.again")
    endif()
endfunction()
