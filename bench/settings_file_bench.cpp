// What reading the settings file costs at the start: the file the program writes, and files of
// zeros (sparse, so they cost no disk) up to 4 GiB, which must load as fast as any other, since
// the reading runs before the main window is painted.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/drive_mapping.h"
#include "settings/settings.h"
#include "settings/settings_file.h"

namespace zeltrin {
namespace {

namespace fs = std::filesystem;

// A current directory of the benchmark's own, removed at the end.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::random_device device;
        path_ = fs::temp_directory_path() / ("zeltrin-bench-" + std::to_string(device()));
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

void LoadOnce(benchmark::State& state, const platform::DriveMapping& drives) {
    for (auto _ : state) {
        Settings settings;
        try {
            LoadSettings(settings, drives);
        } catch (const std::exception&) {
            state.SkipWithError("the settings file did not load");
            break;
        }
        benchmark::DoNotOptimize(settings);
    }
}

void BM_LoadWrittenFile(benchmark::State& state) {
    ScratchFolder folder;
    const platform::DriveMapping drives(folder.Path() / "config", folder.Path());
    Settings saved;
    saved.SettingsLocation = StorageLocation::kCurrentDirectory;
    SaveSettings(saved, drives);
    LoadOnce(state, drives);
}
BENCHMARK(BM_LoadWrittenFile)->Unit(benchmark::kMicrosecond);

// Every byte a blank: the reader finds no number anywhere, so it has to decide how much of the
// file it looks at.
void BM_LoadSparseFileOfZeros(benchmark::State& state) {
    ScratchFolder folder;
    const platform::DriveMapping drives(folder.Path() / "config", folder.Path());
    const fs::path file = folder.Path() / "Zeltrin.ini";
    std::ofstream(file, std::ios::binary).close();
    fs::resize_file(file, static_cast<std::uintmax_t>(state.range(0)) << 20);
    LoadOnce(state, drives);
    state.SetLabel(std::to_string(state.range(0)) + " MiB");
}
BENCHMARK(BM_LoadSparseFileOfZeros)->Arg(1)->Arg(64)->Arg(4096)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zeltrin

BENCHMARK_MAIN();
