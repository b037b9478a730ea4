/*
 * Runs the database side of the per-quarter reports. leInicio fills the class and quarter lists.
 * preparaFolhaChamada rebuilds this user's roll-call staging rows and reads them back into
 * data10->mytudo. leResumo reads a quarter's summary into data10->myimp. Each function queues its
 * statements in Lote batches, so several reads and writes travel in one envia, and each reads a
 * returned Consulta only after the envia of the batch it was queued in.
 */
#include "escola_sabatina/semperiodo_dados.h"

#include <algorithm>

#include "data/data10.h"
#include "data/lote.h"
#include "data/sql.h"
#include "data/texto.h"
#include "escola_sabatina/semperiodo.h"
#include "reports/frmimprel_008.h"

namespace semperiodo {

namespace {

QString perguntasSql()
{
    return QStringLiteral("select pergunta01,pergunta02,pergunta03,pergunta04,pergunta05,pergunta06,pergunta07 "
                          "from aponta_perguntas where (ativo='S') limit 0,1");
}

// Reads prefixo01 to prefixoNN from the first row: with prefixo "pergunta" and quantas 3 it looks
// up pergunta01, pergunta02 and pergunta03. A column the query lacks, or a query with no rows,
// gives an empty string in its place, so the list always has quantas entries.
QStringList colunasEm(const Consulta& c, const QString& prefixo, int quantas)
{
    QStringList r;
    for (int i = 1; i <= quantas; ++i) {
        const int col = c.fieldIndex(prefixo + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0')));
        r << (c.recordCount() > 0 && col >= 0 ? apara(c.textoEm(0, col)) : QString());
    }
    return r;
}

} // namespace

InicioFolhas leInicio(const QString& igreja)
{
    Lote lote(data10->mysqldata);
    Consulta& classes = lote.le(sqlClasses(igreja), data10->myaux.nome());
    Consulta& trimestres = lote.le(sqlTrimestres(igreja), data10->myaux10.nome());
    lote.envia();
    InicioFolhas r;
    for (classes.first(); !classes.eof(); classes.next())
        r.classes.push_back({ apara(classes.texto(QStringLiteral("Codigo"))),
            apara(classes.texto(QStringLiteral("numero"))), apara(classes.texto(QStringLiteral("descricao"))) });
    for (trimestres.first(); !trimestres.eof(); trimestres.next())
        r.trimestres.push_back({ apara(trimestres.texto(QStringLiteral("codigo"))),
            apara(trimestres.texto(QStringLiteral("descricao"))) });
    return r;
}

QStringList preparaFolhaChamada(const QString& usuario, const QString& igreja, const ClasseFolha& escolhida,
    const QStringList& datas, bool faltas, const QDate& hoje, const ProgressoFolha& progresso)
{
    // This user's rows are replaced as a whole.
    Transacao transacao(data10->mysqldata);
    // The clearing goes first, in the same batch as the two reads, so the rows inserted below
    // never sit beside this user's older rows.
    Lote inicio(data10->mysqldata);
    inicio.escreve(sqlLimpaStaging(usuario));
    Consulta& alunos = inicio.le(sqlAlunos(igreja, escolhida.codigo), data10->myaluno.nome());
    const Consulta& perguntas = inicio.le(perguntasSql(), data10->myPerguntas.nome());
    inicio.envia();
    const QStringList textos = colunasEm(perguntas, QStringLiteral("pergunta"), Tfrmimprel_008::kPerguntas);

    const int total = alunos.recordCount();
    // Each student's marks are read in one exchange, which also carries the
    // rows composed before it.
    auto pendentes = std::make_unique<Lote>(data10->mysqldata);
    for (int i = 0; i < total; ++i) {
        alunos.setRecNo(i);
        progresso(i + 1, total);
        const QString codigo = apara(alunos.texto(QStringLiteral("codigo")));
        QStringList marcas;
        // One empty mark per Sabbath column; a date that is not read, or whose read returns no
        // row, keeps its blank.
        for (int k = 0; k < Tfrmimprel_008::kSabados; ++k)
            marcas << QString();
        std::vector<std::pair<int, const Consulta*>> lidas;
        // Only dates up to hoje are read, and only the first kSabados entries of datas; later
        // Sabbaths keep their blank marks.
        if (faltas)
            for (int k = 0; k < std::min<int>(Tfrmimprel_008::kSabados, static_cast<int>(datas.size())); ++k)
                if (leData(datas.at(k)) <= hoje)
                    lidas.emplace_back(
                        k, &pendentes->le(sqlMarca(codigo, datasql(datas.at(k))), data10->mypresente.nome()));
        // The batch is sent only when a read was queued. With faltas off, every insert stays
        // pending in one Lote until the final envia.
        if (!lidas.empty()) {
            pendentes->envia();
            for (const auto& [k, lida] : lidas)
                if (lida->recordCount() > 0)
                    marcas[k] = marca(lida->texto(QStringLiteral("presenca")), lida->texto(QStringLiteral("contato")));
            // A fresh batch after each send, so the next student's reads and inserts go into a new
            // exchange; the pointers kept in lidas are not used after this.
            pendentes = std::make_unique<Lote>(data10->mysqldata);
        }
        pendentes->escreve(sqlInsereStaging(nomeNaFolha(alunos.texto(QStringLiteral("nome")), codigo), igreja,
            apara(alunos.texto(QStringLiteral("classe"))),
            classeNaFolha(alunos.texto(QStringLiteral("numero")), apara(alunos.texto(QStringLiteral("descricao")))),
            usuario, marcas));
    }
    // The blank rows carry only the first word of the chosen class's name, so a descricao of
    // "Jovens Adultos" contributes "Jovens".
    const QString dclasseVazia = classeNaFolha(escolhida.numero, escolhida.descricao.section(QLatin1Char(' '), 0, 0));
    for (int i = linhasEmBranco(total); i > 0; --i)
        pendentes->escreve(sqlInsereStaging(kNomeVazio, igreja, escolhida.codigo, dclasseVazia, usuario, {}));
    // The sheet is read back into the report's query with the commit.
    pendentes->le(sqlLeStaging(usuario), data10->mytudo);
    // The last batch carries the remaining inserts, the read-back into mytudo and, with
    // Fecho::Confirma, the commit; transacao.confirma follows it.
    pendentes->envia(Conexao::Fecho::Confirma);
    transacao.confirma();
    return textos;
}

QStringList leResumo(const QString& trimestre, const QString& classe)
{
    Lote lote(data10->mysqldata);
    const Consulta& linhaTrimestre = lote.le(sqlTrimestre(trimestre), data10->myaux.nome());
    // The summary lands in data10->myimp itself. From the quarter row only the five columns
    // pergunta01 to pergunta05 are taken.
    lote.le(sqlResumo(trimestre, classe), data10->myimp);
    lote.envia();
    return colunasEm(linhaTrimestre, QStringLiteral("pergunta"), 5);
}

} // namespace semperiodo
