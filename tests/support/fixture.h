#pragma once

#include <gtest/gtest.h>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "support/banco.h"
#include "support/roteiro.h"
#include "support/tela.h"

/// Base of the tests that use the database: a fresh schema once per binary,
/// empty tables and a connected data module before each test, church 1 and
/// user 3 signed in, a fixed clock (01/04/2013 14:05:09).
class TesteBanco : public ::testing::Test {
public:
    static void SetUpTestSuite();

protected:
    void SetUp() override;
    void TearDown() override;
};
