/*
 * Measures how fast JSON is read through platform::parseJson and written through
 * platform::dumpCompact. The input is either a generated table of about one megabyte or the game's
 * own tables joined into one array, and in both cases it is prepared outside the timing loop. The
 * joined text is built once and shared by the parseJson and simdjson benchmarks, so their rates
 * refer to identical bytes. Each benchmark reports its throughput from the size of the text it
 * read or wrote.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <simdjson.h>

#include "platform/json/Json.h"

namespace {

// A table shaped like the game's: an array of rows with ints, floats, Chinese names and big amounts.
std::string makeTable(size_t targetBytes) {
    static const char* const names[] = {"青铜长剑", "烈焰法杖", "寒冰护甲", "雷霆战靴", "龙鳞盾牌", "幽影披风"};
    std::string out = "[";
    // The fixed seed makes a given build produce the same table on every run, so timings can be
    // compared. Unsigned overflow wraps by definition, which the generator depends on. The shift
    // drops the low bits, which repeat with short periods, and the mask leaves values from 0 to
    // 16777215.
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) & 0xffffff;
    };
    // The size is tested before a row is added and rows are never cut, so the result passes
    // targetBytes by up to a row and the closing bracket. Callers therefore count text.size() and
    // not the size they asked for.
    for (int id = 1; out.size() < targetBytes; ++id) {
        if (id > 1) out += ',';
        out += "{\"id\":" + std::to_string(id);
        out += ",\"name\":\"" + std::string(names[next() % 6]) + std::to_string(id % 100) + "阶\"";
        out += ",\"quality\":" + std::to_string(next() % 7 + 1);
        out += ",\"level\":" + std::to_string(next() % 1000);
        out += ",\"rate\":" + std::to_string(next() % 10000) + "." + std::to_string(next() % 100);
        // The digits are followed by five zeros and ".0", so a draw of 1234 becomes 123400000.0: a
        // whole amount written as a float.
        out += ",\"need_coin\":" + std::to_string(next()) + "00000.0";
        // Three draws joined give up to 24 digits, more than a 64-bit integer holds, so the amount
        // is written as a string.
        out += ",\"cost\":\"" + std::to_string(next()) + std::to_string(next()) + std::to_string(next()) + "\"";
        out += ",\"reward\":[{\"type\":1,\"model_id\":" + std::to_string(next() % 5000) +
               ",\"count\":" + std::to_string(next()) + "}]";
        out += ",\"desc\":\"攻击力提升" + std::to_string(next() % 100) + "%\"}";
    }
    out += "]";
    return out;
}

void BM_ReadTable(benchmark::State& state) {
    const std::string text = makeTable(1 << 20);
    for (auto _ : state) {
        // The tree is local to the pass, so freeing it is part of the measured time.
        platform::JsonValue table = platform::parseJson(text);
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadTable)->Unit(benchmark::kMillisecond);

// The same read with the tree's release left out of the timing.
void BM_ReadTableOnly(benchmark::State& state) {
    const std::string text = makeTable(1 << 20);
    for (auto _ : state) {
        platform::JsonValue table = platform::parseJson(text);
        benchmark::DoNotOptimize(table);
        state.PauseTiming();
        // Assigning an empty value frees the tree while the clock is stopped. It has to happen
        // before ResumeTiming, or the destructor at the end of the pass would put the cost back
        // into the timing.
        table = platform::JsonValue();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadTableOnly)->Unit(benchmark::kMillisecond);

// Every table under resources/Config joined into one array: the bytes the game reads at start-up.
const std::string& realTables() {
    static const std::string joined = [] {
        std::vector<std::filesystem::path> files;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(VORNAKEL_SOURCE_DIR) / "resources/Config")) {
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        }
        // Directory order is unspecified. Sorting keeps the joined text the same from run to run.
        std::sort(files.begin(), files.end());
        std::string out = "[";
        for (const auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // out holds just the opening bracket until the first file is added, so a size above 1
            // means a comma is due. With no files the result is "[]".
            if (out.size() > 1) out += ',';
            out += text.str();
        }
        return out + "]";
    }();
    return joined;
}

void BM_ReadRealTables(benchmark::State& state) {
    const std::string& text = realTables();
    for (auto _ : state) {
        platform::JsonValue tables = platform::parseJson(text);
        benchmark::DoNotOptimize(tables);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadRealTables)->Unit(benchmark::kMillisecond);

// simdjson alone on the same bytes, every value visited and nothing built: the ceiling for the above.
size_t visit(simdjson::dom::element e) {
    // Returns a sum that depends on the whole tree, so that keeping the result alive keeps the
    // walk alive. Containers and plain values count 1, keys and strings count their length:
    // {"id":7} gives 1 + 2 + 1 = 4.
    switch (e.type()) {
    case simdjson::dom::element_type::OBJECT: {
        size_t n = 1;
        for (auto field : simdjson::dom::object(e)) n += field.key.size() + visit(field.value);
        return n;
    }
    case simdjson::dom::element_type::ARRAY: {
        size_t n = 1;
        for (auto child : simdjson::dom::array(e)) n += visit(child);
        return n;
    }
    // The switch has already established that this is a string, so the unchecked access can't hit
    // a type error.
    case simdjson::dom::element_type::STRING: return e.get_string().value_unsafe().size();
    default: return 1;
    }
}

void BM_SimdjsonWalkRealTables(benchmark::State& state) {
    // simdjson reads a little past the end of its input, so the text is copied once into a buffer
    // with padding, outside the timing.
    const simdjson::padded_string text(realTables());
    // Reused across passes so that its buffers are too. Each parse invalidates the elements of the
    // one before, which is why root stays inside the loop body.
    simdjson::dom::parser parser;
    for (auto _ : state) {
        simdjson::dom::element root = parser.parse(text);
        benchmark::DoNotOptimize(visit(root));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SimdjsonWalkRealTables)->Unit(benchmark::kMillisecond);

void BM_WriteCompact(benchmark::State& state) {
    const platform::JsonValue table = platform::parseJson(makeTable(1 << 20));
    platform::OrderedJson doc = platform::OrderedJson::array();
    // Copies four fields of each row into the document. The nested reward array and the other
    // fields are left out, so the output is smaller than the table that was read.
    for (const auto* row : table.sequence()) {
        platform::OrderedJson o;
        o["id"] = row->getInt("id");
        o["name"] = row->getString("name");
        o["rate"] = row->getDouble("rate");
        o["cost"] = row->getString("cost");
        doc.push_back(std::move(o));
    }
    size_t bytes = 0;
    for (auto _ : state) {
        std::string out = platform::dumpCompact(doc);
        // doc doesn't change between passes, so the size of the last output stands for all of
        // them.
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_WriteCompact)->Unit(benchmark::kMillisecond);

}  // namespace
