#include "model/frequency_bands.h"

#include "model/channel_numbering.h"

namespace zelmora {

bool IsVhfFrequency(std::int32_t frequency) {
    return frequency >= 11000000 && frequency <= 18000000;
}

bool IsUhfFrequency(std::int32_t frequency) {
    return frequency >= 30000000 && frequency <= 52000000;
}

bool Is800Frequency(std::int32_t frequency) {
    if (frequency < 80000000 || frequency > 99900000) {
        return false;
    }
    const bool inCellularUplink = frequency > 82400000 && frequency < 84900000;
    const bool inCellularDownlink = frequency > 86900000 && frequency < 89400000;
    return !inCellularUplink && !inCellularDownlink;
}

bool IsFrequencyAllowed(std::int32_t frequency, int channel, bool allowAnyFrequency) {
    if (allowAnyFrequency && frequency > 0) {
        return true;
    }
    switch (channel) {
    case kVhfVfoChannel:
        return IsVhfFrequency(frequency);
    case kUhfVfoChannel:
        return IsUhfFrequency(frequency);
    case k800VfoChannel:
        return Is800Frequency(frequency);
    default:
        return IsVhfFrequency(frequency) || IsUhfFrequency(frequency) || Is800Frequency(frequency);
    }
}

int FrequencyBand(std::int32_t frequency) {
    if (IsUhfFrequency(frequency)) {
        return kBandUhf;
    }
    if (Is800Frequency(frequency)) {
        return kBand800;
    }
    return kBandVhf;
}

} // namespace zelmora
