// The session's short definitions with the fortune teller's three wheels in chapter_1 and two special
// spins a day.
#pragma once

#include <string>

#include "CoreLogic/SessionWorld.h"

namespace TW::RH::Tests::Session {

// The starting wheel: strength (weight 2) or keen_edge in list 0, iron_skin in list 1, then three soft
// prizes (one only at stage 3) and one hard prize. The boss wheel has only currencies; the special
// wheel one ability and four currencies.
inline std::string WheelDefinitions() {
  std::string text(kSessionDefinitions);
  const std::string anchor = R"("demonsData":[{"id":"keen_edge","weight":1}])";
  const std::string S = R"("$type":"TW.RH.CoreLogic.BattleLogic.LuckyWheel.StartingLuckyWheelItemData")";
  const std::string B = R"("$type":"TW.RH.CoreLogic.BattleLogic.LuckyWheel.BossLuckyWheelItemData")";
  const std::string P = R"("$type":"TW.RH.CoreLogic.BattleLogic.LuckyWheel.SpecialLuckyWheelItemData")";
  const std::string items =
      R"(,"items":[)"
      "{" +
      S +
      R"(,"reward_type":2,"listId":0,"weight":2,"parameters":{"ability_id":"strength"}},)"
      "{" +
      S +
      R"(,"reward_type":0,"parameters":{"type":"small","count":"25","experience":"5"}},)"
      "{" +
      S +
      R"(,"reward_type":2,"listId":0,"weight":1,"parameters":{"ability_id":"keen_edge"}},)"
      "{" +
      S +
      R"(,"reward_type":2,"listId":1,"weight":1,"parameters":{"ability_id":"iron_skin"}},)"
      "{" +
      S +
      R"(,"reward_type":0,"stage":3,"parameters":{"type":"big","count":"90"}},)"
      "{" +
      S +
      R"(,"reward_type":0,"parameters":{"type":"mid","count":"40","experience":"10"}},)"
      "{" +
      S +
      R"(,"reward_type":1,"parameters":{"type":"big","count":"10"}},)"
      "{" +
      B +
      R"(,"reward_type":0,"parameters":{"type":"small","count":"30"}},)"
      "{" +
      B +
      R"(,"reward_type":1,"parameters":{"type":"small","count":"4"}},)"
      "{" +
      P +
      R"(,"reward_type":2,"listId":0,"weight":1,"parameters":{"ability_id":"iron_skin"}},)"
      "{" +
      P +
      R"(,"reward_type":0,"parameters":{"type":"small","count":"1"}},)"
      "{" +
      P +
      R"(,"reward_type":0,"parameters":{"type":"mid","count":"2"}},)"
      "{" +
      P +
      R"(,"reward_type":0,"parameters":{"type":"big","count":"3"}},)"
      "{" +
      P + R"(,"reward_type":1,"parameters":{"type":"big","count":"4"}}])";
  text.replace(text.find(anchor), anchor.size(), anchor + items);
  const std::string resurrection = R"("resurrectionData":)";
  text.replace(text.find(resurrection), resurrection.size(),
               R"("fortuneTeller":{"adMaxSpecialRewards":2},)" + resurrection);
  return text;
}

}  // namespace TW::RH::Tests::Session
