/*
 * Builds an offscreen desktop-OpenGL context by loading libEGL with dlopen and resolving each
 * entry point with dlsym. The display-extension function is fetched through eglGetProcAddress
 * instead. The constructor then initialises the display, chooses a config, and creates a pbuffer
 * and a context before making them current. Any failed step returns early and leaves m_current
 * false, which is what Available() reports. The destructor releases only the handles that were
 * actually made. Copying is deleted because the object holds these handles.
 */
#pragma once

// An offscreen OpenGL context for tests that need real display lists or
// selection: a small pbuffer on Mesa's surfaceless EGL platform (drawing and
// selection need a complete framebuffer), loaded at run time so the test
// program links nothing more. Available() is false where it cannot be made.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>

class TestGlContext {
public:
    // The driver's first choice of colour buffer may hold 5-6-5 bits; Exact
    // asks for at least eight bits a channel, for pictures whose colours
    // must come out as drawn.
    enum class Colour { Any, Exact };

    explicit TestGlContext(int width = kWidth, int height = kHeight, Colour colour = Colour::Any) {
        m_lib = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!m_lib) return;
        auto getProc = reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(dlsym(m_lib, "eglGetProcAddress"));
        // The extension is reached only through eglGetProcAddress, so a missing getProc leaves
        // getDisplay null and the constructor gives up.
        auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            getProc ? getProc("eglGetPlatformDisplayEXT") : nullptr);
        auto initialize = reinterpret_cast<PFNEGLINITIALIZEPROC>(dlsym(m_lib, "eglInitialize"));
        auto bindApi = reinterpret_cast<PFNEGLBINDAPIPROC>(dlsym(m_lib, "eglBindAPI"));
        auto chooseConfig = reinterpret_cast<PFNEGLCHOOSECONFIGPROC>(dlsym(m_lib, "eglChooseConfig"));
        auto createContext = reinterpret_cast<PFNEGLCREATECONTEXTPROC>(dlsym(m_lib, "eglCreateContext"));
        m_makeCurrent = reinterpret_cast<PFNEGLMAKECURRENTPROC>(dlsym(m_lib, "eglMakeCurrent"));
        m_destroyContext = reinterpret_cast<PFNEGLDESTROYCONTEXTPROC>(dlsym(m_lib, "eglDestroyContext"));
        m_terminate = reinterpret_cast<PFNEGLTERMINATEPROC>(dlsym(m_lib, "eglTerminate"));
        auto createPbuffer = reinterpret_cast<PFNEGLCREATEPBUFFERSURFACEPROC>(dlsym(m_lib, "eglCreatePbufferSurface"));
        m_destroySurface = reinterpret_cast<PFNEGLDESTROYSURFACEPROC>(dlsym(m_lib, "eglDestroySurface"));
        // The destroy and terminate functions are not required here, because the destructor checks
        // each one before calling it.
        if (!getDisplay || !initialize || !bindApi || !chooseConfig || !createContext || !m_makeCurrent ||
            !createPbuffer)
            return;

        m_display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (m_display == EGL_NO_DISPLAY || !initialize(m_display, &major, &minor)) return;
        // Binds desktop OpenGL rather than GLES, to match EGL_OPENGL_BIT in the attributes below.
        bindApi(EGL_OPENGL_API);
        // With Colour::Any the channel sizes are 0, which EGL takes as no minimum; Exact asks for
        // at least 8 bits per channel.
        const EGLint bits = colour == Colour::Exact ? 8 : 0;
        const EGLint attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                     EGL_DEPTH_SIZE, 16, EGL_RED_SIZE, bits, EGL_GREEN_SIZE, bits,
                                     EGL_BLUE_SIZE, bits, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        // Only the first matching config is taken.
        if (!chooseConfig(m_display, attributes, &config, 1, &found) || found == 0) return;
        const EGLint size[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
        m_surface = createPbuffer(m_display, config, size);
        m_context = createContext(m_display, config, EGL_NO_CONTEXT, nullptr);
        // If only one of the surface and the context was created, the destructor still frees the
        // one that exists.
        if (m_surface == EGL_NO_SURFACE || m_context == EGL_NO_CONTEXT) return;
        // If binding fails, m_current stays false and Available() reports that no context is
        // available.
        m_current = m_makeCurrent(m_display, m_surface, m_surface, m_context);
    }

    ~TestGlContext() {
        // The context is unbound before it and its surface are destroyed.
        if (m_current) m_makeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m_context != EGL_NO_CONTEXT && m_destroyContext) m_destroyContext(m_display, m_context);
        if (m_surface != EGL_NO_SURFACE && m_destroySurface) m_destroySurface(m_display, m_surface);
        if (m_display != EGL_NO_DISPLAY && m_terminate) m_terminate(m_display);
    }

    TestGlContext(const TestGlContext&) = delete;
    TestGlContext& operator=(const TestGlContext&) = delete;

    bool Available() const { return m_current; }

    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;

private:
    void* m_lib = nullptr;
    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLContext m_context = EGL_NO_CONTEXT;
    EGLSurface m_surface = EGL_NO_SURFACE;
    PFNEGLMAKECURRENTPROC m_makeCurrent = nullptr;
    PFNEGLDESTROYCONTEXTPROC m_destroyContext = nullptr;
    PFNEGLTERMINATEPROC m_terminate = nullptr;
    PFNEGLDESTROYSURFACEPROC m_destroySurface = nullptr;
    bool m_current = false;
};
