// Share codes: a level comes back exactly as it went in, a typical level fits a chat
// message, and every kind of bad code is refused with its own reason and no level.
#include "game/workshop/share_code.hpp"

#include <gtest/gtest.h>

#include <string>

namespace vh {
namespace {

// The id must be one that KindIndex knows, because the result is dereferenced unchecked.
uint8_t Kind(const char* id) {
    return *KindIndex(id);
}

// Takes x and y in world units and stores them as whole twentieths: a goblin at 8, -2.8 becomes
// 160, -56. The cast drops any finer fraction.
WorkshopPiece At(const char* id, float x, float y, uint8_t turn = 0, uint8_t size = 10) {
    return {Kind(id), int16_t(x * 20), int16_t(y * 20), turn, size};
}

// The refusal cases change pieces[0] as the crate and pieces[1] as the goblin, so keep those two
// first. The plank has its own turn and size, so the round trip also covers values other than the
// defaults.
WorkshopLevel SmallLevel() {
    return {1,
            1,
            {At("crate", 6, -3), At("goblin", 8, -2.8f), At("armored", 10, -2.8f),
             At("coin", 4, -2), At("plank", 12, -2.5f, 18, 12)}};
}

// Full of every kind, up to the piece limit: what the biggest level's code looks like.
WorkshopLevel FullLevel() {
    WorkshopLevel level{2, 2, {}};
    // Pieces 0, 6, 12 and so on are goblins and the rest are ice blocks, each half a unit further
    // right. The level must stay valid, with its goblins within the enemy limit, or the round trip
    // fails. It sits exactly at the piece limit, so one more piece is too many.
    for (int i = 0; i < WorkshopLimits::kMaxPieces; ++i)
        level.pieces.push_back(i % 6 == 0 ? At("goblin", 2 + i * 0.5f, -2.8f)
                                          : At("iceBlock", 2 + i * 0.5f, 2, uint8_t(i % 72), 12));
    return level;
}

TEST(ShareCode, RoundTripsAndStaysShort) {
    for (const WorkshopLevel& level : {SmallLevel(), FullLevel()}) {
        const std::string code = EncodeShareCode(level);
        EXPECT_LT(code.size(), 2000u);
        const DecodedCode back = DecodeShareCode(code);
        // Stops the test here on a refusal, since the next line dereferences the level; the
        // message gives the error and the fault.
        ASSERT_TRUE(back.level) << CodeErrorKey(back.error) << " " << FaultText(back.fault);
        EXPECT_EQ(*back.level, level);
    }
}

TEST(ShareCode, AcceptsACodeAChatWrapped) {
    std::string code = EncodeShareCode(SmallLevel());
    // The later position goes first: inserting at 3 beforehand would shift what stands at 10. The
    // code ends up with a line break inside its body, a space right after the prefix and white
    // space at both ends.
    code.insert(10, "\n  ");
    code.insert(3, " ");
    code = "  " + code + "\r\n";
    ASSERT_TRUE(DecodeShareCode(code).level);
}

TEST(ShareCode, RefusesBadCodesWithTheirReason) {
    const std::string good = EncodeShareCode(SmallLevel());
    std::string flipped = good;
    // Swaps in B where the middle character is already A, so the code is sure to differ from the
    // good one.
    flipped[good.size() / 2] = flipped[good.size() / 2] == 'A' ? 'B' : 'A';
    // Changes a copy and encodes it without any check, so turning down the bad level is left to
    // the decoder.
    auto level = [](WorkshopLevel l, auto change) {
        change(l);
        return EncodeShareCode(l);
    };
    // Each row breaks one thing, and only BadLevel rows carry a fault. Raw byte strings are given
    // their length of 4 because a zero byte would otherwise end them: the version 0 row would be
    // empty. Positions are in twentieths, so x = 32000 is 1600 units away and y = -200 is 10 units
    // down.
    const struct {
        const char* what;
        std::string code;
        CodeError error;
        LevelFault fault;
    } cases[] = {
        {"empty", "", CodeError::Empty, LevelFault::None},
        {"only white space", " \n\t ", CodeError::Empty, LevelFault::None},
        {"no prefix", "hello there", CodeError::NotACode, LevelFault::None},
        {"another game's prefix", "XY-" + good.substr(3), CodeError::NotACode, LevelFault::None},
        {"outside the alphabet", good.substr(0, 8) + "+/=" + good.substr(8), CodeError::NotACode,
         LevelFault::None},
        {"far too long", "VH-" + std::string(5000, 'A'), CodeError::TooLong, LevelFault::None},
        {"cut short", good.substr(0, good.size() - 5), CodeError::Damaged, LevelFault::None},
        {"a stray last character", good + "A", CodeError::Damaged, LevelFault::None},
        {"only the prefix", "VH-", CodeError::Damaged, LevelFault::None},
        {"one character changed", flipped, CodeError::Damaged, LevelFault::None},
        {"a later version", PackShareCode(std::string("\x02\x01\x00\x00", 4)),
         CodeError::NewerVersion, LevelFault::None},
        {"version 0", PackShareCode(std::string("\x00\x01\x00\x00", 4)), CodeError::Damaged,
         LevelFault::None},
        {"count beyond the bytes", PackShareCode(std::string("\x01\x01\x00\x05", 4)),
         CodeError::Damaged, LevelFault::None},
        {"unknown template", level(SmallLevel(), [](WorkshopLevel& l) { l.pieces[0].kind = 200; }),
         CodeError::BadLevel, LevelFault::UnknownTemplate},
        {"unknown scenery", level(SmallLevel(), [](WorkshopLevel& l) { l.scenery = 7; }),
         CodeError::BadLevel, LevelFault::BadScenery},
        {"a stand too high", level(SmallLevel(), [](WorkshopLevel& l) { l.stand = 3; }),
         CodeError::BadLevel, LevelFault::BadStand},
        {"far away", level(SmallLevel(), [](WorkshopLevel& l) { l.pieces[0].x = 32000; }),
         CodeError::BadLevel, LevelFault::OutOfBounds},
        {"under the ground", level(SmallLevel(), [](WorkshopLevel& l) { l.pieces[0].y = -200; }),
         CodeError::BadLevel, LevelFault::OutOfBounds},
        {"in the thrower's area", level(SmallLevel(), [](WorkshopLevel& l) { l.pieces[0].x = 0; }),
         CodeError::BadLevel, LevelFault::OutOfBounds},
        {"a lift rising out of the field",
         level(SmallLevel(), [](WorkshopLevel& l) { l.pieces.push_back(At("lift", 10, 5)); }),
         CodeError::BadLevel, LevelFault::OutOfBounds},
        {"a huge crate", level(SmallLevel(), [](WorkshopLevel& l) { l.pieces[0].size = 200; }),
         CodeError::BadLevel, LevelFault::BadPose},
        {"a turned goblin", level(SmallLevel(), [](WorkshopLevel& l) { l.pieces[1].turn = 3; }),
         CodeError::BadLevel, LevelFault::BadPose},
        {"too many pieces",
         level(FullLevel(), [](WorkshopLevel& l) { l.pieces.push_back(l.pieces.back()); }),
         CodeError::BadLevel, LevelFault::TooManyPieces},
        {"too many goblins",
         level(SmallLevel(),
               [](WorkshopLevel& l) {
                   // Twelve more goblins make 13, at x from 14 to 25, so that their number is
                   // refused and not their places.
                   for (int i = 0; i < 12; ++i) l.pieces.push_back(At("goblin", 14 + i, -2.8f));
               }),
         CodeError::BadLevel, LevelFault::TooManyEnemies},
        {"too many coins",
         level(SmallLevel(),
               [](WorkshopLevel& l) {
                   // Nine more coins join the one already in the level, making ten.
                   for (int i = 0; i < 9; ++i) l.pieces.push_back(At("coin", 14 + i, 0));
               }),
         CodeError::BadLevel, LevelFault::TooManyCoins},
        {"no enemy", level(WorkshopLevel{1, 0, {At("crate", 6, -3)}}, [](WorkshopLevel&) {}),
         CodeError::BadLevel, LevelFault::NoEnemy},
    };
    for (const auto& c : cases) {
        const DecodedCode d = DecodeShareCode(c.code);
        // A BadLevel code can be read in full, yet it must not hand out the level either.
        EXPECT_FALSE(d.level) << c.what;
        EXPECT_EQ(d.error, c.error) << c.what;
        EXPECT_EQ(d.fault, c.fault) << c.what;
        // Compared as text; every error reached here needs a key, so the player can be told
        // something.
        EXPECT_NE(std::string(CodeErrorKey(d.error)), "") << c.what;
    }
}

}  // namespace
}  // namespace vh
