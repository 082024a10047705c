#pragma once
// Small documents for the model tests.

#include "model/bank_table.h"
#include "model/new_document.h"
#include "model/radio_document.h"

#include <initializer_list>

namespace zelmora::testing {

inline RadioDocument NewDocument() {
    RadioDocument document;
    MakeNewDocument(document);
    return document;
}

// A new document with the given bank sizes; the last bank is the last one given.
inline RadioDocument WithBanks(std::initializer_list<int> sizes) {
    RadioDocument document = NewDocument();
    int bank = 0;
    for (const int size : sizes) {
        SetBankSize(document, bank++, size);
    }
    SetLastBank(document, bank - 1);
    return document;
}

} // namespace zelmora::testing
