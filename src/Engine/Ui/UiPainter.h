// Turns the interface tree into the frame's draw list: canvases by sort order, elements in tree order,
// with canvas-group alpha, masks as clip rects and every element's transform applied.
#pragma once

#include "Engine/Rendering/UiDrawList.h"
#include "Engine/Ui/SpriteAtlas.h"
#include "Engine/Ui/UiSystem.h"

namespace TW::RH::Engine::Ui {

// Appends the visible interface to `out`. `atlas` may be null (images then draw as plain quads).
void PaintUi(UiSystem& ui, const SpriteAtlas* atlas, Rendering::UiDrawList& out);

}  // namespace TW::RH::Engine::Ui
