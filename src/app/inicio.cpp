/*
 * Starts the program. A splash shows while the application is named and set to Portuguese and its
 * dialogs and class windows are installed. The data module, login window and summary window are
 * then made as locals and published through globals. Finally the splash goes, the login shows and
 * the event loop runs.
 */
#include "app/inicio.h"

#include <memory>

#include <QApplication>

#include "app/senha.h"
#include "data/data10.h"
#include "escola_sabatina/classe.h"
#include "escola_sabatina/resumo_es.h"
#include "widgets/aplicacao.h"
#include "widgets/dialogos.h"

int executaRedilon(int argc, char** argv)
{
    Aplicacao app(argc, argv);
    auto splash = std::make_unique<Tfrmsplash>();
    splash->show();
    splash->repaint();
    // Lets the splash paint before the slower set-up that follows.
    QApplication::processEvents();

    QApplication::setApplicationName(QStringLiteral("Redilon Administração"));
    usaPortugues(app);
    instalaDialogos();
    // The member's class field reaches the classes' lookup and edit windows.
    instalaJanelasClasse();

    Tdata10 dm;
    data10 = &dm;
    Tfrmsenha login;
    frmsenha = &login;
    TfrmResumoES resumo;
    frmResumoES = &resumo;

    splash.reset();
    login.show();
    const int r = QApplication::exec();
    // These globals point at locals of this function, so they are reset before those objects are
    // destroyed.
    frmResumoES = nullptr;
    frmsenha = nullptr;
    return r;
}
