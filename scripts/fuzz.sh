#!/usr/bin/env bash
# Builds the fuzzers of the file readers with clang (libFuzzer, AddressSanitizer, UBSan) into
# build-fuzz/: the radio data file loader, the merge source loader with the merge, and the
# channel CSV reader. Each runs for its share of $FUZZ_SECONDS seconds (default 30) from a small
# seed corpus: a new document, a document with every channel programmed, a few broken headers
# and that document's channels as CSV.
# Exits non-zero when the fuzzer finds a crash.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/build-fuzz"
seconds="${FUZZ_SECONDS:-30}"
cxx="${CXX_FUZZ:-clang++}"
flags=(-std=c++20 -g -O1 -fno-omit-frame-pointer -I"$root"
       -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)

targets=(load_radio_data_file_fuzzer merge_source_fuzzer channel_csv_fuzzer)
# The model's sources for this system: each file_io_*.cpp serves one system only.
model_sources=()
for source in "$root"/model/*.cpp; do
    [[ $source == */file_io_windows.cpp ]] || model_sources+=("$source")
done
mkdir -p "$out/corpus" "$out/artifacts"

echo "building the fuzzers..."
for target in "${targets[@]}"; do
    "$cxx" "${flags[@]}" "${model_sources[@]}" "$root/tests/fuzz/$target.cpp" -o "$out/$target"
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
"$cxx" -std=c++20 -O1 -I"$root" "${model_sources[@]}" "$out/make_seeds.cpp" -o "$out/make_seeds"
"$out/make_seeds" "$out/corpus"

half=$(( (seconds + ${#targets[@]} - 1) / ${#targets[@]} ))
for target in "${targets[@]}"; do
    echo "fuzzing $target for $half seconds (progress in $out/$target.log)..."
    mkdir -p "$out/corpus-$target"
    if ! "$out/$target" "$out/corpus-$target" "$out/corpus" -max_total_time="$half" \
        -max_len=9000 -artifact_prefix="$out/artifacts/$target-" -print_final_stats=1 \
        >"$out/$target.log" 2>&1; then
        tail -n 60 "$out/$target.log" >&2
        echo "the fuzzer $target found a failure; the input is in $out/artifacts/" >&2
        exit 1
    fi
    grep -E '^(stat::number_of_executed_units|Done )' "$out/$target.log" || true
done
echo "fuzzing found no failure"
