#pragma once

// A matrix or colour call of a fish's Draw: the frame's turn and tilt, a
// variant's scale, a part's own placement, the tint.
struct ModelCall {
    enum Kind { Push, Pop, Rotate, Scale, Translate, Color, Texture };
    Kind kind;
    float v[4];  // Rotate: angle in degrees and axis; Scale, Translate: x, y, z; Color: r, g, b
};

// Where the fish meshes' primitives, vertices, matrix and colour calls go.
// The program sends them to OpenGL; a test swaps in its own sink to count
// and inspect what a model emits without a rendering context.
class VertexSink {
public:
    virtual ~VertexSink() = default;
    virtual void Begin(unsigned mode) = 0;
    // pos is already transformed by the bend matrix; the normal is not.
    virtual void Vertex(const float pos[3], float nx, float ny, float nz, float s, float t) = 0;
    virtual void End() = 0;
    // Sinks that only look at the mesh ignore the calls around it.
    virtual void Call(const ModelCall&) {}
};

// Makes sink the destination of every fish vertex; nullptr restores OpenGL.
// Returns the sink that was in use (nullptr for OpenGL).
VertexSink* SetVertexSink(VertexSink* sink);
