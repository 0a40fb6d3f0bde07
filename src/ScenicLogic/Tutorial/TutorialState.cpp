/*
 * Explicitly instantiates the JsonState members for TutorialState in this translation unit.
 */
#include "ScenicLogic/Tutorial/TutorialState.h"

#include "CoreLogic/StateLoading/JsonStateCode.h"

template class TW::RH::CoreLogic::StateLoading::JsonState<TW::RH::ScenicLogic::Tutorial::TutorialState>;
