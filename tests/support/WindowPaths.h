// Where the game's windows and their controls sit in the interface, for tests that find, click and read
// them: one namespace a window, each path named after its steps below the window. Windows the window
// manager opens sit under "BattleWindows"; the battle's HUD, the hub's main page and the reward popup
// are roots of their own.
//
//   driver.Click(Tests::WindowPaths::PauseWindow::kPanelExitButton);
#pragma once

namespace TW::RH::Tests::WindowPaths {

namespace AchievementsWindow {
// The window's own root. Each literal in this namespace spells that root out again, since two
// const char* values cannot be joined with +; renaming a step therefore means editing every
// literal that contains it. The compiler sees only text, so a path that no longer fits the
// interface still builds and is noticed when a test looks for it.
inline constexpr const char* kWindow = "BattleWindows/AchievementsWindow";
inline constexpr const char* kPanel = "BattleWindows/AchievementsWindow/Panel";
inline constexpr const char* kPanelListScrollViewportContent =
    "BattleWindows/AchievementsWindow/Panel/List/Scroll/Viewport/Content";
// The digit is part of the step's name. For another row, build the path from the constant above,
// as std::string(kPanelListScrollViewportContent) + "/Row1"; without std::string the + would not
// compile.
inline constexpr const char* kPanelListScrollViewportContentRow0 =
    "BattleWindows/AchievementsWindow/Panel/List/Scroll/Viewport/Content/Row0";
// Comes after the List paths because the constants are sorted by the bytes of their paths, where
// capitals precede small letters: L is 76 and c is 99. A new path keeps its namespace in that
// order.
inline constexpr const char* kPanelCloseButton = "BattleWindows/AchievementsWindow/Panel/closeButton";
}  // namespace AchievementsWindow

namespace AngelWindow {
// The window itself and its Panel have no constant here; a test that waits for the window needs a
// path of its own, "BattleWindows/AngelWindow".
inline constexpr const char* kPanelCardsCard1 = "BattleWindows/AngelWindow/Panel/Cards/Card1";
}  // namespace AngelWindow

namespace BattleHud {
inline constexpr const char* kAdReward = "BattleHud/AdReward";
inline constexpr const char* kAdRewardButton = "BattleHud/AdReward/Button";
inline constexpr const char* kAdRewardButtonBounce = "BattleHud/AdReward/Button/Bounce";
inline constexpr const char* kAnnouncements = "BattleHud/Announcements";
// ShopAnnounce occurs twice in the HUD: here under Announcements and below under ButtonTemplates.
// The last step alone does not tell the two apart; the full path does.
inline constexpr const char* kAnnouncementsShopAnnounce = "BattleHud/Announcements/ShopAnnounce";
inline constexpr const char* kButtonTemplatesShopAnnounce = "BattleHud/ButtonTemplates/ShopAnnounce";
inline constexpr const char* kControls = "BattleHud/Controls";
inline constexpr const char* kControlsJoystick = "BattleHud/Controls/Joystick";
inline constexpr const char* kControlsJoystickHandle = "BattleHud/Controls/Joystick/Handle";
inline constexpr const char* kControlsJoystickRing = "BattleHud/Controls/Joystick/Ring";
// The HUD has two elements called UltimateButton. This one is nested in Controls and holds the
// Cooldown paths that follow; kUltimateButton near the end is a direct child of BattleHud.
// Swapping them compiles, as both are const char*, but addresses a different element.
inline constexpr const char* kControlsUltimateButton = "BattleHud/Controls/UltimateButton";
inline constexpr const char* kControlsUltimateButtonCooldown = "BattleHud/Controls/UltimateButton/Cooldown";
// A worked example of the naming: the steps Controls, UltimateButton, Cooldown and Fill, written
// together after k, give kControlsUltimateButtonCooldownFill. BattleHud is left out because the
// namespace already says it.
inline constexpr const char* kControlsUltimateButtonCooldownFill =
    "BattleHud/Controls/UltimateButton/Cooldown/Fill";
inline constexpr const char* kControlsUltimateButtonCooldownSeconds =
    "BattleHud/Controls/UltimateButton/Cooldown/Seconds";
inline constexpr const char* kCurrencyPanel = "BattleHud/CurrencyPanel";
inline constexpr const char* kCurrencyPanelAmount = "BattleHud/CurrencyPanel/Amount";
inline constexpr const char* kCurrencyPanelIcon = "BattleHud/CurrencyPanel/Icon";
inline constexpr const char* kFestivalButton = "BattleHud/FestivalButton";
inline constexpr const char* kFestivalButtonIcon = "BattleHud/FestivalButton/Icon";
inline constexpr const char* kFestivalButtonMark = "BattleHud/FestivalButton/Mark";
inline constexpr const char* kInventoryButton = "BattleHud/InventoryButton";
inline constexpr const char* kLinearQuests = "BattleHud/LinearQuests";
inline constexpr const char* kMapButton = "BattleHud/MapButton";
inline constexpr const char* kMenu = "BattleHud/Menu";
inline constexpr const char* kMenuAchievementsButton = "BattleHud/Menu/AchievementsButton";
inline constexpr const char* kMenuAchievementsButtonBadge = "BattleHud/Menu/AchievementsButton/Badge";
inline constexpr const char* kMenuDailyQuestsButton = "BattleHud/Menu/DailyQuestsButton";
inline constexpr const char* kMenuDailyQuestsButtonBadge = "BattleHud/Menu/DailyQuestsButton/Badge";
inline constexpr const char* kMenuShopButton = "BattleHud/Menu/ShopButton";
inline constexpr const char* kMenuShopButtonBadge = "BattleHud/Menu/ShopButton/Badge";
// The step label begins with a small letter in the path but with a capital in the constant's name.
// Names capitalise each step, so take the spelling from the literal and not from the name.
inline constexpr const char* kMenuShopButtonLabel = "BattleHud/Menu/ShopButton/label";
inline constexpr const char* kOfferIcon = "BattleHud/OfferIcon";
inline constexpr const char* kOfferIconTimer = "BattleHud/OfferIcon/Timer";
inline constexpr const char* kPauseButton = "BattleHud/PauseButton";
// Part of the HUD in spite of its ending: it does not lie under "BattleWindows/", the prefix of
// each root path WindowCatalog() builds, so the catalog cannot yield this path.
inline constexpr const char* kRequireLevelWindow = "BattleHud/RequireLevelWindow";
inline constexpr const char* kSettingsButton = "BattleHud/SettingsButton";
inline constexpr const char* kSubscriptionButton = "BattleHud/SubscriptionButton";
inline constexpr const char* kTopBar = "BattleHud/TopBar";
inline constexpr const char* kTopBarExperienceFill = "BattleHud/TopBar/Experience/Fill";
inline constexpr const char* kTopBarExperienceLevel = "BattleHud/TopBar/Experience/Level";
inline constexpr const char* kUltimateButton = "BattleHud/UltimateButton";
inline constexpr const char* kUltimateVignette = "BattleHud/UltimateVignette";
}  // namespace BattleHud

namespace BattlePassWindow {
inline constexpr const char* kWindow = "BattleWindows/BattlePassWindow";
inline constexpr const char* kPanelCloseButton = "BattleWindows/BattlePassWindow/Panel/closeButton";
}  // namespace BattlePassWindow

namespace CommonShopWindow {
inline constexpr const char* kWindow = "BattleWindows/CommonShopWindow";
// The button here is declineButton, as in DemonWindow and ShopSpawnWindow, so a helper that
// appends "/Panel/closeButton" to a window's path does not arrive at this constant.
inline constexpr const char* kPanelDeclineButton = "BattleWindows/CommonShopWindow/Panel/declineButton";
}  // namespace CommonShopWindow

namespace DailyQuestsWindow {
inline constexpr const char* kWindow = "BattleWindows/DailyQuestsWindow";
inline constexpr const char* kPanel = "BattleWindows/DailyQuestsWindow/Panel";
inline constexpr const char* kPanelBarChestsChest0 =
    "BattleWindows/DailyQuestsWindow/Panel/Bar/Chests/Chest0";
inline constexpr const char* kPanelBarExpText = "BattleWindows/DailyQuestsWindow/Panel/Bar/Exp/text";
// Both steps are called Fly, one inside the other. Dropping one would leave a path that still
// looks right but names the parent instead.
inline constexpr const char* kPanelBarFlyFly = "BattleWindows/DailyQuestsWindow/Panel/Bar/Fly/Fly";
inline constexpr const char* kPanelQuestsScrollViewportContent =
    "BattleWindows/DailyQuestsWindow/Panel/Quests/Scroll/Viewport/Content";
// The row lies as deep as the one in AchievementsWindow, but under Quests where that window has
// List. Exchanging only the window's name in the other path would therefore not give this one.
inline constexpr const char* kPanelQuestsScrollViewportContentRow0 =
    "BattleWindows/DailyQuestsWindow/Panel/Quests/Scroll/Viewport/Content/Row0";
inline constexpr const char* kPanelCloseButton = "BattleWindows/DailyQuestsWindow/Panel/closeButton";
inline constexpr const char* kPanelTimer = "BattleWindows/DailyQuestsWindow/Panel/timer";
}  // namespace DailyQuestsWindow

namespace DailyRewardsRegularWindow {
inline constexpr const char* kWindow = "BattleWindows/DailyRewardsRegularWindow";
}  // namespace DailyRewardsRegularWindow

namespace DailyRewardsStartWindow {
inline constexpr const char* kWindow = "BattleWindows/DailyRewardsStartWindow";
// Unlike Row0 or Chest0, this path ends without a digit. A digit appended for a numbered step goes
// on directly, without a slash: Day and 1 give Day1, while Day/1 would be a child of Day.
inline constexpr const char* kPanelScrollViewportContentDay =
    "BattleWindows/DailyRewardsStartWindow/Panel/Scroll/Viewport/Content/Day";
}  // namespace DailyRewardsStartWindow

namespace DemonWindow {
inline constexpr const char* kPanelCardsCard0 = "BattleWindows/DemonWindow/Panel/Cards/Card0";
inline constexpr const char* kPanelCardsCard0Name = "BattleWindows/DemonWindow/Panel/Cards/Card0/Name";
inline constexpr const char* kPanelDealText = "BattleWindows/DemonWindow/Panel/dealText";
inline constexpr const char* kPanelDeclineButton = "BattleWindows/DemonWindow/Panel/declineButton";
inline constexpr const char* kPanelTitle = "BattleWindows/DemonWindow/Panel/title";
}  // namespace DemonWindow

namespace DungeonEnterWindow {
inline constexpr const char* kWindow = "BattleWindows/DungeonEnterWindow";
inline constexpr const char* kPanel = "BattleWindows/DungeonEnterWindow/Panel";
inline constexpr const char* kPanelEnterButton = "BattleWindows/DungeonEnterWindow/Panel/enterButton";
}  // namespace DungeonEnterWindow

namespace DungeonRestartWindow {
// Many of these namespaces declare a kPanel. After a using-directive for two of them, such as this
// one and DungeonEnterWindow, a bare kPanel is ambiguous and does not compile, so keep the
// window's name in front.
inline constexpr const char* kPanel = "BattleWindows/DungeonRestartWindow/Panel";
}  // namespace DungeonRestartWindow

namespace EquipmentRouletteWindow {
inline constexpr const char* kWindow = "BattleWindows/EquipmentRouletteWindow";
inline constexpr const char* kPanelBottomSoftButton =
    "BattleWindows/EquipmentRouletteWindow/Panel/Bottom/SoftButton";
inline constexpr const char* kPanelBottomSoftButtonLabel =
    "BattleWindows/EquipmentRouletteWindow/Panel/Bottom/SoftButton/label";
inline constexpr const char* kReward = "BattleWindows/EquipmentRouletteWindow/Reward";
}  // namespace EquipmentRouletteWindow

namespace FakeMultiplayerWindow {
inline constexpr const char* kWindow = "BattleWindows/FakeMultiplayerWindow";
inline constexpr const char* kPanel = "BattleWindows/FakeMultiplayerWindow/Panel";
}  // namespace FakeMultiplayerWindow

namespace FestivalAchievementsWindow {
inline constexpr const char* kWindow = "BattleWindows/FestivalAchievementsWindow";
inline constexpr const char* kPanelHeader = "BattleWindows/FestivalAchievementsWindow/Panel/Header";
}  // namespace FestivalAchievementsWindow

namespace FestivalMiniGamesWindow {
inline constexpr const char* kWindow = "BattleWindows/FestivalMiniGamesWindow";
// The enter button belongs to InfoWindow, an element inside this window with a Panel of its own.
// InfoWindow is no root: its path too starts with the window's.
inline constexpr const char* kInfoWindowPanelEnterButton =
    "BattleWindows/FestivalMiniGamesWindow/InfoWindow/Panel/enterButton";
inline constexpr const char* kTimer = "BattleWindows/FestivalMiniGamesWindow/Timer";
}  // namespace FestivalMiniGamesWindow

namespace FinishBattleWindow {
inline constexpr const char* kWindow = "BattleWindows/FinishBattleWindow";
inline constexpr const char* kFinishView = "BattleWindows/FinishBattleWindow/FinishView";
inline constexpr const char* kFinishViewPanel = "BattleWindows/FinishBattleWindow/FinishView/Panel";
inline constexpr const char* kFinishViewPanelTitle =
    "BattleWindows/FinishBattleWindow/FinishView/Panel/title";
inline constexpr const char* kFinishViewBackground = "BattleWindows/FinishBattleWindow/FinishView/background";
// TutorialSelectArrow has a constant in four places, each a different element: here, at
// MainScreen's Play and its Talents side button, and at the upgrade button of TalentsWindow. Here
// it hangs on background, a sibling of buttons, so a search below kFinishViewButtons does not meet
// it.
inline constexpr const char* kFinishViewBackgroundTutorialSelectArrow =
    "BattleWindows/FinishBattleWindow/FinishView/background/TutorialSelectArrow";
inline constexpr const char* kFinishViewButtons = "BattleWindows/FinishBattleWindow/FinishView/buttons";
inline constexpr const char* kFinishViewButtonsAds =
    "BattleWindows/FinishBattleWindow/FinishView/buttons/ads";
inline constexpr const char* kFinishViewButtonsClose =
    "BattleWindows/FinishBattleWindow/FinishView/buttons/close";
inline constexpr const char* kFinishViewClickToContinue =
    "BattleWindows/FinishBattleWindow/FinishView/clickToContinue";
}  // namespace FinishBattleWindow

namespace FortuneTellerWindow {
inline constexpr const char* kWindow = "BattleWindows/FortuneTellerWindow";
inline constexpr const char* kPanel = "BattleWindows/FortuneTellerWindow/Panel";
inline constexpr const char* kPanelPanels = "BattleWindows/FortuneTellerWindow/Panel/Panels";
// Ads and Default are two branches below Panels, each with a StartButton of its own. A test has to
// name the branch, since StartButton alone would fit both.
inline constexpr const char* kPanelPanelsAdsStartButton =
    "BattleWindows/FortuneTellerWindow/Panel/Panels/Ads/StartButton";
inline constexpr const char* kPanelPanelsDefaultStartButton =
    "BattleWindows/FortuneTellerWindow/Panel/Panels/Default/StartButton";
}  // namespace FortuneTellerWindow

namespace FreeHardCurrencyWindow {
inline constexpr const char* kWindow = "BattleWindows/FreeHardCurrencyWindow";
// One step, adsButton. The constant of the same name in ReviveWindow stands for two steps,
// ads/button: a name drops the slashes, so how deep an element lies can be read only from the
// literal.
inline constexpr const char* kPanelAdsButton = "BattleWindows/FreeHardCurrencyWindow/Panel/adsButton";
inline constexpr const char* kPanelCloseButton = "BattleWindows/FreeHardCurrencyWindow/Panel/closeButton";
inline constexpr const char* kPanelPrice = "BattleWindows/FreeHardCurrencyWindow/Panel/price";
}  // namespace FreeHardCurrencyWindow

namespace FusionWindow {
inline constexpr const char* kWindow = "BattleWindows/FusionWindow";
inline constexpr const char* kPanel = "BattleWindows/FusionWindow/Panel";
inline constexpr const char* kPanelSuccess = "BattleWindows/FusionWindow/Panel/success";
inline constexpr const char* kPanelSuccessItemName = "BattleWindows/FusionWindow/Panel/success/item/name";
// The step window is an ordinary element inside Panel, while the root is FusionWindow. This close
// button so lies two steps deeper than the Panel/closeButton of other windows.
inline constexpr const char* kPanelWindowBottomCloseButton =
    "BattleWindows/FusionWindow/Panel/window/bottom/closeButton";
}  // namespace FusionWindow

namespace GameModesWindow {
inline constexpr const char* kWindow = "BattleWindows/GameModesWindow";
inline constexpr const char* kPanelCloseButton = "BattleWindows/GameModesWindow/Panel/closeButton";
inline constexpr const char* kPanelTitle = "BattleWindows/GameModesWindow/Panel/title";
}  // namespace GameModesWindow

namespace InventoryBattleWindow {
inline constexpr const char* kWindow = "BattleWindows/InventoryBattleWindow";
// PanelCatalog() clicks a neighbour of equipmentInfo, written relative to the window as
// "Panel/equipmentLayout/heroesButton", whereas paths here start at the interface's root. Renaming
// equipmentLayout means changing both places.
inline constexpr const char* kPanelEquipmentLayoutEquipmentInfoBox =
    "BattleWindows/InventoryBattleWindow/Panel/equipmentLayout/equipmentInfo/box";
inline constexpr const char* kPanelTaroCardsDeckRoot =
    "BattleWindows/InventoryBattleWindow/Panel/taroCards/deck/root";
inline constexpr const char* kCloseButton = "BattleWindows/InventoryBattleWindow/closeButton";
// The subtree that PanelCatalog() lists as "heroSelection": the window's root, a slash and that
// relative path give this text. It has a close button of its own, heroSelection/closeButton, which
// is not kCloseButton above; that one hangs on the window.
inline constexpr const char* kHeroSelection = "BattleWindows/InventoryBattleWindow/heroSelection";
}  // namespace InventoryBattleWindow

namespace LevelUpWindow {
inline constexpr const char* kWindow = "BattleWindows/LevelUpWindow";
inline constexpr const char* kPanelAdButton = "BattleWindows/LevelUpWindow/Panel/AdButton";
}  // namespace LevelUpWindow

namespace LocationMapWindow {
inline constexpr const char* kWindow = "BattleWindows/LocationMapWindow";
// Bar, OfferButton and TopBar hang on the window itself, with no Panel between. Bar and TopBar are
// siblings, so neither path leads to the other.
inline constexpr const char* kBar = "BattleWindows/LocationMapWindow/Bar";
inline constexpr const char* kOfferButton = "BattleWindows/LocationMapWindow/OfferButton";
inline constexpr const char* kTopBar = "BattleWindows/LocationMapWindow/TopBar";
}  // namespace LocationMapWindow

namespace LootBoxShopWindow {
inline constexpr const char* kWindow = "BattleWindows/LootBoxShopWindow";
// The path holds the same word twice in different case: Viewport/Content belongs to the scroll,
// and the last content to NoAds. Changing the case of either step names something else.
inline constexpr const char* kPanelScrollViewportContentNoAdsRectNoAdsContent =
    "BattleWindows/LootBoxShopWindow/Panel/Scroll/Viewport/Content/noAdsRect/NoAds/content";
inline constexpr const char* kPanelCloseButton = "BattleWindows/LootBoxShopWindow/Panel/closeButton";
inline constexpr const char* kPanelTitle = "BattleWindows/LootBoxShopWindow/Panel/title";
}  // namespace LootBoxShopWindow

namespace MainScreen {
inline constexpr const char* kBattlePassButton = "MainScreen/BattlePassButton";
inline constexpr const char* kBattlePassButtonBadge = "MainScreen/BattlePassButton/Badge";
inline constexpr const char* kBattlePassButtonIcon = "MainScreen/BattlePassButton/Icon";
inline constexpr const char* kBottomBar = "MainScreen/BottomBar";
inline constexpr const char* kBottomBarDummy = "MainScreen/BottomBar/Dummy";
inline constexpr const char* kBottomBarDummyLock = "MainScreen/BottomBar/Dummy/Lock";
inline constexpr const char* kBottomBarInventory = "MainScreen/BottomBar/Inventory";
inline constexpr const char* kBottomBarInventoryBadge = "MainScreen/BottomBar/Inventory/Badge";
// Goes one step further than the Lock paths of Dummy, Main and Shop, ending at Body inside Lock.
// Without "/Body" it is the counterpart of those.
inline constexpr const char* kBottomBarInventoryLockBody = "MainScreen/BottomBar/Inventory/Lock/Body";
inline constexpr const char* kBottomBarMain = "MainScreen/BottomBar/Main";
inline constexpr const char* kBottomBarMainIcon = "MainScreen/BottomBar/Main/Icon";
inline constexpr const char* kBottomBarMainLock = "MainScreen/BottomBar/Main/Lock";
inline constexpr const char* kBottomBarShop = "MainScreen/BottomBar/Shop";
inline constexpr const char* kBottomBarShopBadge = "MainScreen/BottomBar/Shop/Badge";
inline constexpr const char* kBottomBarShopBadgeCount = "MainScreen/BottomBar/Shop/Badge/count";
// Shop has two badges side by side: Badge, which holds count, and ColourBadge. A check of one says
// nothing about the other.
inline constexpr const char* kBottomBarShopColourBadge = "MainScreen/BottomBar/Shop/ColourBadge";
inline constexpr const char* kBottomBarShopIcon = "MainScreen/BottomBar/Shop/Icon";
inline constexpr const char* kBottomBarShopLock = "MainScreen/BottomBar/Shop/Lock";
// Talents occurs in BottomBar and again in SideButtons, as Inventory does, each time with its own
// Badge. kBottomBarTalentsBadge and kSideButtonsTalentsBadge are different elements, so a test
// names the group it means.
inline constexpr const char* kBottomBarTalents = "MainScreen/BottomBar/Talents";
inline constexpr const char* kBottomBarTalentsBadge = "MainScreen/BottomBar/Talents/Badge";
inline constexpr const char* kChapterBanner = "MainScreen/Chapter/Banner";
inline constexpr const char* kChapterBannerTitle = "MainScreen/Chapter/Banner/Title";
// The digit of Chapter0 stands in the middle of the path, so another chapter's length cannot be
// reached by appending to this constant: the text has to be built anew from
// "MainScreen/Chapter/Row/Viewport/Content/Chapter" on.
inline constexpr const char* kChapterRowViewportContentChapter0AvailableLength =
    "MainScreen/Chapter/Row/Viewport/Content/Chapter0/Available/Length";
inline constexpr const char* kChapterRowViewportContentChapter0AvailableLocation =
    "MainScreen/Chapter/Row/Viewport/Content/Chapter0/Available/Location";
inline constexpr const char* kChapterStages = "MainScreen/Chapter/Stages";
inline constexpr const char* kDailyRewardsButton = "MainScreen/DailyRewardsButton";
inline constexpr const char* kFestivalButton = "MainScreen/FestivalButton";
inline constexpr const char* kFestivalButtonIcon = "MainScreen/FestivalButton/Icon";
inline constexpr const char* kLocked = "MainScreen/Locked";
inline constexpr const char* kPlay = "MainScreen/Play";
inline constexpr const char* kPlayTutorialSelectArrow = "MainScreen/Play/TutorialSelectArrow";
// Arrow is a child of TutorialSelectArrow, and the name ends in Arrow twice because both steps do.
// With one fewer it is kPlayTutorialSelectArrow, which compiles as well but names the parent.
inline constexpr const char* kPlayTutorialSelectArrowArrow = "MainScreen/Play/TutorialSelectArrow/Arrow";
inline constexpr const char* kQuitHint = "MainScreen/QuitHint";
inline constexpr const char* kSideButtonsInventory = "MainScreen/SideButtons/Inventory";
inline constexpr const char* kSideButtonsInventoryBadge = "MainScreen/SideButtons/Inventory/Badge";
inline constexpr const char* kSideButtonsInventoryBadgeCount = "MainScreen/SideButtons/Inventory/Badge/count";
inline constexpr const char* kSideButtonsTalents = "MainScreen/SideButtons/Talents";
inline constexpr const char* kSideButtonsTalentsBadge = "MainScreen/SideButtons/Talents/Badge";
inline constexpr const char* kSideButtonsTalentsIcon = "MainScreen/SideButtons/Talents/Icon";
inline constexpr const char* kSideButtonsTalentsLock = "MainScreen/SideButtons/Talents/Lock";
inline constexpr const char* kSideButtonsTalentsTutorialSelectArrow =
    "MainScreen/SideButtons/Talents/TutorialSelectArrow";
inline constexpr const char* kUpperPanel = "MainScreen/UpperPanel";
inline constexpr const char* kUpperPanelEnergy = "MainScreen/UpperPanel/Energy";
inline constexpr const char* kUpperPanelEnergyAmount = "MainScreen/UpperPanel/Energy/Amount";
// The step is Fly0 under Energy but FlyIcon under Hard and Soft. A loop over the three groups can
// share "/Amount" and "/Icon", but not this one.
inline constexpr const char* kUpperPanelEnergyFly0 = "MainScreen/UpperPanel/Energy/Fly0";
inline constexpr const char* kUpperPanelEnergyIcon = "MainScreen/UpperPanel/Energy/Icon";
inline constexpr const char* kUpperPanelEnergyOffer = "MainScreen/UpperPanel/Energy/Offer";
inline constexpr const char* kUpperPanelEnergyOfferPanel = "MainScreen/UpperPanel/Energy/Offer/Panel";
inline constexpr const char* kUpperPanelEnergyOfferPanelAds = "MainScreen/UpperPanel/Energy/Offer/Panel/Ads";
// This Hard lies in the Panel of Energy's Offer, three steps below Energy. It is not the Hard
// group directly under UpperPanel, whose paths follow after the timer.
inline constexpr const char* kUpperPanelEnergyOfferPanelHard =
    "MainScreen/UpperPanel/Energy/Offer/Panel/Hard";
inline constexpr const char* kUpperPanelEnergyTimer = "MainScreen/UpperPanel/Energy/Timer";
inline constexpr const char* kUpperPanelHardAmount = "MainScreen/UpperPanel/Hard/Amount";
inline constexpr const char* kUpperPanelHardFlyIcon = "MainScreen/UpperPanel/Hard/FlyIcon";
inline constexpr const char* kUpperPanelHardIcon = "MainScreen/UpperPanel/Hard/Icon";
inline constexpr const char* kUpperPanelLevelBadge = "MainScreen/UpperPanel/Level/Badge";
inline constexpr const char* kUpperPanelLevelValue = "MainScreen/UpperPanel/Level/Value";
inline constexpr const char* kUpperPanelSoft = "MainScreen/UpperPanel/Soft";
inline constexpr const char* kUpperPanelSoftAmount = "MainScreen/UpperPanel/Soft/Amount";
inline constexpr const char* kUpperPanelSoftFlyIcon = "MainScreen/UpperPanel/Soft/FlyIcon";
inline constexpr const char* kUpperPanelSoftIcon = "MainScreen/UpperPanel/Soft/Icon";
}  // namespace MainScreen

namespace MercenaryAltarBannerWindow {
inline constexpr const char* kPanelCloseButton = "BattleWindows/MercenaryAltarBannerWindow/Panel/closeButton";
}  // namespace MercenaryAltarBannerWindow

namespace MergePackWindow {
inline constexpr const char* kWindow = "BattleWindows/MergePackWindow";
inline constexpr const char* kPanel = "BattleWindows/MergePackWindow/Panel";
inline constexpr const char* kPanelDiscountGo = "BattleWindows/MergePackWindow/Panel/discountGo";
}  // namespace MergePackWindow

namespace MobsWaveScreen {
// Lies under BattleWindows like the windows around it, though its name ends in Screen.
// MobsWaveWindow below is a second, separate root; the two differ only in the last word, so a
// mix-up compiles and looks for the other one.
inline constexpr const char* kWindow = "BattleWindows/MobsWaveScreen";
inline constexpr const char* kPanel = "BattleWindows/MobsWaveScreen/Panel";
inline constexpr const char* kPanelStartButton = "BattleWindows/MobsWaveScreen/Panel/startButton";
}  // namespace MobsWaveScreen

namespace MobsWaveWindow {
inline constexpr const char* kWindow = "BattleWindows/MobsWaveWindow";
}  // namespace MobsWaveWindow

namespace PauseWindow {
// The text WindowCatalog() builds as rootPath from "BattleWindows/" and the name PauseWindow;
// WindowIsUp asks whether that element exists and is active. The catalog's templatePath,
// "Windows/PauseWindow", leads to a template file in the content folder and is no path in the
// interface.
inline constexpr const char* kWindow = "BattleWindows/PauseWindow";
inline constexpr const char* kPanel = "BattleWindows/PauseWindow/Panel";
inline constexpr const char* kPanelAbilitiesPanelScrollViewportContent =
    "BattleWindows/PauseWindow/Panel/AbilitiesPanel/Scroll/Viewport/Content";
inline constexpr const char* kPanelExitPanel = "BattleWindows/PauseWindow/Panel/ExitPanel";
// Two different buttons have Exit in their names: this okButton lies inside ExitPanel, while
// kPanelExitButton is exitButton directly on Panel, beside ExitPanel.
inline constexpr const char* kPanelExitPanelOkButton = "BattleWindows/PauseWindow/Panel/ExitPanel/okButton";
inline constexpr const char* kPanelContinueButton = "BattleWindows/PauseWindow/Panel/continueButton";
inline constexpr const char* kPanelExitButton = "BattleWindows/PauseWindow/Panel/exitButton";
inline constexpr const char* kPanelTitle = "BattleWindows/PauseWindow/Panel/title";
inline constexpr const char* kCloseButton = "BattleWindows/PauseWindow/closeButton";
}  // namespace PauseWindow

namespace RateUsWindow {
inline constexpr const char* kWindow = "BattleWindows/RateUsWindow";
// Feedback has a Panel of its own next to the window's Panel, and each holds a title. The word
// Feedback in the name tells kFeedbackPanelTitle from kPanelTitle, and this close button is the
// one on Feedback's panel.
inline constexpr const char* kFeedbackPanelCloseButton =
    "BattleWindows/RateUsWindow/Feedback/Panel/closeButton";
inline constexpr const char* kFeedbackPanelTitle = "BattleWindows/RateUsWindow/Feedback/Panel/title";
inline constexpr const char* kPanelStarsStar4 = "BattleWindows/RateUsWindow/Panel/Stars/star4";
inline constexpr const char* kPanelLaterButton = "BattleWindows/RateUsWindow/Panel/laterButton";
inline constexpr const char* kPanelOpenButton = "BattleWindows/RateUsWindow/Panel/openButton";
inline constexpr const char* kPanelTitle = "BattleWindows/RateUsWindow/Panel/title";
}  // namespace RateUsWindow

namespace RecurringEventsAchievementsWindow {
inline constexpr const char* kWindow = "BattleWindows/RecurringEventsAchievementsWindow";
}  // namespace RecurringEventsAchievementsWindow

namespace ReviveWindow {
inline constexpr const char* kPanel = "BattleWindows/ReviveWindow/Panel";
inline constexpr const char* kPanelAdsButton = "BattleWindows/ReviveWindow/Panel/ads/button";
inline constexpr const char* kPanelHardButton = "BattleWindows/ReviveWindow/Panel/hard/button";
inline constexpr const char* kPanelHardButtonLabel = "BattleWindows/ReviveWindow/Panel/hard/button/label";
inline constexpr const char* kSpecialPack = "BattleWindows/ReviveWindow/SpecialPack";
}  // namespace ReviveWindow

namespace RewardPopup {
inline constexpr const char* kClose = "RewardPopup/Close";
inline constexpr const char* kContent = "RewardPopup/Content";
inline constexpr const char* kContentBack = "RewardPopup/Content/Back";
inline constexpr const char* kContentHeader = "RewardPopup/Content/Header";
inline constexpr const char* kContentHeaderTitle = "RewardPopup/Content/Header/title";
// The last step is content with a small c, below Rewards; the Content before it is the popup's
// own. The constant's name hides the difference, so copy the literal.
inline constexpr const char* kContentRewardsContent = "RewardPopup/Content/Rewards/content";
}  // namespace RewardPopup

namespace SettingsWindow {
inline constexpr const char* kWindow = "BattleWindows/SettingsWindow";
inline constexpr const char* kBackdrop = "BattleWindows/SettingsWindow/Backdrop";
inline constexpr const char* kPanelLevel = "BattleWindows/SettingsWindow/Panel/level";
inline constexpr const char* kPanelTitle = "BattleWindows/SettingsWindow/Panel/title";
}  // namespace SettingsWindow

namespace ShopSpawnWindow {
inline constexpr const char* kWindow = "BattleWindows/ShopSpawnWindow";
inline constexpr const char* kPanel = "BattleWindows/ShopSpawnWindow/Panel";
inline constexpr const char* kPanelDeclineButton = "BattleWindows/ShopSpawnWindow/Panel/declineButton";
inline constexpr const char* kPanelTitle = "BattleWindows/ShopSpawnWindow/Panel/title";
}  // namespace ShopSpawnWindow

namespace StarterPackWindow {
inline constexpr const char* kWindow = "BattleWindows/StarterPackWindow";
inline constexpr const char* kPanel = "BattleWindows/StarterPackWindow/Panel";
inline constexpr const char* kPanelBuyButton = "BattleWindows/StarterPackWindow/Panel/buyButton";
inline constexpr const char* kPanelCloseButton = "BattleWindows/StarterPackWindow/Panel/closeButton";
inline constexpr const char* kPanelShowcase = "BattleWindows/StarterPackWindow/Panel/showcase";
}  // namespace StarterPackWindow

namespace SubscriptionWindow {
inline constexpr const char* kWindow = "BattleWindows/SubscriptionWindow";
inline constexpr const char* kPanelCloseButton = "BattleWindows/SubscriptionWindow/Panel/closeButton";
}  // namespace SubscriptionWindow

namespace TalentsWindow {
inline constexpr const char* kWindow = "BattleWindows/TalentsWindow";
inline constexpr const char* kPanelGrid = "BattleWindows/TalentsWindow/Panel/Grid";
inline constexpr const char* kPanelTalentsUpgradePanelUpgradeButton =
    "BattleWindows/TalentsWindow/Panel/Talents/UpgradePanel/upgradeButton";
// The arrow hangs on the button itself: this path is kPanelTalentsUpgradePanelUpgradeButton plus
// "/TutorialSelectArrow". Renaming Talents, UpgradePanel or upgradeButton means changing both
// literals together.
inline constexpr const char* kPanelTalentsUpgradePanelUpgradeButtonTutorialSelectArrow =
    "BattleWindows/TalentsWindow/Panel/Talents/UpgradePanel/upgradeButton/TutorialSelectArrow";
inline constexpr const char* kPanelUpgradeResult = "BattleWindows/TalentsWindow/Panel/UpgradeResult";
inline constexpr const char* kPanelCloseButton = "BattleWindows/TalentsWindow/Panel/closeButton";
inline constexpr const char* kPanelTitle = "BattleWindows/TalentsWindow/Panel/title";
// A second close button: this one hangs on the window itself, kPanelCloseButton on its Panel. The
// two names differ by one word and both compile, so check which element a test means to click.
inline constexpr const char* kCloseButton = "BattleWindows/TalentsWindow/closeButton";
}  // namespace TalentsWindow

}  // namespace TW::RH::Tests::WindowPaths
