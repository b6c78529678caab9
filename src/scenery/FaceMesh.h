#pragma once

#include <cstdint>
#include <vector>

// A triangle mesh as the props and the magnolia's parts keep it: tables of
// positions, normals and texture coordinates, and faces of nine 16-bit
// indices (three positions, three normals, three texture coordinates).
struct FaceMesh {
    std::vector<float> positions;  // x, y, z per entry
    std::vector<float> normals;    // x, y, z per entry
    std::vector<float> texCoords;  // s, t per entry
    std::vector<std::uint16_t> faces;

    int FaceCount() const { return static_cast<int>(faces.size() / 9); }
};

// The decoration's meshes.
enum class FaceMeshKind {
    MagnoliaPart3,  // 901 faces
    MagnoliaPart4,  // 840 faces
    MagnoliaPart5,  // 820 faces
    Prop01,         // 1120 faces
    Prop02,         // 15419 faces
    Prop04,         // 318 faces
};

const FaceMesh& GetFaceMesh(FaceMeshKind kind);

// Sends the faces as GL_TRIANGLES, each corner's normal, texture coordinate
// and position, the position multiplied by (fx, fy, fz).
void EmitFaceMesh(const FaceMesh& mesh, float fx, float fy, float fz);
