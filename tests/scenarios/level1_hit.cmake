# A scripted throw in Level_1 kills its only enemy: the spear sticks in the ground behind
# it, the hit scored 100, the first try 2000 more, and the level is over. The same input gives the same dump twice.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario_support.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/gameplay_support.cmake)
file(REMOVE_RECURSE ${WORK})
set(dump ${WORK}/hit.json)
run_twice(${dump} ${WORK}/data --scene Level_1 --frames 800
          --input ${SOURCE}/scenarios/level1_hit.json)

find_component(level ${dump} LevelManager)
dump_get(score ${dump} ${level} score)
dump_get(over ${dump} ${level} gameOver)
dump_get(tries ${dump} ${level} tries)
expect_eq("${score}/${over}/${tries}" "2100/ON/1" "score/gameOver/tries")

find_component(enemy ${dump} Enemy)
dump_get(killed ${dump} ${enemy} killed)
expect_eq("${killed}" "ON" "enemy killed")

find_component(thrower ${dump} SpearManager)
dump_get(collided ${dump} ${thrower} collided)
expect_eq("${collided}" "ON" "spear collided")
find_component(spear ${dump} Spear)
dump_get(parent ${dump} ${spear} spearParent)
expect_eq("${parent}" "Ground/SpearParent" "spear stuck in")
component_on(body ${dump} "${spear}" Rigidbody2D)
dump_get(simulated ${dump} ${body} simulated)
expect_eq("${simulated}" "OFF" "stuck spear's body simulated")
