#pragma once

namespace corvenly::bench {

/// D, the yardstick of drawn frames, in seconds: the best of a few batches of one fixed fill, eight blended layers of
/// a lit gradient over a 540x960 picture, rasterised by the context that is current and waited for. Drawing has a
/// yardstick of its own, since on another machine a physics step and a rasteriser's fill need not speed up alike.
double FillSeconds();

}  // namespace corvenly::bench
