#pragma once

// The tangram game in one include: pieces and their point operations, the
// puzzle text reader, the fit test and its segment geometry, the board.
#include "TFitTest.h"
#include "TPiece.h"
#include "TPoint.h"
#include "TPuzzleFile.h"
#include "TSegment.h"
#include "TTangram.h"
