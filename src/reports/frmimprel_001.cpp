#include "reports/frmimprel_001.h"

Tfrmimprel_001::Tfrmimprel_001()
    : RelatorioBase(formularioRelatorio(1))
{
    periodo = &cabecalho->rotulo(99, 49, larguraBanda() - 99 - 189, QStringLiteral("Período"));
    periodo->nome = QStringLiteral("periodo");
}
