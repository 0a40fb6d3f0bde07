// The presentation layer's fixed names and values: localisation keys of the quality levels, the back-key
// stream, the click throttle, scene and save names, inline sprite tags of texts, animation parameter
// names, keyboard axes, the default advert placement and the analytics event names. Nothing here
// changes at run time. (The rules layer keeps its own CoreLogic::Defaults::ConstDefaults.)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Common/OrderedMap.h"
#include "Common/Reactive/Observable.h"
#include "ScenicLogic/Quality/QualitySetting.h"

namespace TW::RH::Engine {
// Declared rather than included: this header uses the type just by reference, so files that
// include it do not depend on the engine's clock header.
class Time;
}
namespace TW::RH::Engine::Ui {
// Likewise used by reference alone; the source file includes the full definition.
class EventSystem;
}

namespace TW::RH::ScenicLogic::Defaults {

// A namespace-like struct with static members and no state, so no object of it is needed. The text
// constants are views of string literals, which live as long as the program, so a view may be
// stored without copying the text.
struct ConstDefaults {
  // These four are localisation keys, not the text a player sees. Settings::GetQualitySettingKey
  // chooses among them, so High gives "Window_setting_quality_high". A new level needs both a key
  // here and a case in that switch.
  static constexpr std::string_view QualitySettingLowKey = "Window_setting_quality_low";
  static constexpr std::string_view QualitySettingNormalKey = "Window_setting_quality_normal";
  static constexpr std::string_view QualitySettingHighKey = "Window_setting_quality_high";
  static constexpr std::string_view QualitySettingUltraKey = "Window_setting_quality_ultra";

  struct Ads {
    // Matched as text, so the capital V in the middle counts.
    static constexpr std::string_view DefaultPlacementId = "rewardedVideo";
  };

  // Parameter names of the characters' animations.
  struct AnimatorKeys {
    // The parameter names follow a pattern: the number is a bare noun, the triggers start with
    // "on_" and the flags start with "is_". They must equal the names in the animation data letter
    // for letter, since the compiler cannot check them.
    static constexpr std::string_view MoveSpeedValueKey = "move_speed";
    static constexpr std::string_view HitTriggerKey = "on_hit";
    static constexpr std::string_view AttackTriggerKey = "on_attack";
    static constexpr std::string_view DieFlagKey = "is_dead";
    static constexpr std::string_view SpawnFlagKey = "is_spawned";
    static constexpr std::string_view GroundedFlagKey = "is_grounded";
    static constexpr std::string_view BoostFlagKey = "is_boost";
    // Has the "is_" form of the flags above, although its constant does not carry the word Flag.
    static constexpr std::string_view LobbyKey = "is_lobby";
  };

  struct Core {
    static constexpr int32_t LastTutorialStage = 10;
  };

  struct KeyboardInput {
    // A compile-time constant, so a keyboard branch guarded with if constexpr can be left out of
    // the build. The axis names below stay defined either way.
    static constexpr bool IsSupported = false;
    static constexpr std::string_view HorizontalAxis = "Horizontal";
    static constexpr std::string_view VerticalAxis = "Vertical";
  };

  struct Saves {
    // A bare folder name without a separator; the code that uses it has to join it to a parent
    // path.
    static constexpr std::string_view DownloadsCacheFolder = "DownloadedFilesCache";
    // The dot is part of the value, so it is appended directly: "slot" becomes "slot.bin". Adding
    // another dot would give a different file name.
    static constexpr std::string_view FileExtension = ".bin";
    // Part of the stored data's format: with another text here, a time saved under the old key is
    // no longer found.
    static constexpr std::string_view TimeSaveKey = "localSaveTime";
  };

  // Scene names are looked up as text, so a renamed scene has to be renamed here as well. The
  // fixed scenes are constants, while the chapter scenes come from a table because their names are
  // put together from the chapter number.
  struct SceneName {
    static constexpr std::string_view AppStart = "AppStart";
    static constexpr std::string_view Meta = "Meta";
    // Also the beginning of the chapter scene names, such as "Core_ResourceManagement_Chapter_1",
    // so compare the whole name and not a prefix.
    static constexpr std::string_view Core = "Core";
    // The hub: the game's home between stages.
    static constexpr std::string_view Hub = "Hub";
    // Chapter id to the scene of its world, "chapter_1" to "chapter_6" in order.
    [[nodiscard]] static const OrderedMap<std::string, std::string>& CoreResourcesByChapter();
    // Next chapter id to the hero level from which its world is loaded in advance.
    [[nodiscard]] static const OrderedMap<std::string, int32_t>& CoreResourcesByChapterToLevelPreload();
  };

  // Inline sprite tags of the text renderer.
  struct Sprites {
    // These tags are placed inside a text and replaced by a picture when it is drawn. The sprite
    // name must match the sprite data exactly, including capitals and underscores.
    static constexpr std::string_view DefaultSprite_Crystall = "<sprite name=Crystall>";
    // Differs in form from its neighbours: it gives a value to the sprite attribute itself as well
    // as a name, and both values are quoted. The backslashes are C++ escapes and not part of the
    // text.
    static constexpr std::string_view DefaultSprite_Amethyst = "<sprite=\"Amethyst\" name=\"Amethyst1\">";
    static constexpr std::string_view DefaultSprite_Crystall_Gray = "<sprite name=Crystall_Gray>";
    static constexpr std::string_view DefaultSprite_Energy = "<sprite name=Energy>";
    static constexpr std::string_view DefaultSprite_AD = "<sprite name=AD>";
    static constexpr std::string_view DefaultSprite_Gold = "<sprite name=Gold>";
    // The two key sprites have lower-case names, unlike the sprites above.
    static constexpr std::string_view DefaultSprite_Rich_Key = "<sprite name=rich_key>";
    static constexpr std::string_view DefaultSprite_Old_Key = "<sprite name=old_key>";
  };

  // Clicks at 0.0, 0.6 and 1.2 seconds show the rule: the first passes, the second falls inside
  // the one-second window and is dropped, and the third passes. The dropped click does not
  // lengthen the window.
  struct Throttle {
    // Seconds of real time after a handled click during which a throttled button ignores clicks.
    static constexpr double Click = 1.0;
    // `clicks` as a throttled button handles them: the first one passes, then nothing for Click
    // seconds of real time (the game's time scale does not matter). `time` must outlive the stream.
    [[nodiscard]] static TW::RH::Common::Reactive::Observable<TW::RH::Common::Reactive::Unit> Clicks(
        TW::RH::Common::Reactive::Observable<TW::RH::Common::Reactive::Unit> clicks,
        const Engine::Time& time);
  };

  // The lookup returns a key for the localisation tables, so the caller still has to translate it,
  // and has to cope with an empty view when the value is no known level.
  struct Settings {
    // The label key of a quality level; the empty text for any other value.
    [[nodiscard]] static std::string_view GetQualitySettingKey(Quality::QualitySetting setting);
  };

  // The stream comes straight from the event system, which already limits it to one press per
  // frame, so no throttle from the struct above is applied here.
  struct Controls {
    // One value in each frame in which the back key (Escape) goes down; holding it sends nothing more.
    // `events` must outlive the stream.
    [[nodiscard]] static TW::RH::Common::Reactive::Observable<TW::RH::Common::Reactive::Unit> ClickBackButton(
        Engine::Ui::EventSystem& events);
  };

  // The constant's name matters to the code and its text to whoever receives the event. Renaming a
  // constant leaves the reports as they are, but changing a text makes the receiver see a
  // different event and splits its statistics.
  struct Analytics {
    // The names the analytics layer reports events under.
    struct Events {
      // Some texts begin with "am_" and others do not. The prefix is written out in each text that
      // has it, so a new event must include it here if it is wanted.
      static constexpr std::string_view Unknown = "am_unknown";
      static constexpr std::string_view ApplicationLowMemory = "low_memory";
      static constexpr std::string_view SessionStart = "am_session_start";
      static constexpr std::string_view SessionLoadingTime = "am_session_loading_time";
      // The first, second and fifth sessions have a name of their own; there is none here for the
      // third or fourth.
      static constexpr std::string_view FirstSessionLoadingEnd = "first_session_loading_end";
      static constexpr std::string_view SecondSessionLoadingEnd = "second_session_loading_end";
      static constexpr std::string_view FifthSessionLoadingEnd = "fifth_session_loading_end";
      // The four payment events share the prefix "am_payment_", so a filter on it catches attempt,
      // process, completion and failure together.
      static constexpr std::string_view PaymentAttempt = "am_payment_attempt";
      static constexpr std::string_view PaymentProcess = "am_payment_process";
      static constexpr std::string_view PaymentCompleted = "am_payment_completed";
      static constexpr std::string_view PaymentFailed = "am_payment_failed";
      static constexpr std::string_view RewardedGameHud = "rewarded_game_hud";
      static constexpr std::string_view RewardedDone = "rewarded_done";
      static constexpr std::string_view AdRevenueConst = "ad_revenue";
      // Not the same event as HeroUpgraded further down, whose text is "hero_upgraded". A search
      // for texts that start with "hero_" misses this one because of its prefix.
      static constexpr std::string_view HeroLevelUp = "am_hero_level_up";
      static constexpr std::string_view GameplayLevelCompleted = "am_gameplay_level_completed";
      static constexpr std::string_view GameplayDeath = "am_gameplay_death";
      static constexpr std::string_view OpenWindow = "am_open_window";
      // The text is "npc_window_closed", so it shares neither prefix nor wording with OpenWindow;
      // look for both texts when pairing openings with closings.
      static constexpr std::string_view HideWindow = "npc_window_closed";
      static constexpr std::string_view BattlePassInteractionResultFromPromoWindow =
          "am_battle_pass_interaction_result_from_promo_window";
      static constexpr std::string_view OfferPackWindowInteracted = "am_offer_pack_window_interaction";
      static constexpr std::string_view RateUsFeedback = "rate_us_feedback_text";
      static constexpr std::string_view RHLifetimeMin = "rh_lifetime_min";
      // The 500 appears in the constant alone; the reported text carries no number.
      static constexpr std::string_view LongLifeTime_500 = "FB_long_lifetime";
      // Each count of watched adverts, 10, 25, 50 and 100, is a separate event with the number in
      // its text. Another milestone therefore needs another constant.
      static constexpr std::string_view RH10AdsWathced = "rh_10_ads_watched";
      static constexpr std::string_view RH25AdsWathced = "rh_25_ads_watched";
      static constexpr std::string_view RH50AdsWathced = "rh_50_ads_watched";
      static constexpr std::string_view RH100AdsWathced = "rh_100_ads_watched";
      static constexpr std::string_view RouletteRolled = "roulette_rolled";
      static constexpr std::string_view OpenGate = "gate_opened";
      static constexpr std::string_view DailyRewardReceived = "daily_reward_received";
      static constexpr std::string_view ChapterChanged = "chapter_changed";
      static constexpr std::string_view ActivateUltimate = "activate_ultimate";
      static constexpr std::string_view Subscription = "subscription";
      static constexpr std::string_view MonsterKilled = "monster_killed";
      static constexpr std::string_view BossKilled = "boss_killed";
      static constexpr std::string_view SoulsExchanged = "souls_exchanged";
      static constexpr std::string_view GetMercenaryCrystals = "mercenary_crystals_get";
      static constexpr std::string_view MercenaryLevelUp = "mercenary_level_up";
      // What the constant calls an altar is a hub in the text, so search reports for
      // "mercenary_hub_level_up".
      static constexpr std::string_view MercenaryAltarLevelUp = "mercenary_hub_level_up";
      // Reported as a general status change; the text does not mention the altar.
      static constexpr std::string_view MercenaryUpgradedToAltar = "mercenary_status_changed";
      static constexpr std::string_view CharacteristicLevelUp = "characteristic_level_up";
      static constexpr std::string_view AudioSettingsChanged = "audio_settings_changed";
      static constexpr std::string_view HapticSettingsChanged = "haptic_settings_changed";
      static constexpr std::string_view AchieveCompleted = "achieve_completed";
      static constexpr std::string_view LinearQuestCompleted = "linear_quest_completed";
      static constexpr std::string_view LocalQuestTaken = "local_quest_taked";
      static constexpr std::string_view LocalQuestCompleted = "local_quest_completed";
      static constexpr std::string_view TalentUpgraded = "talents_upgraded";
      // The text speaks of a clicked link rather than a redirect.
      static constexpr std::string_view UrlRedirected = "link_clicked";
      static constexpr std::string_view InstallReferrerReceived = "install_referrer_received";
      static constexpr std::string_view CraftFused = "craft_fused";
      static constexpr std::string_view ItemUpgraded = "item_upgraded";
      static constexpr std::string_view ItemDismantled = "item_dismantled";
      static constexpr std::string_view LootBoxOpened = "lootbox_opened";
      static constexpr std::string_view NpcSummoned = "npc_summoned";
      static constexpr std::string_view ItemDropped = "item_dropped";
      // The text starts with "everyday", while the reward event above starts with "daily", so one
      // search word does not find both.
      static constexpr std::string_view EverydayQuestCompleted = "everyday_quest_completed";
      static constexpr std::string_view BattlePassLevelGot = "battle_pass_level_got";
      static constexpr std::string_view BattlePassRewardReceived = "battle_pass_reward_received";
      static constexpr std::string_view HeroReceived = "hero_received";
      static constexpr std::string_view HeroUpgraded = "hero_upgraded";
      static constexpr std::string_view OfferWindowShowed = "offer_window_showed";
      static constexpr std::string_view ArenaPlaytimeMIN = "arena_playtime_min";
      static constexpr std::string_view ArenaFightEnded = "arena_fight_ended";
      static constexpr std::string_view ArenaLeaderboardStatus = "arena_leaderboard_status";
      static constexpr std::string_view ArenaRewardReceived = "arena_reward_received";
      static constexpr std::string_view RateUsResult = "rate_us_result";
      static constexpr std::string_view PushOpen = "push_open";
      static constexpr std::string_view PushSend = "push_send";
      static constexpr std::string_view PushWork = "push_work";
      static constexpr std::string_view PushShown = "push_shown";
      static constexpr std::string_view PushDisable = "push_disable";
      // The start of a dungeon is reported as "dungeon_entered"; completion and death use the same
      // word as their constants.
      static constexpr std::string_view DungeonStarted = "dungeon_entered";
      static constexpr std::string_view DungeonCompleted = "dungeon_completed";
      static constexpr std::string_view DungeonDeath = "dungeon_death";
      // The constant names the object, the text also says what happened to it: it was destroyed.
      static constexpr std::string_view BreakableObject = "breakable_object_destroyed";
      // These words also occur inside the two "not_enough_disk_space" names below, so a receiver
      // has to match the whole text and not a part of it.
      static constexpr std::string_view DiskSpace = "disk_space";
      static constexpr std::string_view DownloadSpeed = "download_speed";
      static constexpr std::string_view StartFestivalPinataMiniGame = "festival_pinata_start";
      static constexpr std::string_view CompleteFestivalPinataMiniGame = "festival_pinata_end_action";
      static constexpr std::string_view StartFestivalHideAndSeekMiniGame = "festival_hide_and_seek_start";
      // Writes "hideandseek" as one word, whereas the start and end events write "hide_and_seek".
      // A filter on the prefix "festival_hide_and_seek" finds those two and misses this one.
      static constexpr std::string_view CompleteFestivalHideAndSeekStage = "festival_hideandseek_action";
      static constexpr std::string_view CompleteFestivalHideAndSeek = "festival_hide_and_seek_end_action";
      static constexpr std::string_view GetFestivalCurrency = "festival_currency_source";
      static constexpr std::string_view GetFestivalAchievement = "festival_tasks_complete";
      static constexpr std::string_view FestivalExchangeComplete = "festival_exchange_complete";
      static constexpr std::string_view FestivalMilestoneReached = "festival_milestone_complete";
      static constexpr std::string_view MobWaveWinWindowClosed = "mob_waves_win_window_closed";
      static constexpr std::string_view MobWaveDefeat = "mob_waves_defeat";
      // The text ends in "done" and does not contain the word ad.
      static constexpr std::string_view AppOpenAdShowed = "app_open_done";
      static constexpr std::string_view TaroCardCollected = "taro_card_collected";
      static constexpr std::string_view TaroCardEquipped = "taro_card_equipped";
      static constexpr std::string_view TaroCardUpgraded = "taro_card_upgraded";
      static constexpr std::string_view TaroCardMatchedWithEquipment = "taro_card_matched_with_equipment";
      static constexpr std::string_view ResistibleBossEncounterFinished =
          "resistible_boss_encounter_finished";
      static constexpr std::string_view AmuletTrophyCollected = "amulet_trophy_collected";
      static constexpr std::string_view AmuletTrophyEquipped = "amulet_trophy_equipped";
      // The recurring events are reported under the prefix "regular_event_", which the four
      // constants here share.
      static constexpr std::string_view RecurringEventStart = "regular_event_task_start";
      static constexpr std::string_view RecurringEventComplete = "regular_event_task_complete";
      static constexpr std::string_view RecurringEventExchangeComplete = "regular_event_exchange_complete";
      static constexpr std::string_view RecurringEventCurrencyCollect = "regular_event_currency_source";
      static constexpr std::string_view SaveSerializationError = "save_deserialization_error";
      static constexpr std::string_view NotEnoughRamToShowAdsEvent = "not_enough_ram_to_show_ads";
      // Shares its beginning with the save-state event below; just the ending tells a failed
      // advert load from a failed save.
      static constexpr std::string_view NotEnoughDiskSpaceToLoadAdsEvent =
          "not_enough_disk_space_to_load_ads";
      static constexpr std::string_view NotEnoughDiskSpaceToSaveStateEvent =
          "not_enough_disk_space_to_save_state";
      static constexpr std::string_view CrystalCurrencyCollected = "crystal_currency_collected";
      static constexpr std::string_view GoldCurrencyCollected = "gold_currency_collected";
      static constexpr std::string_view OnMapLocationTeleported = "on_map_location_teleported";
      static constexpr std::string_view MapOfferCurrencyExchangeSuccess =
          "map_offer_currency_exchange_success";
    };
  };
};

}  // namespace TW::RH::ScenicLogic::Defaults
