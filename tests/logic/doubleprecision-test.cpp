// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "doubleprecision.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>

namespace tavrano {
namespace {

    enum class Operation { Add, Multiply, Divide };

    // Each exact result lies so near a halfway point between two doubles that
    // rounding it first to the x87's 64 bits, then to a double's 53, ends on
    // the other side: 2^53 + 1 + 2^-12 goes to 2^53 + 1, then to even 2^53.
    struct Case {
        const char* name;
        Operation operation;
        double x, y;
        double asDouble; // rounded once
        double roundedTwice;
    };
    const Case kCases[] = {
        { "Sum", Operation::Add, 0x1p53, 1 + 0x1p-12, 0x1p53 + 2, 0x1p53 },
        { "Product", Operation::Multiply, 60.815, 11.071, 673.28286500000002, 673.2828649999999 },
        { "Quotient", Operation::Divide, 59.79, 22.514, 2.6556809096562142, 2.6556809096562137 },
    };

    // The operands go through volatile variables, so that the compiler
    // computes nothing of it before the run.
    double Compute(const Case& c)
    {
        volatile double x = c.x;
        volatile double y = c.y;
        switch (c.operation) {
        case Operation::Add:
            return x + y;
        case Operation::Multiply:
            return x * y;
        case Operation::Divide:
            return x / y;
        }
        return 0;
    }

    // What this machine gives without the guard: twice rounded on x87.
    double Unguarded(const Case& c)
    {
        return FLT_EVAL_METHOD == 2 ? c.roundedTwice : c.asDouble;
    }

    class DoublePrecisionTest : public testing::TestWithParam<Case> { };

    TEST_P(DoublePrecisionTest, RoundsEachOperationOnceToADouble)
    {
        const Case& c = GetParam();
        {
            const DoublePrecision precision;
            EXPECT_EQ(Compute(c), c.asDouble);
            EXPECT_EQ(std::fegetround(), FE_TONEAREST);
        }
        EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    }

    TEST_P(DoublePrecisionTest, GivesTheCallersPrecisionBack)
    {
        const Case& c = GetParam();
        {
            const DoublePrecision outer;
            {
                const DoublePrecision inner;
            }
            EXPECT_EQ(Compute(c), c.asDouble) << "after an inner guard";
        }
        EXPECT_EQ(Compute(c), Unguarded(c));
    }

    INSTANTIATE_TEST_SUITE_P(, DoublePrecisionTest, testing::ValuesIn(kCases),
        [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace tavrano
