# The daily streak across three starts on one data folder, with the clock set by --clock:
# the first start begins the streak without a popup and schedules two reminders; a start
# 30 hours later offers day 2, whose reward is claimed; one 4 hours after that changes
# nothing and keeps the reminders.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario_support.cmake)
file(REMOVE_RECURSE ${WORK})
set(data ${WORK}/data)

function(expect_reminders dump first second)
    file(READ ${dump} json)
    string(JSON count LENGTH "${json}" reminders)
    dump_get(a ${dump} reminders 0 due)
    dump_get(b ${dump} reminders 1 due)
    expect_eq("${count}|${a}|${b}" "2|${first}|${second}" "reminders")
endfunction()

function(expect_open_popups dump want)
    find_component(popups ${dump} PopupManager)
    file(READ ${dump} json)
    string(JSON list GET "${json}" ${popups} popupList)
    expect_eq("${list}" "${want}" "open popups")
endfunction()

run_game(${WORK}/first.json ${data} --frames 300 --clock 2025-03-01T10:00)
dump_get(days ${WORK}/first.json prefs DaysInRow)
expect_eq("${days}" "1" "streak after the first start")
expect_open_popups(${WORK}/first.json "[]")
expect_reminders(${WORK}/first.json "2025-03-02 10:00:00" "2025-03-02 13:50:24")

run_game(${WORK}/second.json ${data} --frames 300 --clock 2025-03-02T16:00
         --input ${SOURCE}/scenarios/daily_streak_claim.json)
dump_get(days ${WORK}/second.json prefs DaysInRow)
dump_get(coins ${WORK}/second.json prefs Coins)
expect_eq("${days}/${coins}" "2/150" "streak/coins after claiming day 2")
expect_open_popups(${WORK}/second.json "[]")
expect_reminders(${WORK}/second.json "2025-03-03 16:00:00" "2025-03-03 19:50:24")

run_game(${WORK}/third.json ${data} --frames 300 --clock 2025-03-02T20:00)
dump_get(days ${WORK}/third.json prefs DaysInRow)
expect_eq("${days}" "2" "streak 4 hours later")
expect_open_popups(${WORK}/third.json "[]")
expect_reminders(${WORK}/third.json "2025-03-03 16:00:00" "2025-03-03 19:50:24")
