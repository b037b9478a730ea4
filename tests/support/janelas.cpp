/*
 * Collects every area's window entries into one list built on first use, and supplies the helpers
 * those entries share: carrega reruns a query, primeiroDaIgreja picks a demo row of the signed-in
 * church and poe fills a field found by object name. registraCadastros turns each Registro into a
 * browse entry, one edit entry per mode and, when the register has a lookup, a lookup entry. No
 * window is created while entries are registered; each one is built only when its abre is called.
 */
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
    // A function-local static, so the list is built once, on the first call, and the order of the
    // calls below is the order of the entries.
    static const std::vector<EntradaJanela> lista = [] {
        std::vector<EntradaJanela> l;
        registraJanelasApp(l);
        registraJanelasSecretaria(l);
        registraJanelasRecepcao(l);
        registraJanelasEscolaSabatina(l);
        registraJanelasAbertura(l);
        registraJanelasChamada(l);
        registraJanelasMateriais(l);
        registraJanelasGrupos(l);
        registraJanelasMinisterio(l);
        registraJanelasRelatorios(l);
        return l;
    }();
    return lista;
}

void carrega(Consulta& consulta, const QString& sql)
{
    // The query is closed first so the new statement replaces whatever an earlier entry left open
    // on the same shared query.
    consulta.close();
    consulta.setSql(sql);
    consulta.open();
}

QString primeiroDaIgreja(const QString& tabela)
{
    // min() over no matching rows yields NULL, which comes back as the text "NULL"; it is turned
    // into an empty QString.
    const QString v = banco::valor(QStringLiteral("select min(codigo) from ") + tabela
        + QStringLiteral(" where igreja=") + aspas(sessao().codigreja));
    return v == QLatin1String("NULL") ? QString() : v;
}

void poe(QDialog* janela, const QString& campo, const QString& texto)
{
    // If no child has that name, or it is neither kind of widget, both casts fail and nothing is
    // set. For a combo box a non-numeric texto converts to 0 and selects the first item.
    QWidget* w = janela->findChild<QWidget*>(campo);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(texto);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentIndex(texto.toInt());
}

void registraCadastros(std::vector<EntradaJanela>& l, const std::vector<Registro>& registros,
    const std::map<QString, ExtrasCadastro>& extras)
{
    for (const Registro& r : registros) {
        const auto it = extras.find(r.entidade);
        // A register missing from extras gets the defaults: no tabs, no filler, modes 1 and 2, and
        // nothing to prepare.
        const ExtrasCadastro x = it == extras.end() ? ExtrasCadastro {} : it->second;
        // Captures the extras by value, so each entry keeps them after the map passed in is gone.
        auto prepara = [x] {
            if (x.prepara)
                x.prepara();
        };
        l.push_back({ "frm" + r.entidade, [r, prepara] {
                         prepara();
                         auto [dono, janela] = r.lista();
                         return JanelaAberta { dono, janela };
                     } });
        // An empty modos list, as in { .modos = {} }, registers no edit entry at all.
        for (int modo : x.modos)
            l.push_back({ QStringLiteral("frmcad%1 modo %2").arg(r.entidade).arg(modo),
                [r, prepara, modo] {
                    prepara();
                    // Mode 2 edits an existing row, so mymostra is loaded with the church's
                    // lowest-coded row before the edit window is created.
                    if (modo == 2)
                        carrega(data10->mymostra,
                            "select * from " + r.tabela + " where codigo=" + aspas(primeiroDaIgreja(r.tabela)));
                    auto cad = r.edicao();
                    cad->setTag(modo);
                    return JanelaAberta { cad, cad.get() };
                },
                QStringLiteral("BitBtn1"), modo == 3 ? QStringList {} : x.abas, x.preencheValido });
        if (r.procura)
            l.push_back({ "frmloc" + r.entidade, [r, prepara] {
                             prepara();
                             auto j = r.procura();
                             return JanelaAberta { j, j.get() };
                         } });
    }
}
