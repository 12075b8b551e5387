#pragma once

#include <QImage>

#include "engine/render/Snapshot.h"

/// Pictures for reflections, laid out as `ReflectionProbe::CustomTexture` is.
namespace kavrel::render {

/// A bright, neutral room with two windows and a ceiling lamp: for scenes without a probe.
QImage MakeStudioPanorama();

/// The solid things around the probe, matt and without shadows, in the probe's own axes.
QImage CapturePanorama(const Snapshot& snapshot, const ProbeView& probe);

}  // namespace kavrel::render
