#pragma once

#include "ui/CustomBackgroundModel.h"

// The main rendering context as the user's pictures need it: every texture
// is made there, so every display's context shares it.
class MainContext {
public:
    virtual ~MainContext() = default;
    // The context and the canvas it is made current on both exist.
    virtual bool Exists() const = 0;
    virtual bool MakeCurrent() = 0;
    // Leaves no context current: the windowing layer cannot say which one was,
    // and every display frame makes its own current first.
    virtual void Release() = 0;
};

// The pictures' textures in GL. `context` is null while the dialog has no
// main view.
class BackgroundPictures : public PictureTextures {
public:
    explicit BackgroundPictures(MainContext* context) : m_pContext(context) {}
    void SetContext(MainContext* context) { m_pContext = context; }

    // Power-of-two sides, linear filters, clamped to the edge, so the picture
    // fills the background quad without a seam from the opposite border.
    int LoadAdded(const std::string& path) override;
    // Mipmapped and repeating, in the context that is current.
    int LoadRestored(const std::string& path) override;
    bool Delete(int texture) override;

private:
    MainContext* m_pContext;
};
