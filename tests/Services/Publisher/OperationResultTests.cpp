/*
 * Compares, hashes and prints operation results, with and without a value. Clone puts results of
 * different classes behind owners of one type, so that every pair can be compared.
 */
#include "Services/Publisher/OperationResult.h"

#include <gtest/gtest.h>

using Ostrel::Common::Async::Operations::OperationResult;

namespace {

TEST(OperationResult, EqualsOnlyAResultOfItsClassWithTheSameFields) {
    const std::array distinct{
        OperationResult<>::Success.Clone(),
        OperationResult<>::Failure("").Clone(),
        OperationResult<>::Failure(std::nullopt).Clone(),
        OperationResult<>::Failure("why").Clone(),
        OperationResult<std::string>("").Clone(),
        OperationResult<int>(0).Clone(),
        OperationResult<int>(1).Clone(),
        OperationResult<int>(1, false, "").Clone(),
    };
    for (const auto& left : distinct) {
        for (const auto& right : distinct) {
            const auto copy = right->Clone();
            // The right side compares the owners' addresses and is true just for the same entry,
            // while the left side compares the fields of a fresh copy.
            EXPECT_EQ(*left == *copy, left == right) << left->ToString() << " and " << copy->ToString();
            // Different hashes for unequal results are more than a hash has to promise. They hold
            // for these values, but a new entry could collide.
            EXPECT_EQ(left->Hash() == copy->Hash(), left == right) << left->ToString() << " and " << copy->ToString();
        }
    }
    // The analyzer loses the clones that the array of owners holds, and takes them to leak as the test ends.
} // NOLINT(clang-analyzer-cplusplus.NewDeleteLeaks)

TEST(OperationResult, ShowsItsFields) {
    EXPECT_EQ(OperationResult<>::Success.ToString(), "IsSuccess: True, Message: ");
    EXPECT_EQ(OperationResult<>::Failure("why").ToString(), "IsSuccess: False, Message: why");
    EXPECT_EQ(OperationResult<int>(7).ToString(), "OperationResult { IsSuccess = True, Message = , Result = 7 }");

    // The second part is the opposite of the first. The message is optional, hence the
    // dereference.
    const auto [success, failure, message, result] = OperationResult<int>(7, false, "why").Deconstruct();
    EXPECT_EQ(std::tuple(success, failure, *message, result), std::tuple(false, true, "why", 7));
}

} // namespace
