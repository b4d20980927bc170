#pragma once

#include "TMainForm.h"

namespace tangram {

// Tangram's main window: the shared shell; the board is made in the work area.
class TFrmMain : public TMainForm {
public:
    explicit TFrmMain(QWidget* parent = nullptr);

    static TProgramInfo ProgramInfo();

protected:
    void DoCommand(int code) override;
};

} // namespace tangram
