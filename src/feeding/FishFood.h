#pragma once

// One pellet of a food drop.
struct FoodPellet {
    float offX, offY, offZ;  // offset from the drop point, y up
    float tilt;              // degrees about the pellet's own x axis
    float spin;              // degrees about the vertical axis through the drop point
    float sinkSpeed;         // units per sink step, 0.005 .. 0.0095
    float present;           // 1 while the pellet exists, 0 once eaten or sunk
};

// A food drop: a drop point and three pellets that sink from it, drawn from
// one display list. The feeding code steers fish to the stored pellet
// positions and eats from them. Draw, Restart and Drop need a current
// OpenGL context.
class CFishFood {
public:
    CFishFood();
    virtual ~CFishFood() = default;

    // Sets the drop point and restarts the pellets; the in-use flag stays.
    void Drop(float x, float y, float z);
    // New random offsets, tilt, spin and sink speed for the three pellets,
    // all present again, stored positions (0, 0, 0). The pellet list is
    // built on the first call and reused by every later one.
    void Restart();
    // Draws the present pellets, records their positions, deactivates the
    // drop when none was drawn, then sinks every pellet one step.
    void Draw();
    void Sink();
    // Deletes the pellet list; at teardown, with a context current.
    void ReleaseList();

    void SetPelletPos(int index, float x, float y, float z);
    void SetActive(bool active) { m_bActive = active; }
    bool IsActive() const { return m_bActive; }
    void RemovePellet(int index) { m_pellets[index].present = 0.0f; }
    bool IsPelletGone(int index) const;
    void MovePellet(int index, float dx, float dy, float dz);

    FoodPellet m_pellets[3] = {};
    unsigned m_nPelletList = 0;
    float m_pelletPos[3][3] = {};
    float m_fOriginX = 0.0f;
    float m_fOriginY = 0.0f;
    float m_fOriginZ = -70.0f;
    bool m_bActive = false;

private:
    void BuildPelletList();
};

// The small red flake every pellet is drawn as; emitted while the pellet
// list is compiled.
void DrawPelletMesh();
