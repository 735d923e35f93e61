/*
 * A timer on the room polls the record for a failed save; the first one found shows the line and
 * sets a flag shared by all rooms, and the next tick sees the flag and ends the timer.
 */
#include "game/room/SaveNotice.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/label/LabelBMFont.h"
#include "game/record/qwerty.h"
#include "game/stage/kavro_stage.h"

namespace {

bool shownThisStart = false;

void show(kavro_stage& room) {
    // Set before the label is made, so a label that cannot be built is not tried again every half
    // second.
    shownThisStart = true;
    engine::log("save notice: \"%s\"", SaveNotice::kText);
    engine::LabelBMFont* label =
        room.addBMfont(SaveNotice::kText, "fonts/fntHelvetica_20.fnt", 240, 700, SaveNotice::kZOrder, staCenter);
    if (!label) return;
    label->setColor({255, 80, 60});
    label->runAction(engine::Sequence::create(engine::DelayTime::create(5), engine::FadeOut::create(1),
                                              engine::RemoveSelf::create(), nullptr));
}

}  // namespace

void SaveNotice::watch(kavro_stage& room) {
    room.schedule(
        "saveNotice",
        [&room](float) {
            if (shownThisStart) {
                room.unschedule("saveNotice");
            } else if (qwerty::aSaveHasFailed()) {
                show(room);
            }
        },
        0.5f);
}
