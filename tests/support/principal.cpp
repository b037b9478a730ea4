// Test main: offscreen application with the program's settings, scripted
// message boxes, scripted modal windows and an end routine that only records.
#include <gtest/gtest.h>

#include "data/ambiente.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    Aplicacao app(argc, argv);
    tela::preparaRoteiro(app);
    return RUN_ALL_TESTS();
}
