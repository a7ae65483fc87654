#pragma once

#include <string>

namespace engine {

class Scene;

// The scene tree as JSON, for --dump-scene and tests:
//   {"window": {"width": W, "height": H},
//    "objects": [ {"path": "Canvas/screens/main", "activeInHierarchy": true,
//                  "alpha": 1, "interactable": true,
//                  "rect": {"x": .., "y": .., "width": .., "height": ..},      // window pixels
//                  "text": "…", "color": [r, g, b, a],                          // labels
//                  "imageColor": [r, g, b, a]                                   // images
//                 }, ... ]}
// Every object appears, in tree order (parents before children). "alpha" is the effective
// group alpha; "interactable" the inherited group flag.
std::string DumpSceneJson(Scene& scene);

}  // namespace engine
