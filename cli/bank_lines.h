#pragma once
// The bank allocation in words: one line per bank in use, e.g.
// "Bank 1: 1-01 to 1-10 (10 memories)".

#include "model/radio_document.h"

#include <string>
#include <vector>

namespace zelmora::cli {

std::vector<std::string> BankAllocationLines(const RadioDocument& document);

} // namespace zelmora::cli
