#pragma once
// The bank table of the clone image: up to seven banks share the 70 memories in order. Bank b
// (0-based) holds memories S+1 to S+size(b), S the sum of the sizes of the banks before it.
//
//   image 158      current bank
//   image 159      last bank in use (0-based)
//   image 160-166  bank sizes
//   image 168-174  bank cursors (0-based position of each bank's selected channel)
//
// A stored last bank above 6 is read as 6, so nothing outside the seven-byte arrays is used.

#include "model/radio_document.h"

namespace zelmora {

inline constexpr int kBankCount = 7;

int CurrentBank(const RadioDocument& document);
void SetCurrentBank(RadioDocument& document, int bank);
// 0 to 6.
int LastBank(const RadioDocument& document);
void SetLastBank(RadioDocument& document, int bank);
// bank 0 to 6; other banks read 0 and are not written.
int BankSize(const RadioDocument& document, int bank);
void SetBankSize(RadioDocument& document, int bank, int size);
int BankCursor(const RadioDocument& document, int bank);
void SetBankCursor(RadioDocument& document, int bank, int cursor);

struct BankPosition {
    int bank;     // 0-based
    int position; // 1-based within the bank
};

// Where a memory falls in the banks 0 to LastBank. A memory beyond all of them falls in the
// bank after the last, counted on from the end of the last bank.
BankPosition BankPositionOf(const RadioDocument& document, int memory);

// Resets each bank's cursor that is out of its bank or on a channel not in use, and the current
// bank when its first channel is not in use. Run whenever a changed set of channels is taken over.
void CheckBankCursors(RadioDocument& document);

} // namespace zelmora
