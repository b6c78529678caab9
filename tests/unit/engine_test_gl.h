#pragma once

// An offscreen OpenGL context for tests that need real display lists or
// selection: Mesa's surfaceless EGL platform, loaded at run time so the test
// program links nothing more. Available() is false where it cannot be made.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <dlfcn.h>

class TestGlContext {
public:
    TestGlContext() {
        m_lib = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!m_lib) return;
        auto getProc = reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(dlsym(m_lib, "eglGetProcAddress"));
        auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            getProc ? getProc("eglGetPlatformDisplayEXT") : nullptr);
        auto initialize = reinterpret_cast<PFNEGLINITIALIZEPROC>(dlsym(m_lib, "eglInitialize"));
        auto bindApi = reinterpret_cast<PFNEGLBINDAPIPROC>(dlsym(m_lib, "eglBindAPI"));
        auto chooseConfig = reinterpret_cast<PFNEGLCHOOSECONFIGPROC>(dlsym(m_lib, "eglChooseConfig"));
        auto createContext = reinterpret_cast<PFNEGLCREATECONTEXTPROC>(dlsym(m_lib, "eglCreateContext"));
        m_makeCurrent = reinterpret_cast<PFNEGLMAKECURRENTPROC>(dlsym(m_lib, "eglMakeCurrent"));
        m_destroyContext = reinterpret_cast<PFNEGLDESTROYCONTEXTPROC>(dlsym(m_lib, "eglDestroyContext"));
        m_terminate = reinterpret_cast<PFNEGLTERMINATEPROC>(dlsym(m_lib, "eglTerminate"));
        if (!getDisplay || !initialize || !bindApi || !chooseConfig || !createContext || !m_makeCurrent) return;

        m_display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        EGLint major = 0, minor = 0;
        if (m_display == EGL_NO_DISPLAY || !initialize(m_display, &major, &minor)) return;
        bindApi(EGL_OPENGL_API);
        const EGLint attributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint found = 0;
        chooseConfig(m_display, attributes, &config, 1, &found);
        m_context = createContext(m_display, found ? config : nullptr, EGL_NO_CONTEXT, nullptr);
        if (m_context == EGL_NO_CONTEXT) return;
        m_current = m_makeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, m_context);
    }

    ~TestGlContext() {
        if (m_current) m_makeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (m_context != EGL_NO_CONTEXT && m_destroyContext) m_destroyContext(m_display, m_context);
        if (m_display != EGL_NO_DISPLAY && m_terminate) m_terminate(m_display);
    }

    TestGlContext(const TestGlContext&) = delete;
    TestGlContext& operator=(const TestGlContext&) = delete;

    bool Available() const { return m_current; }

private:
    void* m_lib = nullptr;
    EGLDisplay m_display = EGL_NO_DISPLAY;
    EGLContext m_context = EGL_NO_CONTEXT;
    PFNEGLMAKECURRENTPROC m_makeCurrent = nullptr;
    PFNEGLDESTROYCONTEXTPROC m_destroyContext = nullptr;
    PFNEGLTERMINATEPROC m_terminate = nullptr;
    bool m_current = false;
};
