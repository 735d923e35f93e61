// The save text: any bytes read into a record of the game's size and into a short one, and every
// record read must write back to a text that reads to the same record.

#include "FuzzInput.h"
#include "game/record/RecordText.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kRecordEntries = 20000;  // the size of the game's record

void readBackUnchanged(const std::string& text, int count) {
    std::vector<int> record(static_cast<std::size_t>(count), -1);
    recordFromText(text, record.data(), count);
    std::vector<int> again(static_cast<std::size_t>(count), -1);
    recordFromText(recordToText(record.data(), count), again.data(), count);
    if (record != again) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::asText(data, size);
    readBackUnchanged(text, kRecordEntries);
    readBackUnchanged(text, 3);
    readBackUnchanged(text, 0);
    return 0;
}
