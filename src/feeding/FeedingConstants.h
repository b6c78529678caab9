#pragma once

// Half-widths, per axis, of the box around a fish's head point inside which
// it reaches a pellet.
struct EatingBox {
    float x, y, z;
};

// What sets the species apart in seeking and eating. The rest of their
// differences (speed limits, size steps, where the head point lies) belong
// to each fish's model class and reach the feeding code through the fish's
// own operations.
struct FeedingConstants {
    float chaseSpeed;  // the speed a fish eases towards while food is near
    EatingBox reach;
};

// The constants of a species 0..149; nullptr for any other number.
const FeedingConstants* FeedingFor(int species);
