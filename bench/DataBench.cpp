#include <benchmark/benchmark.h>

#include "game/data/AssetStore.h"
#include "game/data/ContentCheck.h"
#include "game/data/ContentFiles.h"
#include "game/data/DataTable.h"
#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"

namespace {

// The shipped content when it is built in, else the fixture set.
AssetStore Content() {
    AssetStore embedded = AssetStore::Embedded();
    if (embedded.Read(ContentFiles::DRILL)) {
        return embedded;
    }
    return AssetStore::FromFolder(STRATOVEX_SOURCE_DIR "/tests/fixtures/tables");
}

// Start-up: read, check and parse every table and the English text table, build the
// requirement lists.
void BM_StartUpParseAndCheck(benchmark::State& state) {
    const AssetStore assets = Content();
    for (auto _ : state) {
        std::optional<std::string> fault = CheckContent(assets);
        GameDataManager data;
        data.SetTableTexts(assets);
        data.ParseTables();
        data.SetUI_Drill();
        data.SetUI_Power();
        data.SetUI_Engine();
        data.SetUI_FactoryData();
        data.SetUI_CargoData();
        DataTable texts;
        std::string error;
        texts.Load(assets.Read(ContentFiles::TEXT_EN).value_or(""), ContentFiles::ROWS_TEXT, error);
        benchmark::DoNotOptimize(fault);
        benchmark::DoNotOptimize(texts.RowCount());
        benchmark::DoNotOptimize(data.arCargo.data());
    }
}
BENCHMARK(BM_StartUpParseAndCheck)->Unit(benchmark::kMillisecond);

// A per-frame lookup with its parse: the cell by row and column name, read as a float.
void BM_CachedLookup(benchmark::State& state) {
    GameDataManager data;
    data.SetTableTexts(Content());
    data.ParseTables();
    int row = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(data.GetFactoryValue(200 + row, "value").ToFloat());
        row = (row + 1) % 36;
    }
}
BENCHMARK(BM_CachedLookup);

// In each number style: 0 short, 1 scientific, 2 engineering.
void BM_GetNumber(benchmark::State& state) {
    NumberManager numbers;
    numbers.SetStyle(static_cast<NumberStyle>(state.range(0)));
    const double values[] = {7.5, 12345, 987654321.5, 1.234e13, 5.5e16, 999.99};
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(numbers.GetNumber(values[i], true));
        i = (i + 1) % std::size(values);
    }
}
BENCHMARK(BM_GetNumber)->Arg(0)->Arg(1)->Arg(2);

} // namespace
