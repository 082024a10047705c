#pragma once
// Lets Qt's event loop run for a test, always within a bound.

#include <chrono>
#include <functional>

namespace zelmora::test_support {

// Runs Qt's events until the condition holds or the bound passes; returns the condition.
bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound);

// Runs Qt's events for the whole span.
void PumpFor(std::chrono::milliseconds span);

} // namespace zelmora::test_support
