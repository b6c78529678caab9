#include "ui/BackgroundPictures.h"

#include <GL/glext.h>
#include <algorithm>

#include "pictures/UserPicture.h"
#include "platform/MessageBox.h"

namespace {

GLint MaxTextureSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

// One set of workers for every picture, so pictures begun early and the
// list that takes them over share them. Never destroyed: a picture still
// being decoded when the program ends is simply dropped.
PictureWorkers& Workers() {
    static PictureWorkers* workers = new PictureWorkers();
    return *workers;
}

// What a restored picture is made as.
PictureRequest RestoredRequest(int largestDisplaySide, int maxTextureSize) {
    PictureRequest request;
    request.rounding = SideRounding::Nearest;
    request.mipmaps = true;
    request.largestDisplaySide = largestDisplaySide;
    if (maxTextureSize > 0) request.maxTextureSize = maxTextureSize;
    return request;
}

// Pictures begun early that no list row has taken over yet.
struct EarlyPicture {
    std::string path;
    PictureWorkers::JobId job;
};
std::vector<EarlyPicture> g_early;

}  // namespace

void BeginRestoredPicturesEarly(int largestDisplaySide) {
    const PictureRequest request = RestoredRequest(largestDisplaySide, MaxTextureSize());
    for (const std::string& path : RestoredImagePaths()) {
        std::vector<std::uint8_t> file;
        std::string error;
        // A picture that fails here fails again, with its messages, when the list is restored.
        if (!ReadPictureFile(path, file) || !ProbePicture(file, error)) continue;
        g_early.push_back({path, Workers().Submit(std::move(file), request)});
    }
}

bool BackgroundPictures::WaitForWorkers() { return Workers().WaitForResult(); }

int BackgroundPictures::StartAdded(const std::string& path) {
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
    const int texture = Start(path, true);
    // Released before any message box: its loop may run display frames.
    m_pContext->Release();
    if (texture == 0) plat::ShowMessageBox("纹理加载失败：" + LastPictureError());
    return texture;
}

int BackgroundPictures::StartRestored(const std::string& path) {
    const bool ownContext = m_pContext && m_pContext->Exists() && m_pContext->MakeCurrent();
    const int texture = Start(path, false);
    if (ownContext) m_pContext->Release();
    if (texture == 0) plat::ShowMessageBox("Failed to load texture", "Error");
    return texture;
}

// With a context current: the file read and its header checked (a restored
// picture begun early already was), a texture name for it; 0 when the file
// is no picture we can decode.
int BackgroundPictures::Start(const std::string& path, bool added) {
    Entry entry;
    entry.added = added;
    const auto early = added ? g_early.end()
                             : std::find_if(g_early.begin(), g_early.end(),
                                            [&](const EarlyPicture& e) { return e.path == path; });
    std::string error;
    if (early == g_early.end() && (!ReadPictureFile(path, entry.file) || !ProbePicture(entry.file, error)))
        return 0;
    if (const GLint size = MaxTextureSize(); size > 0)
        m_nMaxTextureSize = m_nMaxTextureSize ? std::min(m_nMaxTextureSize, static_cast<int>(size)) : size;
    glGenTextures(1, &entry.texture);
    if (entry.texture == 0) return 0;
    if (early != g_early.end()) {
        entry.job = early->job;  // begun early, as a restored picture is made
        g_early.erase(early);
    }
    m_entries.push_back(std::move(entry));
    return static_cast<int>(m_entries.back().texture);
}

std::vector<BackgroundPictures::Entry>::iterator BackgroundPictures::Find(GLuint texture) {
    return std::find_if(m_entries.begin(), m_entries.end(), [texture](const Entry& e) { return e.texture == texture; });
}

std::vector<BackgroundPictures::Entry>::const_iterator BackgroundPictures::Find(GLuint texture) const {
    return std::find_if(m_entries.begin(), m_entries.end(), [texture](const Entry& e) { return e.texture == texture; });
}

bool BackgroundPictures::IsReady(int texture) const { return Find(static_cast<GLuint>(texture)) == m_entries.end(); }

void BackgroundPictures::Prioritize(int texture) {
    const auto entry = Find(static_cast<GLuint>(texture));
    if (entry == m_entries.end()) return;
    m_prioritized = entry->texture;
    if (entry->job) Workers().Prioritize(entry->job);
}

bool BackgroundPictures::Delete(int texture) {
    const GLuint name = static_cast<GLuint>(texture);
    if (const auto entry = Find(name); entry != m_entries.end()) {
        if (entry->job) Workers().Cancel(entry->job);
        m_entries.erase(entry);
        if (m_prioritized == name) m_prioritized = 0;
    }
    if (!m_pContext || !m_pContext->Exists()) return false;
    if (!m_pContext->MakeCurrent()) {
        m_pContext->Release();
        return false;
    }
    glDeleteTextures(1, &name);
    m_pContext->Release();
    return true;
}

// The workers get their pictures on the first pump, not when they are
// begun: by then the show knows which picture it waits for, and that one
// goes first.
void BackgroundPictures::Submit() {
    auto submit = [&](Entry& entry) {
        PictureRequest request = RestoredRequest(m_nLargestDisplaySide, m_nMaxTextureSize);
        if (entry.added) {
            request.rounding = SideRounding::Up;
            request.mipmaps = false;
        }
        entry.job = Workers().Submit(std::move(entry.file), request);
        entry.file = {};
    };
    if (const auto first = Find(m_prioritized); first != m_entries.end() && !first->job) submit(*first);
    for (Entry& entry : m_entries)
        if (!entry.job) submit(entry);
    // Pictures begun early that the list did not take (it skipped their files).
    for (const EarlyPicture& early : g_early) Workers().Cancel(early.job);
    g_early.clear();
}

void BackgroundPictures::TakeResults() {
    for (PictureWorkers::Result& result : Workers().TakeFinished()) {
        const auto entry = std::find_if(m_entries.begin(), m_entries.end(),
                                        [&](const Entry& e) { return e.job == result.id; });
        if (entry == m_entries.end()) continue;
        if (result.ok)
            entry->upload = std::make_unique<PictureUpload>(entry->texture, std::move(result.picture), !entry->added);
        else {
            entry->failed = true;
            entry->error = result.error;
        }
    }
}

BackgroundPictures::Entry* BackgroundPictures::NextReady() {
    auto prepared = [](const Entry& e) { return e.failed || e.upload; };
    if (const auto first = Find(m_prioritized); first != m_entries.end() && prepared(*first)) return &*first;
    bool earlierAdd = false;
    for (Entry& entry : m_entries) {
        if (prepared(entry) && !(entry.added && earlierAdd)) return &entry;
        earlierAdd = earlierAdd || entry.added;
    }
    return nullptr;
}

bool BackgroundPictures::Pump(Clock::time_point deadline) {
    if (m_bPumping || m_entries.empty()) return !m_entries.empty();
    m_bPumping = true;
    Submit();
    TakeResults();
    std::vector<Outcome> outcomes;
    bool current = false, laidOut = false;
    for (Entry* entry = NextReady(); entry; entry = NextReady()) {
        // One texture's storage a pump, and only with room for it.
        if (entry->upload && !entry->upload->Started()) {
            if (laidOut || (deadline < Clock::now() + kLayoutRoom && ++entry->layoutWaits < kMaxLayoutWaits)) break;
            laidOut = true;
        }
        if (!current) {
            if (!m_pContext || !m_pContext->Exists() || !m_pContext->MakeCurrent()) break;
            current = true;
        }
        const GLuint texture = entry->texture;
        const bool prioritized = texture == m_prioritized;
        if (entry->failed) {
            glDeleteTextures(1, &entry->texture);
            outcomes.push_back({texture, false, entry->added, entry->error});
        } else if (entry->upload->Step(deadline)) {
            outcomes.push_back({texture, true, entry->added, ""});
        } else {
            break;  // the time is up
        }
        m_entries.erase(Find(texture));
        if (prioritized) {
            m_prioritized = 0;
            break;
        }
        if (Clock::now() >= deadline) break;
    }
    if (current) m_pContext->Release();
    m_bPumping = false;
    Report(outcomes);
    return !m_entries.empty();
}

// With no context current, as a message box may run display frames.
void BackgroundPictures::Report(const std::vector<Outcome>& outcomes) {
    for (const Outcome& outcome : outcomes) {
        if (!outcome.made) {
            if (outcome.added)
                plat::ShowMessageBox("纹理加载失败：" + outcome.error);
            else
                plat::ShowMessageBox("Failed to load texture", "Error");
        }
        if (m_pListener) {
            if (outcome.made)
                m_pListener->PictureMade(static_cast<int>(outcome.texture));
            else
                m_pListener->PictureFailed(static_cast<int>(outcome.texture));
        }
    }
}
