#include "engine/automation/DesignSpace.h"

namespace engine::automation {

DesignSpace& designSpace() {
    static DesignSpace space;
    return space;
}

}  // namespace engine::automation
