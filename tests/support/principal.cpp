// Test main: offscreen application with the program's settings, scripted
// message boxes, scripted modal windows and an end routine that only records.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "data/ambiente.h"
#include "support/roteiro.h"
#include "support/tela.h"
#include "widgets/aplicacao.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    Aplicacao app(argc, argv);
    // Nothing of this machine's installation: no settings file (the built-in
    // servers), a user folder of the run's own.
    QTemporaryDir usuario;
    definePastaUsuario(usuario.path());
    defineArquivoConfiguracao(usuario.filePath(QStringLiteral("sem-configuracao.conf")));
    tela::preparaRoteiro(app);
    return RUN_ALL_TESTS();
}
