/*
 * Does the database work for opening a quarter, opening a Sabbath and undoing a Sabbath, and
 * groups statements into Lote batches so each step takes as few round trips as it can. Reads are
 * queued on a batch with le and writes with escreve. Results such as inserted codes, affected
 * counts and query rows are taken only after envia has sent the batch. The writing functions run
 * inside a Transacao, pass Conexao::Fecho::Confirma with their last batch and then call confirma,
 * so an early return never reaches confirma. The helpers in the anonymous namespace turn query
 * results into lists and flags.
 */
#include "escola_sabatina/abertura_dados.h"

#include <algorithm>

#include "data/data10.h"
#include "data/lote.h"
#include "data/sql.h"
#include "data/texto.h"
#include "escola_sabatina/abertura.h"

namespace abertura {

// abreTrimestre returns this exact text when the old quarter could not be closed or the church
// does not end with exactly one active quarter; the header shares it.
const QString kTrimestreAlterado = QStringLiteral("Trimestre alterado em outra estação");

namespace {

/// The text one exchange of an opening carries at most (characters; the
/// statements are mostly ASCII). Well within the packet a server takes by
/// default (16 MB; 1 MB on the oldest servers still met).
constexpr qsizetype kTextoPorTroca = 900 * 1024;

/// A code the server gave an inserted row; "" and "0" mean none.
bool codigoValido(const QString& codigo)
{
    return !codigo.isEmpty() && codigo != QLatin1String("0");
}

// Walks the query from its first row to eof and collects the trimmed campo of each row, so an
// empty result gives an empty list and the cursor is left at eof.
QStringList coluna(Consulta& c, const QString& campo)
{
    QStringList r;
    for (c.first(); !c.eof(); c.next())
        r << apara(c.texto(campo));
    return r;
}

// Queues one read per Sabbath into the caller's batch, in the order given, and keeps pointers to
// the queued queries; these hold rows only after the caller sends that batch.
std::vector<Consulta*> pedeSabados(Lote& lote, const QString& igreja, const QList<QDate>& sabados)
{
    std::vector<Consulta*> r;
    for (const QDate& d : sabados)
        r.push_back(&lote.le(sqlSabadoAberto(datasql(dataTexto(d)), igreja), data10->myfsab.nome()));
    return r;
}

// A Sabbath counts as open when its read returned at least one row; the order follows pedeSabados,
// so index k answers for sabados[k].
std::vector<bool> abertos(const std::vector<Consulta*>& lidos)
{
    std::vector<bool> r;
    for (const Consulta* c : lidos)
        r.push_back(c->recordCount() > 0);
    return r;
}

} // namespace

// Takes three round trips: the church row and the adult classes are read before the transaction,
// then the close, the insert and the active count go in one batch, and then one objective row per
// adult class goes in a last batch that carries the commit.
QString abreTrimestre(
    const QString& igreja, const QString& antigo, const QString& datai, const QString& dataf, const QString& descricao)
{
    // The church's questions and its adult classes, read together.
    Lote leitura(data10->mysqldata);
    Consulta& linhaIgreja = leitura.le(sqlIgreja(igreja), data10->myaux.nome());
    Consulta& adultas = leitura.le(sqlClassesAdultas(igreja), data10->myaux10.nome());
    leitura.envia();
    QStringList perguntas;
    QStringList focos;
    const bool temIgreja = linhaIgreja.recordCount() > 0;
    // The seven questions and six focuses are read by zero-padded column name, so i=3 reads
    // "esp03"; with no church row every slot is an empty string, and the insert still gets 7 and 6
    // values.
    for (int i = 1; i <= 7; ++i)
        perguntas << (temIgreja ? linhaIgreja.texto(QStringLiteral("esp%1").arg(i, 2, 10, QLatin1Char('0')))
                                : QString());
    for (int i = 1; i <= 6; ++i)
        focos << (temIgreja ? linhaIgreja.texto(QStringLiteral("foco%1").arg(i, 2, 10, QLatin1Char('0'))) : QString());
    const QStringList classes = coluna(adultas, QStringLiteral("codigo"));

    // The locking count waits for another workstation's transaction.
    Transacao transacao(data10->mysqldata);
    Lote troca(data10->mysqldata);
    // With no old quarter nothing is queued, and fechou below never reads the index because
    // antigo.isEmpty() decides it first.
    const size_t fecha = antigo.isEmpty() ? 0 : troca.escreve(sqlFechaTrimestre(antigo));
    const size_t insere = troca.escreve(sqlInsereTrimestre(datai, dataf, descricao, perguntas, focos, igreja));
    // This count is read in the same batch after the insert, so it already includes the new
    // quarter; exactly one active quarter, with the old one closed, means no other station opened
    // a quarter in between.
    const Consulta& ativos = troca.le(sqlTrimestresAtivos(igreja), data10->myaux.nome());
    troca.envia();
    const QString novo = troca.codigo(insere);
    const bool fechou = antigo.isEmpty() || troca.afetadas(fecha) == 1;
    // Any of these failures returns before objetivos is sent, so confirma is never called.
    if (!fechou || ativos.recordCount() != 1 || apara(ativos.texto(QStringLiteral("ativos"))) != QLatin1String("1"))
        return kTrimestreAlterado;
    if (!codigoValido(novo))
        return QStringLiteral("O código do novo trimestre não pode ser localizado.");
    Lote objetivos(data10->mysqldata);
    for (const QString& classe : classes)
        objetivos.escreve(sqlInsereObjetivo(classe, novo, igreja));
    // The commit goes with the objectives batch, and transacao.confirma is called only after that
    // batch has been sent.
    objetivos.envia(Conexao::Fecho::Confirma);
    transacao.confirma();
    return {};
}

QStringList leClasses(const QString& igreja)
{
    Lote lote(data10->mysqldata);
    Consulta& classes = lote.le(sqlClasses(igreja), data10->myclasse.nome());
    lote.envia();
    return coluna(classes, QStringLiteral("codigo"));
}

std::vector<bool> leSabadosAbertos(const QString& igreja, const QList<QDate>& sabados)
{
    Lote lote(data10->mysqldata);
    const std::vector<Consulta*> lidos = pedeSabados(lote, igreja, sabados);
    lote.envia();
    return abertos(lidos);
}

QString abreSabado(const QString& dia, const QString& sabado, const QString& recados, const QString& trimestre,
    const QString& igreja, const QStringList& classes, const ProgressoAbertura& progresso)
{
    // The whole Sabbath or nothing of it.
    Transacao transacao(data10->mysqldata);

    // Every class's header and every class's students, with the marks the
    // roll call already gave them on that date, in one exchange: none of them
    // waits for another.
    Lote primeiros(data10->mysqldata);
    // Each pair holds the index of the class's header insert, used to fetch its code after
    // sending, and that class's student read; entry k belongs to classes[k].
    std::vector<std::pair<size_t, Consulta*>> lidos;
    for (const QString& classe : classes) {
        const size_t cabecalho = primeiros.escreve(sqlInsereChamada(dia, sabado, classe, recados, trimestre, igreja));
        lidos.emplace_back(cabecalho, &primeiros.le(sqlAlunos(classe, igreja, dia), data10->myalunos.nome()));
    }
    primeiros.envia();
    struct Aluno {
        QString codigo;
        QString presenca;
    };
    std::vector<QString> chamadas;
    std::vector<std::vector<Aluno>> alunos;
    for (qsizetype k = 0; k < classes.size(); ++k) {
        auto& [cabecalho, daClasse] = lidos[size_t(k)];
        chamadas.push_back(primeiros.codigo(cabecalho));
        // This is the only failure point, and it comes before any count or list row is queued; the
        // message names the class whose roll-call code is missing.
        if (!codigoValido(chamadas.back()))
            return QStringLiteral("O código da chamada da classe ") + classes.at(k)
                + QStringLiteral(" não pode ser localizado.\rO sábado não foi aberto.");
        std::vector<Aluno>& lista = alunos.emplace_back();
        // Each student's stored mark goes through marcaAbertura, and the "P" count below looks
        // only at that result.
        for (daClasse->first(); !daClasse->eof(); daClasse->next())
            lista.push_back({ apara(daClasse->texto(QStringLiteral("codigo"))),
                marcaAbertura(daClasse->texto(QStringLiteral("presenca"))) });
    }

    // Then the count rows and the students' rows of every class, as few
    // exchanges as the text allows: a class's rows go in one exchange, and a
    // new exchange starts when the next class would take the text past
    // kTextoPorTroca. The commit rides with the last.
    Lote lote(data10->mysqldata);
    qsizetype texto = 0;
    size_t primeiraDaTroca = 0;
    // Sends the pending rows, reports every class queued since the previous send with feita true,
    // and resets the text count; ate is one past the last class in that send.
    auto envia = [&](size_t ate, Conexao::Fecho fecho) {
        lote.envia(fecho);
        for (size_t k = primeiraDaTroca; k < ate; ++k)
            progresso(k, chamadas[k], alunos[k].size(), true);
        primeiraDaTroca = ate;
        texto = 0;
    };
    for (size_t k = 0; k < chamadas.size(); ++k) {
        const QString& classe = classes.at(qsizetype(k));
        const QString& chamada = chamadas[k];
        // Only marks exactly equal to "P" count as present; the second number written is the
        // class's whole student count.
        const auto presentes = std::count_if(
            alunos[k].begin(), alunos[k].end(), [](const Aluno& a) { return a.presenca == QLatin1String("P"); });
        QStringList daClasse { sqlInsereAponta(chamada, dia, sabado, classe, trimestre, igreja,
            QString::number(presentes), QString::number(alunos[k].size())) };
        for (const Aluno& a : alunos[k])
            daClasse << sqlInsereLista(dia, sabado, a.codigo, a.presenca, chamada, classe, trimestre, igreja);
        // Each statement counts its length plus one, so a class of 40 students adds the lengths of
        // its 41 statements plus 41.
        qsizetype tamanho = 0;
        for (const QString& sql : daClasse)
            tamanho += sql.size() + 1;
        // A class is never split across exchanges: if adding it would pass kTextoPorTroca while
        // rows are already queued, the earlier classes are sent first, and a single class larger
        // than the limit still goes alone.
        if (!lote.vazio() && texto + tamanho > kTextoPorTroca)
            envia(k, Conexao::Fecho::Segue);
        // Progress is reported with feita false when a class is queued, and again with true when
        // its exchange has been sent.
        progresso(k, chamada, alunos[k].size(), false);
        for (const QString& sql : daClasse)
            lote.escreve(sql);
        texto += tamanho;
    }
    // The last send covers every class not yet sent and carries the commit.
    envia(chamadas.size(), Conexao::Fecho::Confirma);
    transacao.confirma();
    return {};
}

// The three reads go in one exchange; marcas stays empty when its read has no row, and haDepois is
// true only when the trimmed abertos value is anything but "0".
EstornoLido leEstorno(const QString& dia, const QString& igreja)
{
    Lote lote(data10->mysqldata);
    Consulta& chamadas = lote.le(sqlChamadasDoDia(dia, igreja), data10->myestornasabado.nome());
    const Consulta& marcas = lote.le(sqlMarcasDoDia(dia, igreja), data10->myaux.nome());
    const Consulta& depois = lote.le(sqlAbertosDepois(dia, igreja), data10->myaux10.nome());
    lote.envia();
    EstornoLido r;
    r.chamadas = coluna(chamadas, QStringLiteral("codigo"));
    r.marcas = marcas.recordCount() > 0 ? apara(marcas.texto(QStringLiteral("marcas"))) : QString();
    r.haDepois = depois.recordCount() > 0 && apara(depois.texto(QStringLiteral("abertos"))) != QLatin1String("0");
    return r;
}

// For each header, its list rows are deleted and then its count row; after that the day's headers
// go. The open-flag reads are queued after the deletes, and the whole batch carries the commit.
std::vector<bool> estornaSabado(
    const QString& dia, const QString& igreja, const QStringList& chamadas, const QList<QDate>& sabados)
{
    Transacao transacao(data10->mysqldata);
    Lote lote(data10->mysqldata);
    for (const QString& c : chamadas) {
        lote.escreve(sqlApagaLista(c));
        lote.escreve(sqlApagaAponta(c));
    }
    lote.escreve(sqlApagaChamadas(dia, igreja));
    const std::vector<Consulta*> lidos = pedeSabados(lote, igreja, sabados);
    lote.envia(Conexao::Fecho::Confirma);
    transacao.confirma();
    return abertos(lidos);
}

} // namespace abertura
