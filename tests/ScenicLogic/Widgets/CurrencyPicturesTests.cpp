// One picture per currency: the wallet, the reward tiles, the prices' inline sprites, the shop's stat
// cards and its packs all draw crystals and gems alike, so a price never shows the other currency's coin.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <stb/stb_image.h>
#include <nlohmann/json.hpp>

#include "EngineTesting/Ui/UiTestDriver.h"
#include "HeadlessGame.h"
#include "HubPlay.h"
#include "TestPaths.h"
#include "WindowPaths.h"

namespace TW::RH::Tests::Widgets {
namespace {

// A sheet's cell: whether its picture covers each probe point (x, y in -1..1 from the cell's centre, y up),
// and the colour it has there. The probes lie in the cell's lower half, where no sheet shades its shapes:
// the centre, a diamond's and a disc's limits along the diagonal, and near a side.
struct Picture {
  std::vector<bool> covered;
  std::array<unsigned char, 3> colour{};

  bool operator==(const Picture&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Picture& picture) {
  out << "colour " << int{picture.colour[0]} << "," << int{picture.colour[1]} << "," << int{picture.colour[2]}
      << " covering";
  for (const bool covered : picture.covered) out << " " << covered;
  return out;
}

class Sheets {
 public:
  // "Sheet/id" as the interface names sprites.
  Picture Of(const std::string& sprite) {
    const auto slash = sprite.find('/');
    const std::string sheet = sprite.substr(0, slash);
    const std::string id = sprite.substr(slash + 1);
    Loaded& loaded = Load(sheet);
    const auto& cell = loaded.cells.at(id);
    const int x0 = cell[0], y0 = cell[1], size = cell[2];
    const auto pixel = [&](float x, float y) {
      const int px = x0 + static_cast<int>((x + 1.0f) * 0.5f * size);
      const int py = y0 + static_cast<int>((1.0f - y) * 0.5f * size);
      return &loaded.rgba[(static_cast<size_t>(py) * loaded.width + px) * 4];
    };
    const unsigned char* centre = pixel(0.0f, -0.3f);
    Picture picture;
    picture.colour = {centre[0], centre[1], centre[2]};
    for (const auto& [x, y] : std::vector<std::pair<float, float>>{
             {0.0f, -0.3f}, {0.45f, -0.45f}, {0.58f, -0.58f}, {0.75f, -0.05f}, {-0.3f, -0.62f}}) {
      const unsigned char* at = pixel(x, y);
      picture.covered.push_back(at[3] == 255 && at[0] == centre[0] && at[1] == centre[1] &&
                                at[2] == centre[2]);
    }
    return picture;
  }

 private:
  struct Loaded {
    std::vector<unsigned char> rgba;
    int width = 0;
    std::map<std::string, std::array<int, 4>> cells;
  };
  Loaded& Load(const std::string& sheet) {
    if (auto found = sheets_.find(sheet); found != sheets_.end()) return found->second;
    Loaded& loaded = sheets_[sheet];
    std::ifstream file(ContentDir() / "Textures/UI" / (sheet + ".json"));
    const auto json = nlohmann::json::parse(file);
    for (const auto& [id, rect] : json["sprites"].items()) loaded.cells[id] = rect.get<std::array<int, 4>>();
    int height = 0, channels = 0;
    const std::string png = (ContentDir() / "Textures/UI" / (sheet + ".png")).string();
    unsigned char* pixels = stbi_load(png.c_str(), &loaded.width, &height, &channels, 4);
    EXPECT_NE(pixels, nullptr) << png;
    if (pixels != nullptr) {
      loaded.rgba.assign(pixels, pixels + static_cast<size_t>(loaded.width) * height * 4);
      stbi_image_free(pixels);
    }
    return loaded;
  }
  std::map<std::string, Loaded> sheets_;
};

TEST(CurrencyPictures, EverySheetDrawsCrystalsAndGemsAlike) {
  // The inline sprites prices name: "Gold" is the hard currency's, "Crystall" the soft one's.
  const std::map<std::string, std::vector<std::string>> pictures = {
      {"crystals", {"Items/Soft", "Shop/Soft", "Rewards/Soft", "Inline/Crystall", "ShopPacks/icon_crystals"}},
      {"gems", {"Items/Hard", "Shop/Hard", "Rewards/Hard", "Inline/Gold", "ShopPacks/icon_coins_small"}},
  };
  Sheets sheets;
  std::vector<Picture> seen;
  for (const auto& [currency, sprites] : pictures) {
    const Picture first = sheets.Of(sprites.front());
    for (const auto& sprite : sprites) EXPECT_EQ(sheets.Of(sprite), first) << currency << ": " << sprite;
    for (const auto& other : seen) EXPECT_NE(first, other) << currency << " looks like another currency";
    seen.push_back(first);
  }
}

// The wallet over the hub shows the same pictures as the reward tiles.
TEST(CurrencyPictures, TheHubsWalletShowsEachCurrencysPicture) {
  HeadlessGame game;
  ASSERT_TRUE(WaitForHub(game.Host(), [&] { game.Run(1); }));
  const Engine::Ui::UiTestDriver ui(game.Host().Ui());
  EXPECT_EQ(ui.Sprite(Tests::WindowPaths::MainScreen::kUpperPanelSoftIcon), "Items/Soft");
  EXPECT_EQ(ui.Sprite(Tests::WindowPaths::MainScreen::kUpperPanelHardIcon), "Items/Hard");
  EXPECT_EQ(ui.Sprite(Tests::WindowPaths::MainScreen::kUpperPanelSoftFlyIcon), "Items/Soft")
      << "the coins that fly to the counter";
  EXPECT_EQ(ui.Sprite(Tests::WindowPaths::MainScreen::kUpperPanelHardFlyIcon), "Items/Hard");
}

}  // namespace
}  // namespace TW::RH::Tests::Widgets
