#include "escola_sabatina/resumo_es.h"

TfrmResumoES* frmResumoES = nullptr;

TfrmResumoES::TfrmResumoES(QWidget* parent)
    : Janela(parent)
{
    setObjectName(QStringLiteral("frmResumoES"));
    setWindowTitle(QStringLiteral("Resumo Escola Sabatina"));
}
