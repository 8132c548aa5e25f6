# The yeti of level 60 guards his front first: a flat throw sticks in his shield, and from
# then on lobs and flat throws take turns, four hits in all. He breaks up, the level is won
# in five tries and marked completed, which only a level up to the last one open is; and
# the closing message follows, titled, the results hidden behind it.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario_support.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/object_support.cmake)
file(REMOVE_RECURSE ${WORK})
set(dump ${WORK}/yeti.json)
run_game(${dump} ${WORK}/data --scene Level_60 --frames 2000
         --input ${SOURCE}/scenarios/yeti_beaten.json)

find_component(level ${dump} LevelManager)
dump_get(over ${dump} ${level} gameOver)
dump_get(tries ${dump} ${level} tries)
expect_eq("${over}/${tries}" "ON/5" "gameOver/tries")

find_component(boss ${dump} Enemy)
dump_get(health ${dump} ${boss} health)
dump_get(killed ${dump} ${boss} killed)
dump_get(left ${dump} ${boss} tries)
expect_eq("${health}/${killed}/${left}" "0/ON/3" "yeti health/killed/throws left")

# The first spear is still in the shield: its follow marker is the shield's child.
object_json(marker ${dump} "Yeti/ShieldArm/Shield/SpearParent")

find_component(levels ${dump} LevelsManager)
dump_get(completed ${dump} ${levels} stages 1 levels 29 completed)
expect_eq("${completed}" "ON" "level 60 completed")

file(READ ${dump} json)
string(FIND "${json}" "Thanks for playing!" closing)
if(closing EQUAL -1)
    message(FATAL_ERROR "no closing message after the last level")
endif()
string(FIND "${json}" "WELL DONE!" title)
if(title EQUAL -1)
    message(FATAL_ERROR "the closing message has no title on its ribbon")
endif()
# It stands alone: the results wait behind it, hidden.
object_json(results ${dump} "LevelManager/GameplayUI/Finish/Menu")
string(JSON shown GET "${results}" active)
expect_eq("${shown}" "OFF" "results under the closing message shown")
