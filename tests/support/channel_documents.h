#pragma once
// Documents full of channels for the channel table's tests and benchmark, programmed through
// the channel import (so every record is what the edit dialog's rules write).

#include "channels/channel_import.h"
#include "model/new_document.h"
#include "model/radio_document.h"

#include <string>

namespace zelmora::testing {

// Row i of a channel CSV for memory `location`: the bands, offsets, tones and names vary.
inline std::string ChannelCsvRow(int location, int i) {
    static const char* const kDuplex[] = {"", "-", "+", "split"};
    static const char* const kTone[] = {"", "Tone", "TSQL", "DTCS"};
    static const char* const kPower[] = {"High", "Low1", "Low2", "Low3"};
    const int band = i % 3;
    const double rx = band == 0   ? 144.0 + (i % 40) * 0.025
                      : band == 1 ? 440.0 + i * 0.0125
                                  : 851.0125 + i * 0.025;
    const std::string duplex = kDuplex[i % 4];
    const double offset = duplex == "split" ? rx + 5.0 : band == 0 ? 0.6 : band == 1 ? 5.0 : 45.0;
    char line[512];
    std::snprintf(line, sizeof line,
                  "%d,R%02d,%.6f,%s,%.6f,%s,%s,%s,%03d,NN,023,Tone->Tone,%s,%s,%s,%s,%s,,,,\r\n",
                  location, i, rx, duplex.c_str(), offset, kTone[i / 4 % 4],
                  i % 2 ? "88.5" : "100.0", i % 3 ? "123.0" : "88.5", i % 5 ? 23 : 754,
                  i % 7 == 0 ? "AM" : "FM",
                  band == 2   ? "12.50"
                  : band == 1 ? "25.00"
                              : "5.00",
                  i % 6 == 0 ? "S" : "", kPower[i % 4], i % 2 ? "club net" : "");
    return line;
}

inline std::string ChannelCsvHeader() {
    return "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
           "DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,"
           "RPT2CALL,DVCODE\r\n";
}

// A new document with memories 1 to `count` programmed.
inline RadioDocument ChannelDocument(int count) {
    RadioDocument document;
    MakeNewDocument(document);
    std::string csv = ChannelCsvHeader();
    for (int i = 1; i <= count; ++i) {
        csv += ChannelCsvRow(i, i);
    }
    BandMemory bands;
    channels::ChannelImportOptions options;
    channels::ImportChannels(document, csv, options, bands);
    return document;
}

} // namespace zelmora::testing
