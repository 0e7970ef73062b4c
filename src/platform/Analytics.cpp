// Analytics: the names of the dependency check's answers, as the service spells them.
#include "platform/Analytics.h"

#include <array>

namespace pellmark {

const char* DependencyStatusName(DependencyStatus status) {
    static constexpr std::array kNames{
        "Available",           "UnavailableDisabled",   "UnavailableInvalid",
        "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
        "UnavailableUpdating", "UnavailableOther"};
    return kNames.at(static_cast<size_t>(status));
}

}  // namespace pellmark
