#pragma once

// The tangram game in one include: pieces and their point operations, the
// puzzle text reader, the board with its fit test and segment geometry.
#include "TPiece.h"
#include "TPoint.h"
#include "TPuzzleFile.h"
#include "TSegment.h"
#include "TTangram.h"
