/*
 * Paints the ten underwater backgrounds, one function per scene, and PaintBackground picks one by
 * index. Most scenes build a W x H Scene, lay water and light, call KeepWater, then paint floor
 * and props roughly from far to near (as the far, mid and near looks show), and return s.img. All
 * but the cartoon scene end with motes and a vignette. Props placed in loops take jittered
 * positions and sizes from s.rng, so adding, removing or moving a draw shifts every later draw in
 * that scene. Each Scene gets a multiple of 100, and the trailing numbers inside a scene stay
 * within that hundred.
 */
#include "Backgrounds.h"

#include "Coral.h"
#include "Cyber.h"
#include "Flora.h"
#include "Rocks.h"
#include "Toon.h"
#include "Water.h"

namespace assetgen {
namespace {

// Every scene uses this one size; placements such as 0.36f * H or 0.72f * H scale with the height.
constexpr int W = kBackgroundWidth, H = kBackgroundHeight;

Image StoneArchBridge() {
    Scene s(W, H, 100);
    PaintWater(s, {Hex(0x3e93b4), Hex(0x0a2a44), Hex(0xbfe8ff), 0.4f, 0.55f, 101});
    PaintLightShafts(s, {0.42f, Hex(0xd8f2ff), 0.28f, 0.95f, 12.0f, 102});
    // KeepWater comes right after the water and light layers and before the first floor or prop,
    // the same point in all ten scenes. Moving it changes which layers are already painted when it
    // runs.
    s.KeepWater();
    PaintRidge(s, {0.66f, 0.16f, 280.0f, Hex(0x2c5a6a), 0.65f, 103});
    PaintSandFloor(s, {0.74f, 0.025f, Hex(0x8a8a70), Hex(0xd8c898), 0.6f, 0.7f, 104});
    const StoneLook bridge{Hex(0x3a3c40), Hex(0xb8b4a4), 0.2f, 0.25f, Hex(0x4a7a2a), 0.6f, 0.3f, 105};
    PaintStoneArch(s, 150.0f, 880.0f, 0.36f * H, 3, bridge);
    // The caustics come after the arch but before the rocks, grass and plants in the painting
    // order.
    PaintFloorCaustics(s, Hex(0xe0f8ff), 0.5f, 106);
    const StoneLook rock{Hex(0x2c2e30), Hex(0x9a968a), 0.22f, 0.35f, Hex(0x4a7a2a), 0.5f, 0.0f, 107};
    PaintRock(s, 90.0f, 480.0f, 95.0f, 60.0f, rock);
    // Both smaller rocks copy rock's shadow, lit and moss colours into a new StoneLook. Only the
    // numeric fields and the trailing 108 and 109 change.
    PaintRock(s, 190.0f, 500.0f, 60.0f, 38.0f, StoneLook{rock.shadow, rock.lit, 0.3f, 0.3f, rock.moss, 0.3f, 0.0f, 108});
    PaintRock(s, 930.0f, 490.0f, 110.0f, 70.0f, StoneLook{rock.shadow, rock.lit, 0.25f, 0.3f, rock.moss, 0.6f, 0.0f, 109});
    PaintGrassClump(s, 260.0f, 500.0f, 40.0f, 120.0f, 30, {Hex(0x1e4a1a), Hex(0x8ac850), 3.5f, 0.0f, 110});
    PaintGrassClump(s, 820.0f, 505.0f, 50.0f, 150.0f, 36, {Hex(0x1a4418), Hex(0x7ab848), 3.5f, 0.0f, 111});
    PaintRosette(s, 600.0f, 420.0f, 80.0f, 9, {Hex(0x1a4418), Hex(0x6aa040), 7.0f, 0.35f, 112});
    PaintBubbleColumn(s, 700.0f, 470.0f, 60.0f, 26, 5.0f);
    PaintMotes(s, 260, Hex(0xd8f0ff), 0.35f);
    PaintVignette(s, 0.35f);
    return s.img;
}

Image StoneForest() {
    Scene s(W, H, 200);
    PaintWater(s, {Hex(0x4aa0a8), Hex(0x0c3038), Hex(0xd0f4f0), 0.6f, 0.5f, 201});
    PaintLightShafts(s, {0.6f, Hex(0xd8fff4), 0.3f, 0.9f, 14.0f, 202});
    s.KeepWater();
    PaintSandFloor(s, {0.78f, 0.02f, Hex(0x7a8270), Hex(0xcfc8a0), 0.5f, 0.75f, 203});
    const StoneLook far{Hex(0x405458), Hex(0xa0b4b0), 0.2f, 0.2f, Hex(0x3a6a3a), 0.0f, 0.7f, 204};
    // Nine far pillars at x 60 + 115 × i, from 60 to 980. The base comes from FloorAt at the
    // unjittered x, 6 below the floor line, while the drawn x is jittered by up to ±20. Width and
    // height are drawn from 34 .. 50 and 180 .. 300.
    for (int i = 0; i < 9; ++i)
        PaintPillar(s, 60.0f + 115.0f * i + s.rng.Range(-20.0f, 20.0f), s.FloorAt(60.0f + 115.0f * i) + 6.0f,
                    s.rng.Range(34.0f, 50.0f), s.rng.Range(180.0f, 300.0f), StoneLook{far.shadow, far.lit, 0.2f, 0.2f, far.moss, 0.0f, 0.7f, 205u + i});
    const StoneLook mid{Hex(0x38403e), Hex(0xb8c0b0), 0.2f, 0.25f, Hex(0x3a6a2a), 0.35f, 0.35f, 220};
    // Six mid pillars at x 30 + 190 × i, from 30 to 980, set 18 below the floor line with larger
    // ranges, 55 .. 75 and 240 .. 380. Their trailing numbers run 221 .. 226, clear of the far
    // row's 205 .. 213.
    for (int i = 0; i < 6; ++i)
        PaintPillar(s, 30.0f + 190.0f * i + s.rng.Range(-30.0f, 30.0f), s.FloorAt(30.0f + 190.0f * i) + 18.0f,
                    s.rng.Range(55.0f, 75.0f), s.rng.Range(240.0f, 380.0f), StoneLook{mid.shadow, mid.lit, 0.2f, 0.25f, mid.moss, 0.35f, 0.35f, 221u + i});
    PaintFloorCaustics(s, Hex(0xe0fff8), 0.45f, 230);
    const StoneLook near{Hex(0x2a302e), Hex(0xc8ccbc), 0.2f, 0.3f, Hex(0x4a7a2a), 0.5f, 0.0f, 240};
    // The near pillars and the rock use fixed bases at y 505 .. 515 instead of FloorAt.
    PaintPillar(s, 140.0f, 515.0f, 95.0f, 420.0f, near);
    PaintPillar(s, 880.0f, 515.0f, 110.0f, 470.0f, StoneLook{near.shadow, near.lit, 0.2f, 0.3f, near.moss, 0.5f, 0.0f, 241});
    // The rock reuses the near look unchanged, trailing 240 included, just like the first near
    // pillar.
    PaintRock(s, 500.0f, 505.0f, 70.0f, 35.0f, near);
    PaintGrassClump(s, 230.0f, 505.0f, 30.0f, 90.0f, 22, {Hex(0x1a4a1a), Hex(0x7ac050), 3.0f, 0.0f, 250});
    PaintGrassClump(s, 770.0f, 505.0f, 40.0f, 110.0f, 26, {Hex(0x1a4a1a), Hex(0x8ad060), 3.0f, 0.0f, 251});
    PaintMotes(s, 220, Hex(0xe0fff8), 0.3f);
    PaintVignette(s, 0.35f);
    return s.img;
}

Image TropicalRainForest() {
    Scene s(W, H, 300);
    PaintWater(s, {Hex(0x7a9a4a), Hex(0x1a2a10), Hex(0xfff0b0), 0.35f, 0.6f, 301});
    PaintLightShafts(s, {0.3f, Hex(0xfff0c0), 0.38f, 0.95f, 18.0f, 302});
    s.KeepWater();
    PaintSandFloor(s, {0.8f, 0.03f, Hex(0x5a4a2a), Hex(0x8a6a3a), 0.3f, 0.7f, 303});
    const WoodLook roots{Hex(0x1a120a), Hex(0x4a3420), 0.5f, 304};
    // Seven root curtains at x 80 + 140 × i, from 80 to 920, each with a length drawn from 200 ..
    // 330. Each look copies roots' two colours, sets the third field to 0.55 and numbers itself
    // 305 .. 311.
    for (int i = 0; i < 7; ++i)
        PaintHangingRoots(s, 80.0f + 140.0f * i, s.rng.Range(200.0f, 330.0f), 9.0f, WoodLook{roots.dark, roots.light, 0.55f, 305u + i});
    // Eight grass clumps at x 60 + 130 × i, from 60 to 970, four below the floor line, numbered
    // 320 .. 327.
    for (int i = 0; i < 8; ++i)
        PaintGrassClump(s, 60.0f + 130.0f * i, s.FloorAt(60.0f + 130.0f * i) + 4.0f, 45.0f, 200.0f, 24,
                        {Hex(0x1a3a10), Hex(0x6a9a30), 4.0f, 0.5f, 320u + i});
    PaintBranch(s, {700.0f, 470.0f}, -1.1f, 300.0f, 12.0f, 3, {Hex(0x201408), Hex(0x5a3a1a), 0.1f, 330});
    PaintRosette(s, 180.0f, 505.0f, 230.0f, 13, {Hex(0x143a0c), Hex(0x6ab030), 14.0f, 0.0f, 331});
    PaintRosette(s, 480.0f, 505.0f, 160.0f, 11, {Hex(0x1a400c), Hex(0x8ac040), 12.0f, 0.0f, 332});
    PaintRosette(s, 900.0f, 505.0f, 250.0f, 14, {Hex(0x143a0c), Hex(0x5aa028), 15.0f, 0.0f, 333});
    PaintStemPlants(s, 640.0f, 505.0f, 40.0f, 220.0f, 6, {Hex(0x2a5a1a), Hex(0xc05a1a), 6.0f, 0.0f, 334});
    // The leaf litter spans the full width, 0 to W, and comes after the rosettes and stems.
    PaintLeafLitter(s, 0.0f, static_cast<float>(W), 100.0f, 420, {Hex(0x4a2a10), Hex(0xb06a28), 9.0f, 0.4f, 335});
    PaintMotes(s, 300, Hex(0xfff0c0), 0.35f);
    PaintVignette(s, 0.4f);
    return s.img;
}

Image RockeryStone() {
    Scene s(W, H, 400);
    PaintWater(s, {Hex(0x5aa0c0), Hex(0x0e2a40), Hex(0xe0f4ff), 0.55f, 0.5f, 401});
    PaintLightShafts(s, {0.55f, Hex(0xe8f8ff), 0.25f, 0.9f, 11.0f, 402});
    s.KeepWater();
    PaintRidge(s, {0.7f, 0.1f, 200.0f, Hex(0x3a5a6a), 0.7f, 403});
    PaintSandFloor(s, {0.76f, 0.02f, Hex(0x8a8a80), Hex(0xe0d8c0), 0.4f, 0.7f, 404});
    // All seven rocks share one shadow and lit pair. Their looks differ only in the numeric
    // fields, the moss colour and the trailing number, and the final int argument varies from 4 to
    // 7.
    const Rgb shadow = Hex(0x3a4048), lit = Hex(0xd0d4d8);
    PaintRock(s, 520.0f, 420.0f, 120.0f, 170.0f, StoneLook{shadow, lit, 0.38f, 0.3f, Hex(0x4a6a3a), 0.2f, 0.3f, 405}, 7);
    PaintRock(s, 330.0f, 440.0f, 90.0f, 110.0f, StoneLook{shadow, lit, 0.35f, 0.3f, Hex(0x4a6a3a), 0.2f, 0.3f, 406}, 5);
    PaintRock(s, 720.0f, 445.0f, 100.0f, 130.0f, StoneLook{shadow, lit, 0.4f, 0.3f, Hex(0x4a6a3a), 0.2f, 0.3f, 407}, 6);
    // The caustics split the rocks in the painting order: the three placed at y 420 .. 445 come
    // before, the four at y 500 .. 505 after.
    PaintFloorCaustics(s, Hex(0xe8f8ff), 0.45f, 408);
    PaintRock(s, 440.0f, 500.0f, 130.0f, 120.0f, StoneLook{shadow, lit, 0.35f, 0.35f, Hex(0x4a7a3a), 0.35f, 0.0f, 409}, 6);
    PaintRock(s, 640.0f, 505.0f, 90.0f, 80.0f, StoneLook{shadow, lit, 0.3f, 0.35f, Hex(0x4a7a3a), 0.35f, 0.0f, 410}, 4);
    PaintRock(s, 110.0f, 500.0f, 110.0f, 90.0f, StoneLook{shadow, lit, 0.35f, 0.35f, Hex(0x4a7a3a), 0.3f, 0.0f, 411}, 4);
    PaintRock(s, 900.0f, 505.0f, 120.0f, 100.0f, StoneLook{shadow, lit, 0.35f, 0.35f, Hex(0x4a7a3a), 0.3f, 0.0f, 412}, 5);
    PaintGrassClump(s, 270.0f, 505.0f, 35.0f, 100.0f, 24, {Hex(0x1a4a1a), Hex(0x7ac050), 3.0f, 0.0f, 413});
    PaintGrassClump(s, 770.0f, 505.0f, 30.0f, 80.0f, 20, {Hex(0x1a4a1a), Hex(0x7ac050), 3.0f, 0.0f, 414});
    PaintBubbleColumn(s, 560.0f, 300.0f, 20.0f, 20, 4.0f);
    PaintMotes(s, 200, Hex(0xe8f8ff), 0.3f);
    PaintVignette(s, 0.35f);
    return s.img;
}

Image DutchAquarium() {
    Scene s(W, H, 500);
    PaintWater(s, {Hex(0x8ac8c0), Hex(0x2a5a50), Hex(0xffffff), 0.5f, 0.35f, 501});
    PaintLightShafts(s, {0.5f, Hex(0xffffff), 0.12f, 0.7f, 10.0f, 502});
    s.KeepWater();
    PaintSandFloor(s, {0.8f, 0.01f, Hex(0x8a7a5a), Hex(0xc8b088), 0.2f, 0.4f, 503});
    // Terraces of stem plants, back rows tall, each a block of one colour.
    const Rgb tips[] = {Hex(0xd03a2a), Hex(0x8ad040), Hex(0xf08a3a), Hex(0x3aa03a), Hex(0xe05a8a), Hex(0xc0e050)};
    // Back row: nine stems at x 60 + 115 × i, 2 below the floor line, with heights drawn from 280
    // .. 360. tips[i % 6] cycles the six tip colours, so i 6, 7 and 8 reuse tips 0, 1 and 2.
    for (int i = 0; i < 9; ++i)
        PaintStemPlants(s, 60.0f + 115.0f * i, s.FloorAt(60.0f + 115.0f * i) + 2.0f, 50.0f, s.rng.Range(280.0f, 360.0f), 12,
                        {Hex(0x2a5a1a), tips[i % 6], 5.0f, 0.3f, 510u + i});
    // Front row: seven stems at x 110 + 140 × i, 30 below the floor line, drawn 150 .. 220 high.
    // tips[(i + 3) % 6] starts three places on the cycle: i 0 takes tips[3], and i 3 wraps back to
    // tips[0].
    for (int i = 0; i < 7; ++i)
        PaintStemPlants(s, 110.0f + 140.0f * i, s.FloorAt(110.0f + 140.0f * i) + 30.0f, 55.0f, s.rng.Range(150.0f, 220.0f), 10,
                        {Hex(0x1a4a1a), tips[(i + 3) % 6], 6.0f, 0.1f, 520u + i});
    PaintRosette(s, 260.0f, 500.0f, 120.0f, 10, {Hex(0x1a4a1a), Hex(0x6ac040), 9.0f, 0.0f, 530});
    PaintRosette(s, 780.0f, 500.0f, 100.0f, 9, {Hex(0x4a1a10), Hex(0xc04a2a), 8.0f, 0.0f, 531});
    // The carpet spans the full width, 0 to W, and follows every plant in the painting order.
    PaintCarpet(s, 0.0f, static_cast<float>(W), 110.0f, 1800, {Hex(0x2a6a1a), Hex(0x8ad050), 2.0f, 0.2f, 532});
    PaintMotes(s, 120, Hex(0xffffff), 0.2f);
    PaintVignette(s, 0.25f);
    return s.img;
}

Image CoralWaterGrass() {
    Scene s(W, H, 600);
    PaintWater(s, {Hex(0x2ab0e0), Hex(0x063a6a), Hex(0xe0ffff), 0.5f, 0.6f, 601});
    PaintLightShafts(s, {0.5f, Hex(0xe8ffff), 0.32f, 0.95f, 13.0f, 602});
    s.KeepWater();
    PaintRidge(s, {0.72f, 0.14f, 150.0f, Hex(0x2a5a8a), 0.6f, 603});
    PaintSandFloor(s, {0.78f, 0.02f, Hex(0xb0b0a0), Hex(0xf8f0d8), 0.5f, 0.6f, 604});
    PaintFloorCaustics(s, Hex(0xe8ffff), 0.6f, 605);
    // x runs 40 + 120 × i, from 40 to 1000, four below the floor line, with heights drawn from 70
    // .. 110. 620u + i gives 620 .. 628, clear of 630 and the other 600s in this scene.
    for (int i = 0; i < 9; ++i)  // a far row of reef, faded into the blue
        PaintBranchCoral(s, 40.0f + 120.0f * i, s.FloorAt(40.0f + 120.0f * i) + 4.0f, s.rng.Range(70.0f, 110.0f),
                         {Hex(0x6a4a8a), Hex(0xc08ad0), 0.6f, 620u + i});
    PaintBrainCoral(s, 700.0f, 470.0f, 60.0f, 40.0f, {Hex(0x8a4a2a), Hex(0xf0a070), 0.25f, 630});
    PaintSeaFan(s, 820.0f, 440.0f, 200.0f, {Hex(0x6a1a6a), Hex(0xd050c0), 0.3f, 606});
    PaintSeaFan(s, 180.0f, 430.0f, 170.0f, {Hex(0x8a1a2a), Hex(0xf06a5a), 0.35f, 607});
    PaintBranchCoral(s, 330.0f, 480.0f, 190.0f, {Hex(0xc05a2a), Hex(0xffb070), 0.0f, 608});
    PaintBranchCoral(s, 640.0f, 470.0f, 160.0f, {Hex(0x8a3aa0), Hex(0xf0a0f0), 0.1f, 609});
    PaintBrainCoral(s, 500.0f, 495.0f, 110.0f, 75.0f, {Hex(0x6a5a2a), Hex(0xe0d080), 0.0f, 610});
    PaintBrainCoral(s, 90.0f, 505.0f, 90.0f, 60.0f, {Hex(0x3a6a5a), Hex(0xa0e0c0), 0.0f, 611});
    PaintAnemone(s, 930.0f, 500.0f, 70.0f, {Hex(0xc04a6a), Hex(0xffd0e0), 0.0f, 612});
    PaintAnemone(s, 580.0f, 505.0f, 50.0f, {Hex(0xd08a1a), Hex(0xfff0a0), 0.0f, 615});
    PaintBranchCoral(s, 980.0f, 505.0f, 120.0f, {Hex(0xc02a3a), Hex(0xff8a8a), 0.0f, 616});
    PaintGrassClump(s, 230.0f, 505.0f, 40.0f, 150.0f, 30, {Hex(0x1a5a2a), Hex(0x8ae070), 3.5f, 0.0f, 613});
    PaintGrassClump(s, 760.0f, 505.0f, 40.0f, 130.0f, 26, {Hex(0x1a5a2a), Hex(0x8ae070), 3.5f, 0.0f, 614});
    PaintBubbleColumn(s, 420.0f, 460.0f, 40.0f, 24, 5.0f);
    PaintMotes(s, 200, Hex(0xffffff), 0.3f);
    PaintVignette(s, 0.3f);
    return s.img;
}

Image NatureStyle() {
    Scene s(W, H, 700);
    PaintWater(s, {Hex(0xa8e0d4), Hex(0x2a6a5a), Hex(0xffffff), 0.65f, 0.4f, 701});
    PaintLightShafts(s, {0.65f, Hex(0xffffff), 0.18f, 0.8f, 9.0f, 702});
    s.KeepWater();
    PaintSandFloor(s, {0.7f, 0.05f, Hex(0x7a7a60), Hex(0xb8a880), 0.2f, 0.5f, 703});
    const Rgb shadow = Hex(0x2a2e30), lit = Hex(0xa8aca4);
    // The four rocks share one look apart from the trailing number, 704 .. 707, and differ only in
    // position and the two size arguments.
    PaintRock(s, 380.0f, 440.0f, 80.0f, 190.0f, StoneLook{shadow, lit, 0.3f, 0.45f, Hex(0x4a7a2a), 0.25f, 0.0f, 704});
    PaintRock(s, 250.0f, 455.0f, 60.0f, 100.0f, StoneLook{shadow, lit, 0.3f, 0.45f, Hex(0x4a7a2a), 0.25f, 0.0f, 705});
    PaintRock(s, 560.0f, 460.0f, 55.0f, 90.0f, StoneLook{shadow, lit, 0.3f, 0.45f, Hex(0x4a7a2a), 0.25f, 0.0f, 706});
    PaintRock(s, 790.0f, 465.0f, 70.0f, 70.0f, StoneLook{shadow, lit, 0.3f, 0.45f, Hex(0x4a7a2a), 0.25f, 0.0f, 707});
    PaintBranch(s, {980.0f, 470.0f}, -1.05f, 300.0f, 13.0f, 2, {Hex(0x2a1a0e), Hex(0x7a5a3a), 0.05f, 708});
    PaintGrassClump(s, 880.0f, 440.0f, 50.0f, 70.0f, 30, {Hex(0x2a5a1a), Hex(0x8ac050), 2.0f, 0.1f, 711});
    PaintGrassClump(s, 130.0f, 420.0f, 60.0f, 120.0f, 40, {Hex(0x1a4a1a), Hex(0x7ab040), 2.5f, 0.2f, 709});
    // The full-width carpet comes last among the plants, with a count argument of 3500 against
    // 1800 in DutchAquarium.
    PaintCarpet(s, 0.0f, static_cast<float>(W), 160.0f, 3500, {Hex(0x3a7a1a), Hex(0xa8e060), 2.0f, 0.35f, 710});
    PaintMotes(s, 150, Hex(0xffffff), 0.25f);
    PaintVignette(s, 0.3f);
    return s.img;
}

Image EndWorld() {
    Scene s(W, H, 800);
    PaintWater(s, {Hex(0x2a2440), Hex(0x06060c), Hex(0xa03a2a), 0.5f, 0.35f, 801});
    PaintLightShafts(s, {0.7f, Hex(0xd0a0a0), 0.12f, 0.75f, 7.0f, 802});
    s.KeepWater();
    PaintRidge(s, {0.68f, 0.2f, 120.0f, Hex(0x1a1420), 0.5f, 803});
    PaintSandFloor(s, {0.75f, 0.03f, Hex(0x2a2628), Hex(0x5a5048), 0.3f, 0.6f, 804});
    // The back columns share ruin's colours, and their fifth arguments are 0, 0.1 and −0.12. The
    // two copies keep ruin's numbers except the last, which drops to 0.45 for the third column.
    const StoneLook ruin{Hex(0x18161a), Hex(0x7a7068), 0.2f, 0.6f, Hex(0x2a2a2a), 0.0f, 0.5f, 805};
    PaintBrokenColumn(s, 300.0f, 400.0f, 40.0f, 200.0f, 0.0f, ruin);
    PaintBrokenColumn(s, 420.0f, 400.0f, 40.0f, 140.0f, 0.1f, StoneLook{ruin.shadow, ruin.lit, 0.2f, 0.6f, ruin.moss, 0.0f, 0.5f, 806});
    PaintBrokenColumn(s, 680.0f, 405.0f, 46.0f, 230.0f, -0.12f, StoneLook{ruin.shadow, ruin.lit, 0.2f, 0.6f, ruin.moss, 0.0f, 0.45f, 807});
    PaintBranch(s, {120.0f, 470.0f}, 0.2f, 260.0f, 10.0f, 4, {Hex(0x0a0808), Hex(0x2a2220), 0.2f, 808});
    PaintBranch(s, {880.0f, 480.0f}, -0.25f, 300.0f, 12.0f, 4, {Hex(0x0a0808), Hex(0x2a2220), 0.1f, 809});
    // near is shared by the front column and the left rock. The right rock copies its colours with
    // new numbers and 811.
    const StoneLook near{Hex(0x100e10), Hex(0x6a6058), 0.3f, 0.6f, Hex(0x2a2a2a), 0.0f, 0.0f, 810};
    PaintBrokenColumn(s, 540.0f, 505.0f, 60.0f, 240.0f, 1.35f, near);
    PaintRock(s, 200.0f, 505.0f, 100.0f, 60.0f, near);
    PaintRock(s, 960.0f, 505.0f, 120.0f, 80.0f, StoneLook{near.shadow, near.lit, 0.35f, 0.6f, near.moss, 0.0f, 0.0f, 811});
    PaintMotes(s, 500, Hex(0xffc8a0), 0.35f);
    PaintVignette(s, 0.55f);
    return s.img;
}

Image CartoonStyle() {
    // The toon painters replace the water, shafts, floor and props here, and there are no motes or
    // vignette. The five seaweeds take trailing numbers 901 .. 905, and only the bubble loop draws
    // from s.rng.
    Scene s(W, H, 900);
    PaintToonWater(s, Hex(0x5ad8f0), Hex(0x1a70c0), 6);
    PaintToonBeams(s, 5, Hex(0xffffff), 0.12f);
    s.KeepWater();
    PaintToonSand(s, 0.76f, {Hex(0xffe08a), Hex(0xe8b860)}, Hex(0xd09a48));
    PaintToonSeaweed(s, 110.0f, 470.0f, 250.0f, {Hex(0x5ad05a), Hex(0x2a9a3a)}, 901);
    PaintToonSeaweed(s, 150.0f, 480.0f, 180.0f, {Hex(0x7ae06a), Hex(0x3aaa4a)}, 902);
    PaintToonSeaweed(s, 870.0f, 470.0f, 280.0f, {Hex(0x5ad05a), Hex(0x2a9a3a)}, 903);
    PaintToonSeaweed(s, 920.0f, 480.0f, 200.0f, {Hex(0xf08ab0), Hex(0xc05a8a)}, 904);
    PaintToonRock(s, 300.0f, 470.0f, 110.0f, 80.0f, {Hex(0xa8a0c8), Hex(0x7a70a0)});
    PaintToonRock(s, 700.0f, 475.0f, 140.0f, 95.0f, {Hex(0xa8a0c8), Hex(0x7a70a0)});
    PaintToonRock(s, 760.0f, 490.0f, 70.0f, 45.0f, {Hex(0xc0b8e0), Hex(0x8a80b0)});
    PaintToonSeaweed(s, 520.0f, 490.0f, 150.0f, {Hex(0xffb050), Hex(0xe07a2a)}, 905);
    PaintToonStarfish(s, 430.0f, 480.0f, 30.0f, 0.3f, {Hex(0xff7a5a), Hex(0xe04a3a)});
    PaintToonStarfish(s, 980.0f, 495.0f, 24.0f, 1.1f, {Hex(0xffd04a), Hex(0xe0a02a)});
    PaintToonShell(s, 600.0f, 500.0f, 24.0f, {Hex(0xffc0d0), Hex(0xf090a8)});
    PaintToonShell(s, 40.0f, 500.0f, 20.0f, {Hex(0xfff0c0), Hex(0xf0c890)});
    // Eighteen bubbles climb from y 420 in steps of 22 up to 420 − 17 × 22 = 46. x is 560 plus a
    // ±25 jitter plus 0, 8 or 16 from i % 3, and the last argument is drawn from 4 .. 10.
    for (int i = 0; i < 18; ++i)
        PaintToonBubble(s, 560.0f + s.rng.Range(-25.0f, 25.0f) + static_cast<float>(i % 3) * 8.0f,
                        420.0f - static_cast<float>(i) * 22.0f, s.rng.Range(4.0f, 10.0f));
    return s.img;
}

Image CyberMechanical() {
    Scene s(W, H, 1000);
    PaintWater(s, {Hex(0x0a2a4a), Hex(0x02060e), Hex(0x2ad0ff), 0.5f, 0.35f, 1001});
    // The circuits are painted before KeepWater, together with the water, unlike every part
    // painted after it.
    PaintCircuits(s, 0.0f, 20.0f, static_cast<float>(W), 300.0f, 30, Hex(0x1a8ac0));
    s.KeepWater();
    // The neon grid takes the same 0.72 fraction of H on which the back towers stand, at 0.72f * H
    // + 2.
    PaintNeonGrid(s, 0.72f, Hex(0x040a14), Hex(0x20d8ff));
    // Seven back towers at x 70 + 150 × i, from 70 to 970, jittered ±20, with 0.55 as the eighth
    // argument. The front towers pass 0.0 there.
    for (int i = 0; i < 7; ++i)
        PaintMachineTower(s, 70.0f + 150.0f * i + s.rng.Range(-20.0f, 20.0f), 0.72f * H + 2.0f, s.rng.Range(50.0f, 80.0f),
                          s.rng.Range(150.0f, 260.0f), Hex(0x1a2a3a), Hex(0x40e0ff), 0.55f, 1010u + i);
    // The long pipe runs from x −10 to 1040, so it starts left of the image's first column.
    PaintPipe(s, {-10.0f, 300.0f}, {1040.0f, 320.0f}, 10.0f, Hex(0x5a7080), 0.35f);
    PaintGear(s, 860.0f, 300.0f, 70.0f, 14, Hex(0x4a6070), 0.25f);
    PaintGear(s, 960.0f, 360.0f, 42.0f, 10, Hex(0x4a6070), 0.2f);
    // Four front towers at x 120 + 260 × i, from 120 to 900, based at H + 20, below the image's
    // bottom row.
    for (int i = 0; i < 4; ++i)
        PaintMachineTower(s, 120.0f + 260.0f * i, static_cast<float>(H) + 20.0f, s.rng.Range(80.0f, 110.0f),
                          s.rng.Range(180.0f, 260.0f), Hex(0x182430), Hex(0x50f0ff), 0.0f, 1020u + i);
    // The two pipes meet at (200, 330): one rises from y 520, the other runs right to x 420.
    // PaintGlow is placed on that joint.
    PaintPipe(s, {200.0f, 520.0f}, {200.0f, 330.0f}, 12.0f, Hex(0x607888), 0.0f);
    PaintPipe(s, {200.0f, 330.0f}, {420.0f, 330.0f}, 12.0f, Hex(0x607888), 0.0f);
    PaintGlow(s, 200.0f, 330.0f, 10.0f, Hex(0xff40c0), 0.8f);
    PaintMotes(s, 200, Hex(0x60e0ff), 0.3f);
    PaintVignette(s, 0.45f);
    return s.img;
}

}  // namespace

// Indices 0 .. 8 pick their scene. Every other value, 9 as well as −1 or 42, falls to default and
// paints CyberMechanical. Each call builds a fresh Scene and returns its image.
Image PaintBackground(int k) {
    switch (k) {
    case 0: return StoneArchBridge();
    case 1: return StoneForest();
    case 2: return TropicalRainForest();
    case 3: return RockeryStone();
    case 4: return DutchAquarium();
    case 5: return CoralWaterGrass();
    case 6: return NatureStyle();
    case 7: return EndWorld();
    case 8: return CartoonStyle();
    default: return CyberMechanical();
    }
}

}  // namespace assetgen
