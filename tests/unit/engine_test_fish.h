#pragma once

// A small model class for the engine tests: the common traits, the common
// construction and a Draw that runs the whole frame around two columns of
// one quad strip.
#include <GL/gl.h>

#include <vector>

#include "engine/FishBase.h"
#include "engine/FishClass.h"
#include "engine/VertexSink.h"
#include "platform/Random.h"

inline FishTraits CommonTestTraits() {
    FishTraits t;
    t.name = "TestFish";
    t.waveParams = StandardWaveParams();
    return t;
}

inline const FishTraits& TestFishTraits() {
    static const FishTraits traits = CommonTestTraits();
    return traits;
}

class TestFish : public CFishBase {
public:
    TestFish() : CFishBase(TestFishTraits()) { InitSwimming(4, 0.1f); }
    explicit TestFish(const FishTraits& traits) : CFishBase(traits) { InitSwimming(4, 0.1f); }

    void Draw(int variant) {
        m_nVariant = variant;
        float bend[15] = {};
        BendBody(bend, 15, m_fYawTarget);
        OpenDrawFrame();
        BeginPrimitive(GL_QUAD_STRIP);
        for (int c = 0; c < 2; ++c) {
            SetBendMatrix(bend[c], 0, 0, 1);
            EmitVertex(0.1f * c * m_nSize, 0, 0.1f * m_nSize, 0, 0, 1, 0, 1);
            EmitVertex(0.1f * c * m_nSize, 0, -0.1f * m_nSize, 0, 0, 1, 0, 2);
        }
        EndPrimitive();
        CloseDrawFrame();
    }
};

inline const FishClassInfo& TestFishClass() {
    static const FishClassInfo info = DescribeFishClass<TestFish>("TestFish");
    return info;
}

// The next count numbers of the generator from its state at the call.
inline std::vector<int> PeekRandom(unsigned seed, int count) {
    plat::srand(seed);
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) numbers.push_back(plat::rand());
    plat::srand(seed);
    return numbers;
}

// A sink that records every primitive and vertex.
class RecordingSink : public VertexSink {
public:
    struct Emitted {
        float pos[3];
        float normal[3];
        float tex[2];
    };
    RecordingSink() : m_previous(SetVertexSink(this)) {}
    ~RecordingSink() override { SetVertexSink(m_previous); }

    void Begin(unsigned mode) override { modes.push_back(mode); }
    void Vertex(const float p[3], float nx, float ny, float nz, float s, float t) override {
        vertices.push_back({{p[0], p[1], p[2]}, {nx, ny, nz}, {s, t}});
    }
    void End() override {
        stripEnds.push_back(vertices.size());
        ++ends;
    }
    void Call(const ModelCall& call) override { calls.push_back(call); }

    int Count(ModelCall::Kind kind) const {
        int n = 0;
        for (const ModelCall& c : calls) n += c.kind == kind;
        return n;
    }

    std::vector<unsigned> modes;
    std::vector<Emitted> vertices;
    std::vector<ModelCall> calls;  // matrix and colour calls in order
    int ends = 0;
    std::vector<std::size_t> stripEnds;  // the vertex count at each End

private:
    VertexSink* m_previous;
};
