#pragma once

// Where the program finds Vivido's front-panel movie among its resources.
inline constexpr char VividoPanelMovie[] = ":/panels/vivido/movie.json";

// True when the panel's movie is among the program's resources.
bool VividoPanelLinked();
