// The command line: any bytes split at NULs and line breaks into arguments after the program name.

#include "FuzzInput.h"
#include "LaunchOptions.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> words{"pomelin"};
    std::string word;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(data[i]);
        if (c == '\0' || c == '\n') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    LaunchOptions options;
    parseLaunchOptions(static_cast<int>(words.size()), argv.data(), options);
    return 0;
}
