#pragma once

#include "TMainForm.h"

#include <cstdint>

class TImage;

namespace vivido {

// Vivido's main window: the shared shell with the page image in the work area.
class TFrmMain : public TMainForm {
public:
    explicit TFrmMain(QWidget* parent = nullptr);

    TImage* Image1 = nullptr;

    int32_t PageNo() const { return FPageNo; }

    static TProgramInfo ProgramInfo();

protected:
    void CreateWorkArea() override;
    void InitWorkState() override;
    void DoCommand(int code) override;

private:
    int32_t FPageNo = 0;
};

} // namespace vivido
