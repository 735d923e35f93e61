// assetgen --out DIR [--contact-sheets DIR] [--only PREFIX]
// Writes every registered asset under DIR. Output is deterministic: the same sources give the same
// bytes, and a file whose bytes are unchanged is not rewritten.

#include "core/ContactSheet.h"
#include "core/Registry.h"
#include "core/Write.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options {
    std::string out;
    std::string contactSheets;
    std::string only;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& into) {
            if (i + 1 >= argc) return false;
            into = argv[++i];
            return true;
        };
        if (arg == "--out") {
            if (!value(options.out)) return false;
        } else if (arg == "--contact-sheets") {
            if (!value(options.contactSheets)) return false;
        } else if (arg == "--only") {
            if (!value(options.only)) return false;
        } else {
            return false;
        }
    }
    return !options.out.empty();
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

/// With --only, a producer runs when its files can match: its main file does, or the prefix lies in
/// its folder (one producer writes a font and its page pictures side by side).
bool mayMake(const assetgen::FileAsset& file, const std::string& only) {
    if (only.empty() || startsWith(file.name, only)) return true;
    const std::string folder = file.name.substr(0, file.name.rfind('/') + 1);
    return !folder.empty() && startsWith(only, folder);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "usage: assetgen --out DIR [--contact-sheets DIR] [--only PREFIX]\n");
        return 2;
    }

    // Two producers of one path would make the pack depend on registration order.
    std::map<std::string, int> seen;
    for (const auto& image : assetgen::images()) seen[image.path]++;
    int duplicates = 0;
    for (const auto& [path, count] : seen) {
        if (count > 1) {
            std::fprintf(stderr, "assetgen: %s is registered %d times\n", path.c_str(), count);
            ++duplicates;
        }
    }
    if (duplicates) return 1;

    const auto& images = assetgen::images();
    const auto& files = assetgen::files();
    const size_t jobs = images.size() + files.size();
    std::atomic<size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex logMutex;

    auto worker = [&] {
        for (size_t job = next++; job < jobs; job = next++) {
            std::vector<assetgen::FileOutput> outputs;
            if (job < images.size()) {
                const auto& image = images[job];
                if (!options.only.empty() && !startsWith(image.path, options.only)) continue;
                outputs.push_back({image.path, assetgen::renderImage(image)});
            } else {
                const auto& file = files[job - images.size()];
                if (!mayMake(file, options.only)) continue;
                outputs = file.make();
            }
            for (const auto& output : outputs) {
                if (!options.only.empty() && !startsWith(output.path, options.only)) continue;
                if (output.bytes.empty() || !assetgen::writeIfChanged(options.out, output)) {
                    std::lock_guard<std::mutex> lock(logMutex);
                    std::fprintf(stderr, "assetgen: could not make %s\n", output.path.c_str());
                    ++failures;
                }
            }
        }
    };
    unsigned threadCount = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < threadCount; ++i) threads.emplace_back(worker);
    for (auto& thread : threads) thread.join();
    if (failures) return 1;

    if (!options.contactSheets.empty()) {
        if (!assetgen::writeContactSheets(options.out, options.contactSheets)) return 1;
    }
    return 0;
}
