/*
 * Does the database work of Class 10, and each function gathers its reads into one Lote and sends
 * them together. The Consulta objects returned by lote.le are read only after lote.envia(). The
 * per-class results keep the order of the classes passed in, which the window relies on to pair
 * each result with a grid row. corrigeContagens writes only after its reads show the Sabbath is
 * open, and it makes all the corrections inside one transaction.
 */
#include "escola_sabatina/classe10_dados.h"

#include "data/data10.h"
#include "data/lote.h"
#include "data/texto.h"
#include "escola_sabatina/abertura.h"

namespace classe10 {

QDate leInicio(const QString& igreja)
{
    Lote lote(data10->mysqldata);
    lote.le(sqlClasses(igreja), data10->myclasse);
    const Consulta& ultimo = lote.le(sqlUltimoAberto(igreja), data10->myfsab.nome());
    lote.envia();
    // With no row the result is a null QDate, and the window then starts on the first Sabbath.
    return ultimo.recordCount() > 0 ? leData(ultimo.texto(QStringLiteral("ultimo"))) : QDate();
}

std::optional<std::vector<std::vector<Faltoso>>> leFaltosos(
    const QString& data, const QStringList& classes, const QString& igreja)
{
    Lote lote(data10->mysqldata);
    const Consulta& aberto = lote.le(abertura::sqlSabadoAberto(data, igreja), data10->myfsab.nome());
    std::vector<Consulta*> lidos;
    for (const QString& k : classes)
        lidos.push_back(&lote.le(sqlFaltosos(data, k, igreja), data10->myalunos.nome()));
    lote.envia();
    // The open check travels in the same exchange as the absentee queries. When the Sabbath is not
    // open those results are discarded.
    if (aberto.recordCount() == 0)
        return std::nullopt;
    std::vector<std::vector<Faltoso>> r;
    for (Consulta* c : lidos) {
        // Each class gets a list even when empty, so r has exactly one entry per class.
        std::vector<Faltoso>& faltosos = r.emplace_back();
        for (c->first(); !c->eof(); c->next())
            faltosos.push_back({ c->texto(QStringLiteral("nome")), c->texto(QStringLiteral("celular")),
                c->texto(QStringLiteral("telefone")) });
    }
    return r;
}

bool corrigeContagens(const QString& data, const QStringList& classes, const QString& igreja)
{
    Lote lote(data10->mysqldata);
    const Consulta& aberto = lote.le(abertura::sqlSabadoAberto(data, igreja), data10->myfsab.nome());
    std::vector<std::pair<Consulta*, Consulta*>> contagens;
    for (const QString& k : classes)
        contagens.emplace_back(&lote.le(sqlTotal(data, k, igreja), data10->myaux.nome()),
            &lote.le(sqlPresentes(data, k, igreja), data10->myapresente.nome()));
    lote.envia();
    if (aberto.recordCount() == 0)
        return false;
    auto conta = [](const Consulta* c) {
        // A class with no count row is written as "0".
        return c->recordCount() > 0 ? apara(c->texto(QStringLiteral("nalunos"))) : QStringLiteral("0");
    };
    // With no classes there is nothing to write, but the Sabbath is open, so this counts as
    // success.
    if (classes.isEmpty())
        return true;
    // Every class's counts, or none.
    Transacao transacao(data10->mysqldata);
    Lote correcoes(data10->mysqldata);
    for (qsizetype k = 0; k < classes.size(); ++k) {
        const auto& [total, presentes] = contagens[size_t(k)];
        correcoes.escreve(sqlCorrige(conta(presentes), conta(total), classes.at(k), data, igreja));
    }
    // The corrections are sent and the transaction confirmed only after every class's update has
    // been queued.
    correcoes.envia(Conexao::Fecho::Confirma);
    transacao.confirma();
    return true;
}

} // namespace classe10
