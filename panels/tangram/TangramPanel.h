#pragma once

// Where the program finds Tangram's front-panel movie among its resources
// (linked in with the panels_tangram library).
inline constexpr char TangramPanelMovie[] = ":/panels/tangram/movie.json";
