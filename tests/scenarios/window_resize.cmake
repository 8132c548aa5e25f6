# Input scripts can resize the window: the level is laid out for each new screen shape
# (its camera home, size and swipe limits are those of the new one), a malformed resize is
# skipped with a warning, the run stays repeatable, and an offscreen frame takes the new size.
include(${CMAKE_CURRENT_LIST_DIR}/support/scenario_support.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/support/gameplay_support.cmake)
file(REMOVE_RECURSE ${WORK})
set(dump ${WORK}/resized.json)
run_twice(${dump} ${WORK}/data --scene Level_2 --frames 560
          --input ${SOURCE}/scenarios/window_resize.json)

# 2340x1080 is wider than 16:9: the scene's size holds, the home view's left edge stays at
# x -8 (camera x 5 * 2340 / 1080 - 8), and the swipe's right limit comes in by the extra width.
find_component(camera ${dump} CameraMovement)
dump_get(size ${dump} ${camera} defaultSize)
dump_get(home ${dump} ${camera} endPos 0)
dump_get(swipeFrom ${dump} ${camera} mapLimits 0)
dump_get(swipeTo ${dump} ${camera} mapLimits 1)
foreach(pair "size;${size};5" "home;${home};2.833" "swipeFrom;${swipeFrom};2.833"
             "swipeTo;${swipeTo};8.055")
    list(GET pair 0 what)
    list(GET pair 1 actual)
    list(GET pair 2 prefix)
    if(NOT actual MATCHES "^${prefix}")
        message(FATAL_ERROR "${what}: expected ${prefix}..., got ${actual}")
    endif()
endforeach()

file(READ ${dump} json)
string(REGEX MATCHALL "resize[^ ]* needs \\[width, height\\]" skipped "${json}")
list(LENGTH skipped count)
expect_eq("${count}" "2" "malformed resize events skipped with a warning")

file(WRITE ${WORK}/small.json "[{\"frame\": 2, \"resize\": [640, 480]}]")
set(png ${WORK}/small.png)
run_game(${WORK}/small-dump.json ${WORK}/data-small --frames 10 --input ${WORK}/small.json
         --screenshot ${png})
file(READ ${png} header LIMIT 24 HEX)
string(SUBSTRING "${header}" 32 16 pixels)
expect_eq("${pixels}" "00000280000001e0" "PNG width and height (640x480)")
