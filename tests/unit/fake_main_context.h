#pragma once

#include "ui/BackgroundPictures.h"

// The test's context stands in for the main one; it stays current, so only
// the requests to bind and release are counted.
class FakeMainContext : public MainContext {
public:
    bool Exists() const override { return exists; }
    bool MakeCurrent() override {
        ++binds;
        return bindable;
    }
    void Release() override { ++releases; }

    bool exists = true, bindable = true;
    int binds = 0, releases = 0;
};
