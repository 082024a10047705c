#pragma once
// The operands of a command (its arguments that are no options), in order: each fills the next
// slot, and a slot left empty names what is missing.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace zelmora::cli {

class Operands {
public:
    struct Slot {
        std::string* value;
        const char* missing; // the usage problem when it is not given: "no file named"
    };
    // Not named "slots": Qt defines that word as a macro.
    Operands(std::initializer_list<Slot> wanted) : slots_(wanted) {}

    // Fills the next slot; false when every slot is taken.
    bool take(const std::string& argument) {
        if (taken_ == slots_.size())
            return false;
        *slots_[taken_++].value = argument;
        return true;
    }
    // What the first slot not given is missing; null when all are given.
    const char* missing() const {
        return taken_ < slots_.size() ? slots_[taken_].missing : nullptr;
    }

private:
    std::vector<Slot> slots_;
    std::size_t taken_ = 0;
};

} // namespace zelmora::cli
