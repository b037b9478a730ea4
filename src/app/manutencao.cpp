/*
 * Holds two supervisor repairs of the roll-call tables, each gated by a yes/no question and run
 * inside one transaction on the data module's connection. corrige walks the quarter-6 roll calls
 * in myimp, counts each one's present entries in lista_es through mytudo and writes that count to
 * chamada_aponta.p01. corrige02 walks chamada_aponta, looks up a sabado row with the same date
 * through myaux and writes its code to codsabado. Both close the queries they used and end with a
 * message box.
 */
#include "app/manutencao.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "data/conexao.h"
#include "data/data10.h"
#include "data/interacao.h"
#include "data/sql.h"
#include "data/texto.h"

namespace {

// Both routines rewrite rows of every church: the supervisor confirms first.
bool confirmaCorrecao()
{
    return pergunta(QStringLiteral("Atenção"), QStringLiteral("Deseja executar a correção?"));
}

} // namespace

void corrige()
{
    if (!confirmaCorrecao())
        return;
    Consulta& chamadas = data10->myimp;
    chamadas.abre(QStringLiteral("select a.codigo,a.datamov,a.trimestre") + QStringLiteral(" from chamada_es a")
        + QStringLiteral(" where (") + QStringLiteral(" (a.trimestre=") + aspas(QStringLiteral("6"))
        + QStringLiteral(")") + QStringLiteral(")"));
    // Every count rewritten, or none: a failure part-way leaves the old ones.
    Transacao transacao(data10->mysqldata);
    // Rows are visited by setRecNo. The inner count uses mytudo, a different query object from the
    // myimp being walked.
    for (int linha = 0; linha < chamadas.recordCount(); ++linha) {
        chamadas.setRecNo(linha);
        const QString chamada = chamadas.texto(QStringLiteral("codigo"));
        // Stays "0" when the count query returns no row. Otherwise the returned text is written as
        // is; 12 present entries write p01='12'.
        QString conta = QStringLiteral("0");
        data10->mytudo.abre(QStringLiteral("select count(codigo) as npresente from lista_es where chamada=")
            + aspas(chamada) + QStringLiteral(" and presenca=") + aspas(QStringLiteral("P")));
        if (data10->mytudo.recordCount() > 0)
            conta = data10->mytudo.texto(QStringLiteral("npresente"));
        data10->executa(QStringLiteral("UPDATE chamada_aponta SET ") + QStringLiteral("p01=") + aspas(conta)
            + QStringLiteral(" where chamada=") + aspas(chamada));
    }
    transacao.confirma();
    data10->mytudo.close();
    chamadas.close();
    aviso(QStringLiteral("Atenção"), QStringLiteral("Concluído"));
}

void corrige02(const std::function<void(const QString&)>& mostraTotal)
{
    if (!confirmaCorrecao())
        return;
    Consulta& registros = data10->myimp;
    registros.abre(QStringLiteral("select a.codigo,a.datamov from chamada_aponta a"));
    Transacao transacao(data10->mysqldata);
    // achados counts rows whose date matched a Sabbath. semSabado counts the others, whose
    // codsabado is left untouched.
    int achados = 0;
    int semSabado = 0;
    for (int linha = 0; linha < registros.recordCount(); ++linha) {
        registros.setRecNo(linha);
        // "limit 0,1" keeps only the first sabado row when several share the date.
        data10->myaux.abre(QStringLiteral("select codigo from sabado where datamov=")
            + aspas(datasql(registros.texto(QStringLiteral("datamov")))) + QStringLiteral(" limit 0,1"));
        if (data10->myaux.recordCount() > 0) {
            ++achados;
            data10->executa(QStringLiteral("UPDATE chamada_aponta SET ") + QStringLiteral("codsabado=")
                + aspas(data10->myaux.texto(QStringLiteral("codigo"))) + QStringLiteral(" where codigo=")
                + aspas(registros.texto(QStringLiteral("codigo"))));
        } else {
            ++semSabado;
        }
        // The callback may be empty, hence the test. The total is rows walked so far: 3 found plus
        // 1 without shows "Total = 4".
        if (mostraTotal)
            mostraTotal(QStringLiteral("Total = ") + QString::number(achados + semSabado));
        // Repaint the status bar, but take no input: the main window stays held until the end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    transacao.confirma();
    data10->myaux.close();
    registros.close();
    // "\r" ends each of the two lines of the final message.
    aviso(QStringLiteral("Atenção"),
        QStringLiteral("Sabados Encontrados = ") + QString::number(achados) + QStringLiteral("\r")
            + QStringLiteral("Sabados Criados = ") + QString::number(semSabado) + QStringLiteral("\r"));
}
