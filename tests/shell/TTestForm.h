#pragma once

#include "EPlatformError.h"
#include "TMainForm.h"

#include <QList>

// The shared main window with a program table that records the codes it gets.
class TTestForm : public TMainForm {
public:
    explicit TTestForm(bool failInCreate = false)
        : TMainForm({"Vivido Kitabı", "2", QString(), false}), FFail(failInCreate) {
        CreateChildren();
    }
    QList<int> Codes;
    bool CreatedWork = false;
    int Resized = 0;

protected:
    void DoCommand(int code) override { Codes << code; }
    void WorkAreaResized() override { ++Resized; }
    void CreateWork() override {
        if (FFail) throw EPlatformError("Resource TANGRAM_TAN not found");
        CreatedWork = true;
    }

private:
    bool FFail;
};
