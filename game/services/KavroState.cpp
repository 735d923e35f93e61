// Kavro's remaining members: the state text, the casts, the director's pause.

#include "game/services/Kavro.h"

#include "engine/director/Director.h"
#include "engine/nodes/Sprite.h"

#include <optional>

namespace {

// Keeps one optional text for the whole program and wraps engine casts and the director's pause.
// An empty text and no text stay distinct, since only the latter reads back as null.
std::optional<std::string> stateText;

}  // namespace

void Kavro::eState(const char* text) {
    if (text)
        stateText = text;
    else
        stateText.reset();
}

// The pointer is valid only until the text is next set or cleared.
const char* Kavro::eState() { return stateText ? stateText->c_str() : nullptr; }

// Null when the object is of another type or is itself null.
engine::Sprite* Kavro::toSprite(engine::Ref* object) { return dynamic_cast<engine::Sprite*>(object); }
engine::Node* Kavro::toNode(engine::Ref* object) { return dynamic_cast<engine::Node*>(object); }

void Kavro::allPause() { engine::Director::getInstance()->pause(); }
void Kavro::allResume() { engine::Director::getInstance()->resume(); }
