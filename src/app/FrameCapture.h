#pragma once

#include <string>
#include <utility>
#include <vector>

// For automated tests: with VANTREL_TEST_CAPTURE set to a file name and
// VANTREL_TEST_CAPTURE_TICK to a tick number, the first display's frame of
// that tick is read back before its swap and written there as a binary PPM.
// The random sequence is fixed from start, so one tick always gives the same
// picture: two builds can be compared pixel by pixel.
void CaptureFrameForTest(long tick, int displayIndex);

// Reads the current context's viewport back and writes it to path as a
// binary PPM, rows from the top; false when it could not be written.
bool SaveViewportPpm(const std::string& path);

// With VANTREL_TEST_RIPPLES set to window points "x,y x,y ...", the first
// tick chooses the Ripple tool and clicks each point, as F4 and left clicks
// would: a frame with waves running can then be captured alike every run.
std::vector<std::pair<int, int>> TestRipplePoints();
