// Platform: every service the game may call, handed to each scene component. The game reaches the
// device through these interfaces only.
#pragma once

#include "platform/Ads.h"
#include "platform/Analytics.h"
#include "platform/AppServices.h"
#include "platform/Audio.h"
#include "platform/Gui.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/Scene.h"

namespace pellmark {

struct Platform {
    IScenes& scenes;
    IInput& input;
    IScreen& screen;
    IClock& clock;
    IGui& gui;
    IResources& resources;
    IAudio& audio;
    IAppServices& app;
    ILog& log;
    RandomSource& random;
    IAds& ads;
    IAnalytics& analytics;
};

}  // namespace pellmark
