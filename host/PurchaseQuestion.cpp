/*
 * Shows the question in an SDL message box and turns the id of the pressed button into the answer.
 */
#include "host/PurchaseQuestion.h"

#include "engine/base/Log.h"

#include <SDL.h>

namespace host {

bool askToBuy(const std::string& productId, const std::string& question) {
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "Decline"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Buy"},
    };
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.title = "Test store";
    box.message = question.c_str();
    box.numbuttons = 2;
    box.buttons = buttons;
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        engine::log("host: cannot ask about %s (%s): declined", productId.c_str(), SDL_GetError());
        return false;
    }
    // Anything but Buy's id counts as declining, Escape's 0 included, so no other outcome can
    // start a purchase.
    return pressed == 1;
}

}  // namespace host
