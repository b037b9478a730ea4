#include "support/janelas.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include "data/consulta.h"
#include "data/data10.h"
#include "data/sessao.h"
#include "data/sql.h"
#include "support/banco.h"

const std::vector<EntradaJanela>& janelasRegistradas()
{
    static const std::vector<EntradaJanela> lista = [] {
        std::vector<EntradaJanela> l;
        registraJanelasApp(l);
        registraJanelasSecretaria(l);
        registraJanelasEscolaSabatina(l);
        registraJanelasChamada(l);
        registraJanelasRelatorios(l);
        return l;
    }();
    return lista;
}

void carrega(Consulta& consulta, const QString& sql)
{
    consulta.close();
    consulta.setSql(sql);
    consulta.open();
}

QString primeiroDaIgreja(const QString& tabela)
{
    const QString v = banco::valor(QStringLiteral("select min(codigo) from ") + tabela
        + QStringLiteral(" where igreja=") + aspas(sessao().codigreja));
    return v == QLatin1String("NULL") ? QString() : v;
}

void poe(QDialog* janela, const QString& campo, const QString& texto)
{
    QWidget* w = janela->findChild<QWidget*>(campo);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(texto);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentIndex(texto.toInt());
}
