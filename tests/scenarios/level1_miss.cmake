# A throw in Level_1 that falls short sticks in the ground and starts the next try: the
# try count grows by one and a new spear waits in the thrower's hand.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario_support.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/gameplay_support.cmake)
file(REMOVE_RECURSE ${WORK})
set(dump ${WORK}/miss.json)
run_twice(${dump} ${WORK}/data --scene Level_1 --frames 800
          --input ${SOURCE}/scenarios/level1_miss.json)

find_component(level ${dump} LevelManager)
dump_get(tries ${dump} ${level} tries)
dump_get(over ${dump} ${level} gameOver)
dump_get(score ${dump} ${level} score)
expect_eq("${tries}/${over}/${score}" "2/OFF/0" "tries/gameOver/score")

# The first spear found is the one in hand: a fresh copy, held, not stuck.
find_component(thrower ${dump} SpearManager)
dump_get(held ${dump} ${thrower} spear)
expect_eq("${held}" "SpearManager/Spear" "spear in hand")
find_component(spear ${dump} Spear)
dump_get(parent ${dump} ${spear} spearParent)
expect_eq("${parent}" "" "new spear's follow object")
component_on(body ${dump} "${spear}" Rigidbody2D)
dump_get(simulated ${dump} ${body} simulated)
dump_get(constraints ${dump} ${body} constraints)
expect_eq("${simulated}/${constraints}" "ON/3" "new spear's body")

# The thrown one stays where it stuck, a root of the level now.
file(READ ${dump} json)
if(NOT json MATCHES "\"spearParent\": \"Ground/SpearParent\"")
    message(FATAL_ERROR "the missed spear is not stuck in the ground")
endif()
