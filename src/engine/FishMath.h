#pragma once

// Angle conversions and the 4 x 4 rotation matrix the fish meshes are bent
// with. Matrices are column-major like OpenGL's: element (row r, column c)
// sits at index 4c + r, indices 12..14 hold the translation.

// Radians to degrees through the reciprocal of the single-precision pi.
double RadToDeg(double radians);

void MatrixIdentity(float matrix[16]);

// Fills matrix with the rotation by angleRad about the axis (x, y, z), the
// same matrix glRotate builds; an axis of length 0 gives the identity.
float* BuildRotationMatrix(float matrix[16], float angleRad, float x, float y, float z);
