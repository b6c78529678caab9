#pragma once

// For the Custom Background tests: the model with its shared flags and a
// texture maker that hands out names 101, 102, ... without GL.
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/MessageBox.h"
#include "ui/CustomBackgroundModel.h"

// Message boxes are recorded, not shown, whoever runs the tests; those left
// by earlier tests in the same run are dropped.
inline void RecordMessages() {
    setenv("VANTREL_TEST_MESSAGES", "record", 1);
    plat::TakeRecordedMessages();
}

// Hands out names 101, 102, ... without GL. Pictures are made at once
// unless `async` is set; then each waits for Finish or Fail.
class FakeTextures : public PictureTextures {
public:
    int StartAdded(const std::string& path) override {
        const int texture = Load(path);
        if (texture && !async && m_pListener) m_pListener->PictureMade(texture);
        return texture;
    }
    int StartRestored(const std::string& path) override { return Load(path); }
    bool IsReady(int texture) const override { return !pending.count(texture); }
    void Prioritize(int texture) override { prioritized.push_back(texture); }
    bool Delete(int texture) override {
        pending.erase(texture);
        if (!canDelete) return false;
        deleted.push_back(texture);
        return true;
    }
    // The picture being made is done, or failed after its message.
    void Finish(int texture) {
        pending.erase(texture);
        m_pListener->PictureMade(texture);
    }
    void Fail(int texture) {
        pending.erase(texture);
        m_pListener->PictureFailed(texture);
    }

    int next = 101;
    int loads = 0;
    bool canDelete = true;
    bool async = false;
    std::string failing;  // this path gives 0
    std::vector<int> deleted;
    std::set<int> pending;
    std::vector<int> prioritized;

private:
    int Load(const std::string& path) {
        ++loads;
        if (path == failing) return 0;
        if (async) pending.insert(next);
        return next++;
    }
};

struct Slideshow {
    bool ownImage = false, stopOwnImages = false;
    int curImageRow = -1;
    FakeTextures textures;
    CustomBackgroundModel model{{ownImage, stopOwnImages, curImageRow}, textures};

    Slideshow() { RecordMessages(); }

    // `rows` rows in `mode`, the interval typed, and own pictures switched on.
    void Start(int rows, void (CustomBackgroundModel::*mode)(), const char* interval) {
        AddRows(rows);
        (model.*mode)();
        model.SetIntervalText(interval);
        model.OnOwnImage(true);
    }
    // Rows "/p/0.jpg" .. with textures 101, 102, ...
    void AddRows(int count) {
        for (int i = 0; i < count; ++i) model.AddImage("/p/" + std::to_string(i) + ".jpg");
    }
    // The row whose State reads "ON", -1 for none.
    int OnRow() const {
        const auto& rows = model.Rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].on) return static_cast<int>(i);
        return -1;
    }
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) model.OnTimer();
    }
};
