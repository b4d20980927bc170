#pragma once

// The tangram game in one include: pieces and their point operations, the
// puzzle text reader, the board and its fit test.
#include "TPiece.h"
#include "TPoint.h"
#include "TPuzzleFile.h"
