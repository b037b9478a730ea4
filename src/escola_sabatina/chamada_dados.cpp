/*
 * Gathers the roll-call window's database reads and writes into batched exchanges: each function
 * queues statements on a Lote, sends them together, then walks the returned Consulta results into
 * plain structs. leChamada builds the ChamadaLida that gravaChamada later compares against and
 * updates in place, so each save must get the object that was loaded or last saved. gravaChamada
 * rereads the changed cells inside a transaction and returns false without writing when any of
 * them differs from lida; otherwise it writes, commits and stores the new codes and values in
 * lida. leResumoChamada hands its Lote to the caller so that the Consulta pointers it returns stay
 * valid.
 */
#include "escola_sabatina/chamada_dados.h"

#include <algorithm>

#include "data/ambiente.h"
#include "data/data10.h"
#include "data/lote.h"
#include "data/sessao.h"
#include "data/texto.h"
#include "escola_sabatina/chamada.h"
#include "escola_sabatina/pendentes.h"
#include "escola_sabatina/resumo_es.h"

namespace {

constexpr int kPerguntas = 10;

// Zero-pads to two digits, so question 3 names the column "pergunta03"; 10 passes unchanged.
QString doisDigitos(int j)
{
    return QStringLiteral("%1").arg(j, 2, 10, QLatin1Char('0'));
}

} // namespace

// One exchange fetches both the class list and the opened quarters; the quarter dates are read
// from their text form by leData.
InicioChamada leInicioChamada(const QString& igreja)
{
    data10->c_agora();
    Lote lote(data10->mysqldata);
    Consulta& classes = lote.le(sqlClassesChamada(igreja), data10->myclasse.nome());
    Consulta& trimestres = lote.le(sqlTrimestresChamada(igreja), QStringLiteral("mytrimestre"));
    lote.envia();

    InicioChamada r;
    for (classes.first(); !classes.eof(); classes.next())
        r.classes.push_back({ classes.texto(QStringLiteral("codigo")), classes.texto(QStringLiteral("numero")),
            classes.texto(QStringLiteral("descricao")) });
    for (trimestres.first(); !trimestres.eof(); trimestres.next())
        r.trimestres.push_back({ trimestres.texto(QStringLiteral("codigo")),
            leData(trimestres.texto(QStringLiteral("datai"))), leData(trimestres.texto(QStringLiteral("dataf"))) });
    return r;
}

// The students, the question texts and the per-Sabbath answer rows go in a first batch. The marks
// need the student codes, so they take a second batch with one query per student and Sabbath: 12
// students over 13 Sabbaths send 156 queries.
ChamadaLida leChamada(const QString& classe, const std::vector<QDate>& sabados)
{
    data10->c_agora();
    Lote lote(data10->mysqldata);
    Consulta& alunos = lote.le(sqlAlunosChamada(classe), data10->myalunos.nome());
    Consulta& perguntas = lote.le(sqlPerguntasChamada(), data10->myPerguntas.nome());
    std::vector<Consulta*> respostas;
    for (const QDate& d : sabados)
        respostas.push_back(&lote.le(sqlApontamentosChamada(d, classe), data10->myAponta.nome()));
    lote.envia();

    ChamadaLida r;
    for (alunos.first(); !alunos.eof(); alunos.next()) {
        r.alunos << alunos.texto(QStringLiteral("codigo"));
        r.nomes << alunos.texto(QStringLiteral("nome"));
    }
    // Without a question row every question text stays empty.
    if (perguntas.recordCount() > 0)
        for (int j = 1; j <= kPerguntas; ++j)
            r.perguntas[size_t(j - 1)] = perguntas.texto(QStringLiteral("pergunta") + doisDigitos(j));
    // respostas always gets one entry per Sabbath, so entry k matches sabados[k] even when that
    // Sabbath has no stored row (empty codigo).
    r.respostas.assign(sabados.size(), {});
    for (size_t k = 0; k < sabados.size(); ++k) {
        const Consulta& a = *respostas[k];
        if (a.recordCount() == 0)
            continue;
        r.respostas[k].codigo = a.texto(QStringLiteral("codigo"));
        for (int j = 1; j <= kPerguntas; ++j)
            r.respostas[k].valores[size_t(j - 1)] = apara(a.texto(colunaResposta(j)));
    }

    // With no students or no Sabbaths, marcas stays empty and the second exchange is not sent.
    if (r.alunos.isEmpty() || sabados.empty())
        return r;
    Lote presencas(data10->mysqldata);
    std::vector<Consulta*> lidas;
    for (const QString& aluno : r.alunos)
        for (const QDate& d : sabados)
            lidas.push_back(&presencas.le(sqlPresencaChamada(aluno, d), data10->myapresente.nome()));
    presencas.envia();
    // i walks lidas in the same student-then-Sabbath order the queries were queued, so lidas[i] is
    // this student's Sabbath k.
    size_t i = 0;
    for (const QString& aluno : r.alunos) {
        // Every loaded student gets one entry per Sabbath; a missing row leaves codigo empty,
        // which the save turns into an insert.
        std::vector<MarcaLida>& marcas = r.marcas[aluno];
        marcas.assign(sabados.size(), {});
        for (size_t k = 0; k < sabados.size(); ++k, ++i)
            if (lidas[i]->recordCount() > 0)
                marcas[k] = { lidas[i]->texto(QStringLiteral("codigo")), lidas[i]->texto(QStringLiteral("presenca")) };
    }
    return r;
}

bool gravaChamada(const QString& igreja, const QString& classe, const std::vector<QDate>& sabados, int perguntas,
    const std::vector<MarcaMudada>& marcas, const std::vector<RespostasMudadas>& respostas, ChamadaLida& lida)
{
    data10->c_agora();
    Transacao transacao(data10->mysqldata);

    // The cells to write, read again and held: each as it was loaded, or
    // another workstation got there first.
    std::vector<QString> codigosRespostas(respostas.size());
    // Results sit in atuais with the marks first and then the answers, the same order they were
    // queued. Any mismatch returns false before a write is queued, and the Transacao is left
    // unconfirmed.
    if (!marcas.empty() || !respostas.empty()) {
        Lote confere(data10->mysqldata);
        std::vector<Consulta*> atuais;
        for (const MarcaMudada& p : marcas)
            atuais.push_back(&confere.le(sqlConfereChamada(p.aluno, sabados[p.sabado]), data10->myapresente.nome()));
        for (const RespostasMudadas& r : respostas)
            atuais.push_back(&confere.le(sqlConfereApontamentos(sabados[r.sabado], classe), data10->myAponta.nome()));
        confere.envia();

        size_t i = 0;
        for (const MarcaMudada& p : marcas) {
            const Consulta& a = *atuais[i++];
            const MarcaLida& m = lida.marcas[p.aluno][p.sabado];
            // A mark matches when the stored row still has the loaded code and presence, or when
            // none was loaded and none is stored now.
            const bool igual = a.recordCount() > 0
                ? a.texto(QStringLiteral("codigo")) == m.codigo && a.texto(QStringLiteral("presenca")) == m.presenca
                : m.codigo.isEmpty();
            if (!igual)
                return false;
        }
        for (size_t n = 0; n < respostas.size(); ++n) {
            const Consulta& a = *atuais[i++];
            const RespostasLidas& lidas = lida.respostas[respostas[n].sabado];
            // A row another workstation began meanwhile is taken up when
            // the answers changed here are still as they were loaded.
            const QString codigo = a.recordCount() > 0 ? a.texto(QStringLiteral("codigo")) : QString();
            // A row loaded with a code must still have that code. A row loaded without one accepts
            // a row begun meanwhile, checked only on the questions changed here.
            if (!lidas.codigo.isEmpty() && codigo != lidas.codigo)
                return false;
            for (const auto& [j, v] : respostas[n].mudadas)
                if ((codigo.isEmpty() ? QString() : apara(a.texto(colunaResposta(j)))) != lidas.valores[size_t(j - 1)])
                    return false;
            // An empty code here means an insert below; a non-empty one, possibly from another
            // workstation's row, means an update.
            codigosRespostas[n] = codigo;
        }
    }

    Lote escritas(data10->mysqldata);
    // lugares holds each write's slot in escritas, marks first and then answers, so the codes
    // generated by inserts can be read back after the commit.
    std::vector<size_t> lugares;
    for (const MarcaMudada& p : marcas) {
        const MarcaLida& m = lida.marcas[p.aluno][p.sabado];
        lugares.push_back(escritas.escreve(m.codigo.isEmpty() ? sqlInsereChamada(p.aluno, sabados[p.sabado], p.marca)
                                                              : sqlAtualizaChamada(p.marca, m.codigo)));
    }
    for (size_t n = 0; n < respostas.size(); ++n) {
        const RespostasMudadas& r = respostas[n];
        if (!codigosRespostas[n].isEmpty()) {
            lugares.push_back(escritas.escreve(sqlAtualizaApontamentos(r.mudadas, codigosRespostas[n])));
            continue;
        }
        // A new row: the questions shown as they stand, "0" for the others.
        std::array<QString, kPerguntas> valores;
        valores.fill(QStringLiteral("0"));
        // Example with perguntas = 3: questions 1–3 take the loaded values, empty because no row
        // was loaded, questions 4–10 keep "0", and each changed answer then overwrites its own
        // slot.
        for (int j = 0; j < std::min(perguntas, kPerguntas); ++j)
            valores[size_t(j)] = lida.respostas[r.sabado].valores[size_t(j)];
        for (const auto& [j, v] : r.mudadas)
            valores[size_t(j - 1)] = v;
        lugares.push_back(escritas.escreve(sqlInsereApontamentos(classe, sabados[r.sabado], valores)));
    }
    // The Sabbaths this save covered are no longer pending for the class.
    if (!sabados.empty())
        escritas.escreve(sqlRegistraGravacao(igreja, classe, sabados, sessao().codusuario, relogio::agora()));
    // The per-quarter list rows are written only when the class has students, since each of these
    // statements takes the list of student codes.
    if (!lida.alunos.isEmpty())
        for (const QDate& d : sabados) {
            escritas.escreve(sqlMarcasNaLista(igreja, d, lida.alunos));
            escritas.escreve(sqlCompletaLista(igreja, classe, d, lida.alunos));
            escritas.escreve(sqlContaPresentes(igreja, classe, d));
        }
    escritas.envia(Conexao::Fecho::Confirma);
    transacao.confirma();

    // What was written is what the next save compares with.
    size_t i = 0;
    // i follows lugares in queue order, so an insert's generated code reaches the MarcaLida it
    // belongs to; an updated mark keeps its code.
    for (const MarcaMudada& p : marcas) {
        MarcaLida& m = lida.marcas[p.aluno][p.sabado];
        if (m.codigo.isEmpty())
            m.codigo = escritas.codigo(lugares[i]);
        m.presenca = p.marca;
        ++i;
    }
    for (size_t n = 0; n < respostas.size(); ++n, ++i) {
        RespostasLidas& r = lida.respostas[respostas[n].sabado];
        // An answers row keeps the code confirmed by the check, or takes the one its insert
        // generated.
        r.codigo = codigosRespostas[n].isEmpty() ? escritas.codigo(lugares[i]) : codigosRespostas[n];
        for (const auto& [j, v] : respostas[n].mudadas)
            r.valores[size_t(j - 1)] = v;
    }
    return true;
}

// Defined out of line so that the header can hold a unique_ptr<Lote> while Lote is only declared
// there.
ResumoLido::ResumoLido() = default;
ResumoLido::ResumoLido(ResumoLido&&) noexcept = default;
ResumoLido::~ResumoLido() = default;

// The Lote moves into the result, and every Consulta pointer points into it, so the pointers are
// valid only while the returned ResumoLido lives; presentes[k] and apontamentos[k] both belong to
// sabados[k].
ResumoLido leResumoChamada(const QString& igreja, const std::vector<QDate>& sabados)
{
    data10->c_agora();
    ResumoLido r;
    r.lote = std::make_unique<Lote>(data10->mysqldata);
    Lote& lote = *r.lote;
    r.classes = &lote.le(sqlClassesChamada(igreja), data10->myclasse.nome());
    r.perguntas = &lote.le(sqlPerguntasChamada(), data10->myPerguntas.nome());
    r.alunos = &lote.le(sqlAlunosResumo(igreja), data10->myalunos.nome());
    for (const QDate& d : sabados) {
        r.presentes.push_back(&lote.le(sqlPresentesResumo(d), data10->mypresente.nome()));
        r.apontamentos.push_back(&lote.le(sqlApontamentosResumo(d), data10->myAponta.nome()));
    }
    lote.envia();
    return r;
}
