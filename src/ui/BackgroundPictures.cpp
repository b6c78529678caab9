#include "ui/BackgroundPictures.h"

#include <GL/gl.h>
#include <GL/glext.h>

#include "platform/MessageBox.h"
#include "resources/Textures.h"

int BackgroundPictures::LoadAdded(const std::string& path) {
    if (!m_pContext) {
        plat::ShowMessageBox("未关联主窗口，无法加载纹理");
        return 0;
    }
    if (!m_pContext->Exists()) {
        plat::ShowMessageBox("主OpenGL上下文无效");
        return 0;
    }
    if (!m_pContext->MakeCurrent()) {
        m_pContext->Release();
        plat::ShowMessageBox("绑定主上下文失败");
        return 0;
    }
    std::string error;
    const GLuint texture = LoadPowerOfTwoTexture(path, error);
    if (texture != 0) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    // Released before any message box: its loop may run display frames.
    m_pContext->Release();
    if (texture == 0) plat::ShowMessageBox("纹理加载失败：" + error);
    return static_cast<int>(texture);
}

int BackgroundPictures::LoadRestored(const std::string& path) { return static_cast<int>(LoadImageTexture(path)); }

bool BackgroundPictures::Delete(int texture) {
    if (!m_pContext || !m_pContext->Exists()) return false;
    if (!m_pContext->MakeCurrent()) {
        m_pContext->Release();
        return false;
    }
    const GLuint name = static_cast<GLuint>(texture);
    glDeleteTextures(1, &name);
    m_pContext->Release();
    return true;
}
