#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace board {

class PuzzleBoard;

// Shows how many marks the board's puzzle remembers: `label` reads the caption followed by
// the count in brackets (just the count when the caption is empty), and `badge`, when set,
// shows only while there is a mark. Follows the puzzle every frame, so no move has to tell it.
class MarkCountLabel : public engine::Component {
public:
    engine::Ref<PuzzleBoard> board;
    engine::Ref<engine::Text> label;
    engine::Ref<engine::SceneObject> badge;
    std::string caption;

protected:
    void Update(float deltaSeconds) override;

private:
    int shownCount = -1;
};

}  // namespace board
