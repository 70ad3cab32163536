/*
 * Supplies random sort keys from one generator shared by all callers and seeded once, on the first
 * call.
 */
#include "Events/Utility/FunctionalExtension/CollectionExtensions.h"

#include <random>

namespace Trelvik::Utility::FunctionalExtension::CollectionExtensions {

int Detail::NextShuffleKey() {
    static std::minstd_rand random(std::random_device{}());
    return static_cast<int>(random());
}

} // namespace Trelvik::Utility::FunctionalExtension::CollectionExtensions
