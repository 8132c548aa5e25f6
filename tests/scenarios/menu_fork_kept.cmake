# From an empty data folder: win Level_1, go back to the menu (the first run offers no daily
# reward), get 1000 coins with a promo code typed into the credits' promo popup, buy the
# fork in the shop, select the default tip and then the fork again. The run gives the same
# dump twice. A restart on the same folder still owns the fork and carries it on the
# spear, with the balances as they were.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario_support.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/gameplay_support.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/object_support.cmake)
file(REMOVE_RECURSE ${WORK})
set(dump ${WORK}/played.json)
run_twice(${dump} ${WORK}/data --scene Level_1 --frames 1320
          --input ${SOURCE}/scenarios/menu_fork_kept.json)
set(data ${WORK}/data-1)
# Level_1's coin and the promo code's 1000, less the fork's price in the catalogue.
coin_reward(coin)
file(READ ${ASSETS}/items/items.json catalogue)
string(JSON fork GET "${catalogue}" items 1 price)
math(EXPR coins "1000 + ${coin} - ${fork}")

foreach(pair "Coins=${coins}" "SuperCoins=0" "spearTip=1_fork" "DaysInRow=1")
    string(REPLACE "=" ";" kv ${pair})
    list(GET kv 0 key)
    list(GET kv 1 want)
    dump_get(value ${dump} prefs ${key})
    expect_eq("${value}" "${want}" "after playing: ${key}")
endforeach()
find_component(popups ${dump} PopupManager)
dump_get(open ${dump} ${popups} popupList)
expect_eq("${open}" "[]" "popups left open")

run_game(${WORK}/restart.json ${data} --frames 300)
execute_process(COMMAND ${SAVETOOL} show ${data}/ItemsData.os
                RESULT_VARIABLE rc OUTPUT_VARIABLE items ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "savetool cannot show ItemsData.os: ${err}")
endif()
string(JSON name GET "${items}" items 1 itemName)
string(JSON bought GET "${items}" items 1 bought)
expect_eq("${name}/${bought}" "1_fork/ON" "the fork's record after the restart")
foreach(pair "Coins=${coins}" "SuperCoins=0" "spearTip=1_fork")
    string(REPLACE "=" ";" kv ${pair})
    list(GET kv 0 key)
    list(GET kv 1 want)
    dump_get(value ${WORK}/restart.json prefs ${key})
    expect_eq("${value}" "${want}" "after the restart: ${key}")
endforeach()
object_json(preview ${WORK}/restart.json MainMenuManager/MainMenuUI/Preview/Holder/Spear/Tip)
string(JSON sprite GET "${preview}" components 1 sprite)
expect_eq("${sprite}" "spear_tip_fork" "the menu's spear preview after the restart")

# And the spear in hand in a level.
run_game(${WORK}/level.json ${data} --scene Level_1 --frames 400)
object_json(tip ${WORK}/level.json SpearManager/Spear/SpearTip)
string(JSON count LENGTH "${tip}" components)
set(sprite "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON type GET "${tip}" components ${i} type)
    if(type STREQUAL "SpriteRenderer")
        string(JSON sprite GET "${tip}" components ${i} sprite)
    endif()
endforeach()
expect_eq("${sprite}" "spear_tip_fork" "the tip of the spear in hand")
