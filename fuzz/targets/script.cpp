// The automation script reader: any bytes as a script, run by a runner that knows commands of every
// argument shape the game's commands take (counts, ranged and free numbers, the rest of the line).

#include "FuzzInput.h"
#include "engine/automation/ScriptRunner.h"

using engine::automation::ScriptLine;
using engine::automation::ScriptRunner;

namespace {

bool ended = false;

ScriptRunner& runner() {
    static ScriptRunner made = [] {
        ScriptRunner r;
        r.add("frames", [](const ScriptLine& line) {
            line.requireWords(2, 2);
            line.intArg(1);
        });
        r.add("tap", [](const ScriptLine& line) {
            line.requireWords(3, 3);
            line.floatArg(1, -1000, 1000);
            line.floatArg(2, -1000, 1000);
        });
        r.add("touch down", [](const ScriptLine& line) {
            line.requireWords(4, 5);
            line.floatArg(2);
            line.floatArg(3);
        });
        r.add("expect label", [](const ScriptLine& line) { line.restAfter(2); });
        r.add("type", [](const ScriptLine& line) { line.restAfter(1); });
        r.add("end", [](const ScriptLine& line) {
            line.requireWords(1, 1);
            ended = true;
        });
        r.setEndedCheck([] { return ended; });
        r.addUnavailable("screenshot", "a build with the renderer");
        return r;
    }();
    return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ended = false;
    runner().runText(fuzz::asText(data, size), "fuzz.pomelin");
    return 0;
}
