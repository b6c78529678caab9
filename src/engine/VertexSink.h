#pragma once

// Where the fish meshes' primitives and vertices go. The program sends them
// to OpenGL; a test swaps in its own sink to count and inspect what a model
// emits without a rendering context.
class VertexSink {
public:
    virtual ~VertexSink() = default;
    virtual void Begin(unsigned mode) = 0;
    // pos is already transformed by the bend matrix; the normal is not.
    virtual void Vertex(const float pos[3], float nx, float ny, float nz, float s, float t) = 0;
    virtual void End() = 0;
};

// Makes sink the destination of every fish vertex; nullptr restores OpenGL.
// Returns the sink that was in use (nullptr for OpenGL).
VertexSink* SetVertexSink(VertexSink* sink);
