#pragma once

#include <cstdint>

// The commands a front panel sends its program: FSCommand with the code in
// decimal digits, from the control named here. One table for both programs:
// each program's command handling uses its names, and the panels' movie
// scripts take every code they write from it (panels/panelcommands.py reads
// the enum and the rows below as they are written: a code is a number or a
// TCode name, one row in braces per code and sender). Codes below 20 act on
// the work area and differ between the programs (10 is colour 10 in Vivido,
// the solution in Tangram); 20, 21, 22, 30 and 31 mean the same in both (the
// shared window answers 30 and 31 itself). Any other code, 0 included, does
// nothing.
class TPanelCommand {
public:
    enum TCode : int {
        Colour1 = 1, // Vivido: fill colour n, 1 to 10
        Colour10 = 10,
        Solve = 10, // Tangram
        Reset = 11,
        Flip = 12,
        Hint = 13,
        Turn = 14,
        Chooser = 15,
        Start = 20, // both
        Previous = 21,
        Next = 22,
        Help = 30,
        Exit = 31,
        Undo = 40, // Vivido
        Save = 41,
        Print = 42,
    };

    enum TProgram : uint8_t { Vivido = 1, Tangram = 2, Both = Vivido | Tangram };

    struct TEntry {
        int Code;
        TProgram Program;
        const char* Name;
        // The instance in the panel's movie that sends it when pressed;
        // "_root" for the movie's own timeline (the start, at the end of the
        // intro).
        const char* Sender;
    };

    // One row per code and sender.
    static constexpr TEntry Table[] = {
        {1, Vivido, "colour 1", "btn01"},          {2, Vivido, "colour 2", "btn02"},
        {3, Vivido, "colour 3", "btn03"},          {4, Vivido, "colour 4", "btn04"},
        {5, Vivido, "colour 5", "btn05"},          {6, Vivido, "colour 6", "btn06"},
        {7, Vivido, "colour 7", "btn07"},          {8, Vivido, "colour 8", "btn08"},
        {9, Vivido, "colour 9", "btn09"},          {10, Vivido, "colour 10", "btn10"},
        {Solve, Tangram, "solve", "btnSolve"},     {Reset, Tangram, "reset", "btnReset"},
        {Flip, Tangram, "flip", "btnFlip"},        {Hint, Tangram, "hint", "btnHint"},
        {Turn, Tangram, "turn", "btnTurn"},        {Chooser, Tangram, "chooser", "btnFigures"},
        {Chooser, Tangram, "chooser", "btnFigur"}, // the counter's plate
        {Start, Both, "start", "_root"},           {Previous, Both, "previous", "btnPrev"},
        {Next, Both, "next", "btnNext"},           {Help, Both, "help", "btnHelp"},
        {Exit, Both, "exit", "btnExit"},           {Undo, Vivido, "undo", "btnUndo"},
        {Save, Vivido, "save", "btnSave"},         {Print, Vivido, "print", "btnPrint"},
    };

    // Whether Program's panel sends Code.
    static constexpr bool Sends(TProgram Program, int Code) {
        for (const TEntry& e : Table)
            if (e.Code == Code && (e.Program & Program)) return true;
        return false;
    }
};
