#!/usr/bin/env bash
# Builds the fuzzers of the file readers with clang (libFuzzer, AddressSanitizer, UBSan) into
# build-fuzz/: the radio data file loader, the merge source loader with the merge, and the
# channel CSV reader. Each runs for $FUZZ_SECONDS seconds (default 30) from a small seed
# corpus: a new document, a document with every channel programmed, a few broken headers and
# that document's channels as CSV.
# Exits non-zero when the fuzzer finds a crash.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-30}"
cxx="${CXX_FUZZ:-clang++}"
jobs="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
flags=(-std=c++20 -g -O1 -fno-omit-frame-pointer -I"$root"
       -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
       -fsanitize-coverage-ignorelist="$root/tests/fuzz/coverage_ignorelist.txt")
launcher=()
if command -v ccache >/dev/null; then
    launcher=(ccache)
fi

targets=(load_radio_data_file_fuzzer merge_source_fuzzer channel_csv_fuzzer)
# The model's sources for this system: each file_io_*.cpp serves one system only.
model_sources=()
for source in "$root"/model/*.cpp; do
    [[ $source == */file_io_windows.cpp ]] || model_sources+=("$source")
done
mkdir -p "$out/corpus" "$out/artifacts" "$out/objects"

# The model is compiled once, $jobs sources at a time, and linked into each fuzzer.
echo "building the fuzzers..."
running=0
model_objects=()
for source in "${model_sources[@]}" "${targets[@]/#/$root/tests/fuzz/}"; do
    [[ $source == *.cpp ]] || source="$source.cpp"
    object="$out/objects/$(basename "${source%.cpp}").o"
    [[ $source == "$root"/model/* ]] && model_objects+=("$object")
    "${launcher[@]}" "$cxx" "${flags[@]}" -c "$source" -o "$object" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
        wait -n
        running=$((running - 1))
    fi
done
while [ "$running" -gt 0 ]; do
    wait -n
    running=$((running - 1))
done
for target in "${targets[@]}"; do
    "$cxx" "${flags[@]}" "${model_objects[@]}" "$out/objects/$target.o" -o "$out/$target"
done

echo "making the seed corpus..."
cat > "$out/make_seeds.cpp" <<'SEED'
// Writes seed files for the fuzzer: radio data files the program itself produces.
#include "model/channel_csv.h"
#include "model/channel_numbering.h"
#include "model/channel_summary.h"
#include "model/new_document.h"
#include "model/rdf_file.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    using namespace zelmora;
    if (argc != 2) {
        return 2;
    }
    const std::string dir = argv[1];
    CollectingMessageSink sink;
    RadioDocument document;
    MakeNewDocument(document);
    BuildChannelSummaries(document);
    bool ok = WriteRadioDataFile(sink, document, dir + "/new.rdf");
    for (int channel = -4; channel <= 80; ++channel) {
        const MemoryChannel record = *ChannelAt(document, channel);
        record.setProgrammed(true);
        record.setOffsetDirection(channel & 3);
        record.setToneMode((channel >> 2) & 3);
        record.setPagingMode((channel >> 4) & 3);
        SetChannelInUse(document, channel, channel % 3 != 0);
        SetChannelSkipped(document, channel, channel % 5 == 0);
        if (const auto slot = ChannelSlot(channel)) {
            document.setChannelComment(*slot, "comment " + std::to_string(channel));
            document.setChannelName(*slot, "N" + std::to_string(channel));
        }
    }
    document.setDocumentComment("every channel programmed");
    BuildChannelSummaries(document);
    ok = WriteRadioDataFile(sink, document, dir + "/full.rdf") && ok;
    if (std::FILE* f = std::fopen((dir + "/header-only.rdf").c_str(), "wb")) {
        std::fwrite(document.data(), 1, 180, f);
        std::fclose(f);
    }
    document.data()[4] = '7';
    ok = WriteRadioDataFile(sink, document, dir + "/other-radio.rdf") && ok;
    if (std::FILE* f = std::fopen((dir + "/channels.csv").c_str(), "wb")) {
        const std::string csv = ExportChannelsCsv(document, true);
        std::fwrite(csv.data(), 1, csv.size(), f);
        std::fclose(f);
    }
    return ok ? 0 : 1;
}
SEED
# Linked with the fuzzers' model objects, without libFuzzer (the coverage hooks do nothing).
"$cxx" -std=c++20 -g -O1 -I"$root" -fsanitize=address,undefined -c "$out/make_seeds.cpp" \
    -o "$out/objects/make_seeds.o"
"$cxx" -fsanitize=address,undefined "${model_objects[@]}" "$out/objects/make_seeds.o" \
    -o "$out/make_seeds"
"$out/make_seeds" "$out/corpus"

# The targets run side by side, each for the whole time: one process each, so on a machine of
# several cores each target gets as many inputs as it would alone. The CSV reader takes inputs
# of up to 2 KiB, a header and some twenty rows: it reads each row alone, so longer inputs reach
# no code that shorter ones miss, and they only make every run slower.
declare -A max_len=([load_radio_data_file_fuzzer]=9000 [merge_source_fuzzer]=9000
                    [channel_csv_fuzzer]=2048)
declare -A pids=()
for target in "${targets[@]}"; do
    echo "fuzzing $target for $seconds seconds (progress in $out/$target.log)..."
    mkdir -p "$out/corpus-$target"
    "$out/$target" "$out/corpus-$target" "$out/corpus" -max_total_time="$seconds" \
        -max_len="${max_len[$target]}" -artifact_prefix="$out/artifacts/$target-" \
        -print_final_stats=1 >"$out/$target.log" 2>&1 &
    pids[$target]=$!
done
failed=0
for target in "${targets[@]}"; do
    if ! wait "${pids[$target]}"; then
        tail -n 60 "$out/$target.log" >&2
        echo "the fuzzer $target found a failure; the input is in $out/artifacts/" >&2
        failed=1
        continue
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$target.log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$out/$target.log")
    echo "$target: ${runs:-?} inputs in $seconds seconds (${rate:-?} a second)"
done
[ "$failed" = 0 ] || exit 1
echo "fuzzing found no failure"
