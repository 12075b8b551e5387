#pragma once

#include "demo/modelling/Model.h"

/// The sanitary objects as installed: the floor is y = 0, the wall is z = 0, and they face forward, centred on x = 0.
/// A tap stands on the origin.
namespace kavrel::demo::Fixtures {

Model WallBasin();
Model FloorToilet();
Model WallToilet();
Model Bidet();
Model Bath();

Model LeverTap();
Model SwanNeckTap();
Model Shower();
Model TowelRadiator();

Model Vanity();
Model TallCabinet();
Model RoundMirror();
Model MirrorCabinet();

}  // namespace kavrel::demo::Fixtures
