// Draws the cheat panel as Dear ImGui windows and hands the developer's clicks, edits and toggles to it.
// Call only inside the window back-end's ImGui frame.
#pragma once

#include "DebugModule/CheatPanel.h"

namespace TW::RH::Project::Scripts::Debug {

void DrawCheatPanel(CheatPanel& panel);

}  // namespace TW::RH::Project::Scripts::Debug
