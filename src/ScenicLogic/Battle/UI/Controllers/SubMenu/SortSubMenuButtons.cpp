/*
 * Does its work once, on the first tick or an earlier direct call: it loads the icon table, sets
 * the unlock level on the gate of each window button, then hands the buttons their places anew in
 * order of level.
 */
#include "ScenicLogic/Battle/UI/Controllers/SubMenu/SortSubMenuButtons.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "CoreLogic/Defaults/DefsManager.h"
#include "Engine/Resources.h"
#include "Engine/Ui/Element.h"
#include "ScenicLogic/Battle/UI/Controllers/BattleWindowButtons/ButtonOpenerWindow.h"
#include "ScenicLogic/Battle/UI/Controllers/Utils/ActiveByLevelController.h"
#include "ScenicLogic/Battle/UI/LevelsToUnlockIcons.h"
#include "ScenicLogic/Injection/ScenicInjector.h"

namespace TW::RH::ScenicLogic::Battle::UI::Controllers::SubMenu {

void SortSubMenuButtons::Tick(float) {
  Sort();
}

void SortSubMenuButtons::InjectServices(CoreLogic::Container::IServiceProvider& provider) {
  resources_ = provider.GetService<Engine::Resources>();
  defs_ = provider.GetService<CoreLogic::Defaults::DefsManager>();
}

void SortSubMenuButtons::Sort() {
  if (sorted_) return;
  // Set before the work, so services missing at this moment aren't asked for again later.
  sorted_ = true;
  Injection::ScenicInjector::Inject(*this);
  const auto& defs = defs_;
  const auto icons = LevelsToUnlockIcons::Load(resources_.get(), levelsToUnlockIcons_);
  struct Entry {
    Engine::Ui::Element* element;
    int32_t level;
  };
  // Both lists are filled before anything moves, so no child changes place while the children are
  // being walked.
  std::vector<Entry> entries;
  std::vector<int> places;
  for (const auto& child : Owner().Children()) {
    const auto* opener = child->Get<BattleWindowButtons::ButtonOpenerWindow>();
    auto* gate = child->Get<Utils::ActiveByLevelController>();
    if (opener == nullptr || gate == nullptr) continue;
    const auto key = icons ? icons->GetKey(opener->GetBattleWindowType()) : std::nullopt;
    // Without an icon table the key is empty, and the gate still gets a level. The sort reads the
    // level back from the gate.
    gate->SetLevelToUnlock(UnlockLevel(defs.get(), key));
    entries.push_back({child.get(), gate->LevelToUnlock()});
    places.push_back(child->SiblingIndex());
  }
  // Only the entries are sorted; the places stay in the order of the walk. Levels 7, 3, 5 at
  // places 0, 2, 3 become 3, 5, 7 at 0, 2, 3.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.level < b.level; });
  // The k-th earliest takes the k-th of the places the buttons had.
  for (size_t k = 0; k < entries.size(); ++k) entries[k].element->SetSiblingIndex(places[k]);
}

}  // namespace TW::RH::ScenicLogic::Battle::UI::Controllers::SubMenu
