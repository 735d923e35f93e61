// The cost of a save, `qwerty::saveData` (build the record's text, store it with the save flag,
// flush durably), against the floor of writing the same bytes over a file in place and syncing
// them, and against the classic engine's XML settings file, which rewrote the whole file (without
// syncing) for each of the save's two keys. Also the time a start takes to load the saved record:
// open the store, read the text, fill the record.

#include "PairedRuns.h"

#include "engine/base/Log.h"
#include "engine/storage/SettingsStore.h"
#include "game/record/RecordSlots.h"
#include "game/record/RecordText.h"
#include "game/record/qwerty.h"

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <fcntl.h>
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

const std::string kWork = (std::filesystem::temp_directory_path() / "pomelin-bench-saves").string();

/// The classic store: one XML document of key elements, the whole file written again at every set.
class ClassicXmlStore {
public:
    explicit ClassicXmlStore(std::string path) : path_(std::move(path)) {
        doc_.InsertEndChild(doc_.NewDeclaration());
        root_ = doc_.NewElement("userDefaultRoot");
        doc_.InsertEndChild(root_);
    }
    void setStringForKey(const char* key, const std::string& value) {
        tinyxml2::XMLElement* node = root_->FirstChildElement(key);
        if (!node) node = root_->InsertNewChildElement(key);
        node->SetText(value.c_str());
        doc_.SaveFile(path_.c_str());
    }

private:
    std::string path_;
    tinyxml2::XMLDocument doc_;
    tinyxml2::XMLElement* root_ = nullptr;
};

/// Writes the bytes over the start of an open file and syncs them: the least a durable save costs.
class InPlaceFile {
public:
    explicit InPlaceFile(const std::string& path) : fd_(open(path.c_str(), O_RDWR | O_CREAT, 0644)) {}
    ~InPlaceFile() { close(fd_); }
    InPlaceFile(const InPlaceFile&) = delete;
    InPlaceFile& operator=(const InPlaceFile&) = delete;
    void write(const std::string& bytes) {
        if (pwrite(fd_, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size()) || fdatasync(fd_) != 0)
            std::abort();
    }

private:
    int fd_;
};

struct Saves {
    qwerty* record;
    std::string text;  // what a save writes
    InPlaceFile floor{kWork + "/floor.bin"};
    ClassicXmlStore xml{kWork + "/UserDefault.xml"};
    int round = 0;

    Saves() : record(prepare()) {
        text = recordToText(record->record, qwerty::kRecordSize);
        floor.write(text);
    }

    static qwerty* prepare() {
        std::filesystem::remove_all(kWork);
        std::filesystem::create_directories(kWork);
        engine::SettingsStore::setDefaultPath(kWork + "/settings.db");
        return qwerty::sharedQwerty();
    }

    void save() {
        // A few numbers change between saves, as in play: the coins, the last minute seen, a need.
        ++round;
        record->record[recordSlot::coins] = 500 + round % 400;
        record->record[5] = 100000 + round;
        record->record[recordSlot::needFood] = round % 100;
        record->saveData();
        engine::Log::clear();
    }
    void saveClassic() {
        xml.setStringForKey("thereSave", "true");
        xml.setStringForKey("saveData", recordToText(record->record, qwerty::kRecordSize));
    }
};

Saves& saves() {
    static Saves* shared = new Saves();
    return *shared;
}

void BM_SaveData(benchmark::State& state) {
    Saves& s = saves();
    for (auto _ : state) s.save();
    state.counters["text_KB"] = static_cast<double>(s.text.size()) / 1024.0;
}

void BM_SaveFloorWriteAndSync(benchmark::State& state) {
    Saves& s = saves();
    for (auto _ : state) s.floor.write(s.text);
}

void BM_SaveClassicXml(benchmark::State& state) {
    Saves& s = saves();
    for (auto _ : state) s.saveClassic();
}

/// The three in turn: saveData and the XML store against the floor.
void BM_SaveOverFloor(benchmark::State& state) {
    Saves& s = saves();
    bench_support::PairedRuns runs;
    runs.add("floor", [&] { s.floor.write(s.text); });
    runs.add("saveData", [&] { s.save(); });
    runs.add("xml", [&] { s.saveClassic(); });
    for (auto _ : state) state.SetIterationTime(runs.round());
    runs.report(state);
    runs.reportRatio(state, "xml", "saveData");
}

/// A start loading the record: the store opened, the text read, the record filled.
void BM_LoadSavedRecord(benchmark::State& state) {
    Saves& s = saves();
    s.save();
    std::vector<int> loaded(qwerty::kRecordSize);
    for (auto _ : state) {
        engine::SettingsStore store(kWork + "/settings.db");
        recordFromText(store.getStringForKey("saveData"), loaded.data(), qwerty::kRecordSize);
        benchmark::DoNotOptimize(loaded.data());
    }
}

/// The floor of a load: the same text read from a plain file, the record filled.
void BM_LoadFloorReadFile(benchmark::State& state) {
    Saves& s = saves();
    std::vector<int> loaded(qwerty::kRecordSize);
    for (auto _ : state) {
        std::ifstream in(kWork + "/floor.bin", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        recordFromText(text, loaded.data(), qwerty::kRecordSize);
        benchmark::DoNotOptimize(loaded.data());
    }
    benchmark::DoNotOptimize(s.text.size());
}

}  // namespace

BENCHMARK(BM_SaveData)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveFloorWriteAndSync)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveClassicXml)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveOverFloor)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_LoadSavedRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFloorReadFile)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
