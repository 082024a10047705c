#pragma once
// Field values that OK of the bank allocation dialog does not accept as they are, and what it
// says. The dialog's tests and those of `zelmora-cli banks --set` run the same rows.

#include <string>
#include <vector>

namespace zelmora::testing {

inline constexpr const char* kBanksAdjusted = "Total adjusted to 70 memories";
inline constexpr const char* kBanksEmptyFirst = "Empty banks must be at end";

struct BankRefusal {
    const char* typed;      // the fields in bank order, separated by commas; missing ones are 0
    const char* adjustedTo; // the fields after the adjustment; nullptr where they keep `typed`
    const char* message;
    int focusBank; // 0-based bank whose field gets the focus; -1 where the message sets none
};

inline const std::vector<BankRefusal>& BankRefusals() {
    static const std::vector<BankRefusal> cases = {
        // A shortfall goes to the last bank in use, not to bank 1.
        {"10,20", "10,60,0,0,0,0,0", kBanksAdjusted, -1},
        {"10,20,30", "10,20,40,0,0,0,0", kBanksAdjusted, -1},
        {"0", "70,0,0,0,0,0,0", kBanksAdjusted, -1},
        // An excess comes off the banks from bank 7 down.
        {"50,30", "50,20,0,0,0,0,0", kBanksAdjusted, -1},
        // One empty bank before a used one, at each place it can stand.
        {"0,70", nullptr, kBanksEmptyFirst, 0},
        {"10,0,60", nullptr, kBanksEmptyFirst, 1},
        {"10,10,0,50", nullptr, kBanksEmptyFirst, 2},
        {"10,10,10,0,40", nullptr, kBanksEmptyFirst, 3},
        {"10,10,10,10,0,30", nullptr, kBanksEmptyFirst, 4},
        {"10,10,10,10,10,0,20", nullptr, kBanksEmptyFirst, 5},
        // Adjusted first (the 10 to bank 3), then refused: the fields keep what was typed.
        {"10,0,50", nullptr, kBanksEmptyFirst, 1},
    };
    return cases;
}

// "10,20" as the seven fields: "10", "20", "0", "0", "0", "0", "0".
inline std::vector<std::string> BankFields(const std::string& typed) {
    std::vector<std::string> fields(7, "0");
    std::string::size_type start = 0;
    for (std::string& field : fields) {
        const auto comma = typed.find(',', start);
        field = typed.substr(start, comma - start);
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
    return fields;
}

} // namespace zelmora::testing
