# A rewarded video in the desktop's overlay: skipped, it pays nothing; watched to the end
# and closed, it pays its coins. Scripted outcomes end a video at once.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario_support.cmake)
file(REMOVE_RECURSE ${WORK})
set(data ${WORK}/data)

function(expect_log dump line times)
    file(READ ${dump} json)
    string(REGEX MATCHALL "\"${line}\"" found "${json}")
    list(LENGTH found n)
    expect_eq("${n}" "${times}" "log lines \"${line}\"")
endfunction()

run_game(${WORK}/watched.json ${data} --frames 1620 --input ${SOURCE}/scenarios/rewarded_video.json)
dump_get(coins ${WORK}/watched.json prefs Coins)
expect_eq("${coins}" "25" "coins after a skipped and a watched video")
expect_log(${WORK}/watched.json "Rewarded ad was skipped." 1)
expect_log(${WORK}/watched.json "Rewarded ad was finished." 1)

run_game(${WORK}/scripted.json ${data} --frames 680
         --input ${SOURCE}/scenarios/rewarded_video_scripted.json)
dump_get(coins ${WORK}/scripted.json prefs Coins)
expect_eq("${coins}" "30" "coins after a failed and a finished scripted video")
expect_log(${WORK}/scripted.json "Rewarded ad failed to show." 1)
expect_log(${WORK}/scripted.json "Rewarded ad was finished." 1)
