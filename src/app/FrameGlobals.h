#pragma once

// Camera sway and frame-loop state shared by the whole program.
extern float g_fEyeX, g_fEyeY, g_fEyeZ;
extern bool g_bEyeXRising;
extern float g_fEyeXStep;
extern bool g_bCameraZRising;
extern float g_fCameraZStep;
extern int g_nHelpFrames;

// One step of the camera sway: the eye drifts between -15 and 15 in x and the
// camera's z offset between -20 and 0, each turning with a new random step.
void SwayCameraStep(float* cameraZ);
