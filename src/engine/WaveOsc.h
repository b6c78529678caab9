#pragma once

// One wave oscillator of a fish. A fill advances it (the phase clock) and
// turns it into a per-frame array of small offsets along the body.
struct WaveOsc {
    float phase = 0.0f;  // radians; set back to 0 once above 2 pi
    int tick = 0;        // calls since the last phase step
    float freq = 0.0f;   // phase increment from one array index to the next
    float amp = 0.0f;    // amplitude; ramp fills overwrite it with their factor
    float step = 0.0f;   // phase added when the tick passes the fill's period
};
