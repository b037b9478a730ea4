// Hostile input through every registered window, signed in at each of the
// two demo churches: the required fields get ordinary values, then each
// editable field gets each text of the corpus (typed, pasted or dropped), the
// window saves answering "Sim" to everything, and then no statement may have
// failed or matched no row, the program must still be running, a text the
// window stored must read back exactly as the field held it, and no row but
// the one the window loaded or inserted (of the signed-in church) may change.
#include <algorithm>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDragEnterEvent>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextEdit>

#include "data/sql.h"
#include "forms/campo_codigo.h"
#include "forms/edicao_declarada.h"
#include "forms/janela_edicao.h"
#include "support/fixture.h"
#include "support/janelas.h"

namespace {

/// How a text gets into the field.
enum class Via { Digita, Cola, Solta };

struct Entrada {
    const char* nome;
    QString texto;
    Via via = Via::Digita;
};

QString repete(const QString& s, int n)
{
    QString r;
    for (int i = 0; i < n; ++i)
        r += s;
    return r;
}

const std::vector<Entrada>& corpus()
{
    static const std::vector<Entrada> c {
        { "aspas", QStringLiteral("O'BRIEN") },
        { "aspas acentuadas", QStringLiteral("D'ÁVILA") },
        { "barra invertida", QStringLiteral("C:\\PASTA\\") },
        { "injeção", QStringLiteral("'); delete from membro; --") },
        { "aspas duplas", QStringLiteral("\"X\" \\' \\\\") },
        { "curingas", QStringLiteral("100% _A_") },
        { "texto longo", repete(QStringLiteral("ABCDEFGHIJ"), 1000) },
        { "controle", QStringLiteral("A") + QChar(0) + QStringLiteral("B\tC\x01\x1b") },
        { "acentos e outras escritas", QStringLiteral("JOÃO ÇÉÜ ЖЁ 東京 ع") },
        { "emoji", QStringLiteral("FESTA 🎉 🙏🏽") },
        { "vazio", QString() },
        { "brancos", QStringLiteral("     ") },
        { "não número", QStringLiteral("abc") },
        { "número enorme", QStringLiteral("99999999999999999999999999") },
        { "número negativo", QStringLiteral("-1") },
        { "data impossível", QStringLiteral("31/02/2013") },
        { "data zero", QStringLiteral("00/00/0000") },
        { "data absurda", QStringLiteral("99/99/9999") },
        { "data de ano não bissexto", QStringLiteral("29/02/2023") },
        { "barra vertical", QStringLiteral("X|1|Y|1|S") },
        { "igual", QStringLiteral("NOME=VALOR") },
        { "branco à esquerda", QStringLiteral(" JOSÉ") },
        { "nota de 70.000", repete(QStringLiteral("ABCDEFGHIJ"), 7000) },
        { "colado", QStringLiteral("O'COLADO | \\ 12"), Via::Cola },
        { "solto", QStringLiteral("D'SOLTO = 5"), Via::Solta },
    };
    return c;
}

/// The editable fields of a window, by objectName (widgets without a name are skipped).
QStringList camposEditaveis(QDialog* janela)
{
    QStringList nomes;
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(janela) || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->isReadOnly() || qobject_cast<QAbstractSpinBox*>(e->parentWidget())
                || qobject_cast<QComboBox*>(e->parentWidget()))
                continue;
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
            if (p->isReadOnly())
                continue;
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            if (t->isReadOnly())
                continue;
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (!c->isEditable())
                continue;
        } else if (!qobject_cast<QAbstractSpinBox*>(w)) {
            continue;
        }
        nomes << w->objectName();
    }
    nomes.removeDuplicates();
    return nomes;
}

void colaOuSolta(QWidget* alvo, const QString& texto, Via via)
{
    if (via == Via::Cola) {
        QApplication::clipboard()->setText(texto);
        QTest::keyClick(alvo, Qt::Key_V, Qt::ControlModifier);
        return;
    }
    QMimeData dados;
    dados.setText(texto);
    const QPoint ponto(alvo->width() - 2, alvo->height() / 2);
    QDragEnterEvent entra(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &entra);
    if (!entra.isAccepted())
        return;
    QDragMoveEvent move(ponto, Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &move);
    QDropEvent solta(QPointF(ponto), Qt::CopyAction, &dados, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(alvo, &solta);
}

/// Types (or, for long texts, inserts; or pastes, or drops) the text, replacing
/// what the field held. Returns the text the field then holds when it is a
/// plain text field whose value should be stored as is; a null string otherwise.
QString preenche(QWidget* w, const Entrada& entrada)
{
    const QString& texto = entrada.texto;
    w->setFocus();
    const bool longo = texto.size() > 200;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->selectAll();
        if (entrada.via != Via::Digita) {
            e->del();
            colaOuSolta(e, texto, entrada.via);
        } else if (longo)
            e->insert(texto);
        else if (texto.isEmpty())
            e->del();
        else
            tela::digita(e, texto);
        const bool simples = e->inputMask().isEmpty() && !e->validator() && e->echoMode() == QLineEdit::Normal;
        return simples ? e->text() : QString();
    }
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        p->selectAll();
        if (entrada.via != Via::Digita) {
            p->textCursor().removeSelectedText();
            colaOuSolta(entrada.via == Via::Solta ? p->viewport() : p, texto, entrada.via);
        } else if (longo)
            p->insertPlainText(texto);
        else if (texto.isEmpty())
            p->textCursor().removeSelectedText();
        else
            tela::digita(p, texto);
        return p->toPlainText();
    }
    if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->selectAll();
        t->insertPlainText(texto);
        return t->toPlainText();
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->lineEdit()->selectAll();
        c->lineEdit()->insert(texto.left(200));
        return QString();
    }
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
        s->selectAll();
        tela::digita(s, texto.left(200));
    }
    return QString();
}

QString hex(const QString& s)
{
    return QString::fromLatin1(s.toUtf8().toHex());
}

/// Tables written by the statements sent since the log was cleared.
QSet<QString> tabelasGravadas()
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*(?:insert\\s+into|update)\\s+`?(\\w+)"), QRegularExpression::CaseInsensitiveOption);
    QSet<QString> t;
    for (const auto& r : data10->mysqldata.registro()) {
        const auto m = re.match(r.sql);
        if (m.hasMatch())
            t.insert(m.captured(1).toLower());
    }
    return t;
}

/// How a value came back from the tables written: exactly (or trimmed), only
/// mangled (equal but for case or accents, or cut short), or not at all (the
/// field feeds no text column, e.g. a code).
enum class Leitura { Igual, Estragado, Ausente };

/// The text columns of a table, read once per run.
const QStringList& colunasTexto(const QString& tabela)
{
    static QHash<QString, QStringList> cache;
    auto it = cache.find(tabela);
    if (it == cache.end())
        it = cache.insert(tabela, data10->mysqldata.largurasTexto(tabela).keys());
    return *it;
}

Leitura leGravado(const QSet<QString>& tabelas, const QString& valor)
{
    const QString h = hex(valor), ht = hex(valor.trimmed());
    bool estragado = false;
    for (const QString& t : tabelas) {
        const QStringList colunas = colunasTexto(t);
        if (colunas.isEmpty())
            continue;
        QStringList igual, parecido;
        for (const QString& c : colunas) {
            const QString b = QStringLiteral("cast(`%1` as binary)").arg(c);
            igual << QStringLiteral("%1 = X'%2' or %1 = X'%3'").arg(b, h, ht);
            parecido << QStringLiteral(
                "(`%1` <> '' and (`%1` = convert(X'%2' using utf8mb4) or (char_length(`%1`) >= 8 and"
                " length(`%1`) < length(X'%2') and left(X'%2', length(`%1`)) = %3)))")
                            .arg(c, h, b);
        }
        const QString r
            = banco::linhas(QStringLiteral("select coalesce(sum(%1),0), coalesce(sum(%2),0) from `%3`")
                                .arg(igual.join(QStringLiteral(" or ")), parecido.join(QStringLiteral(" or ")), t))
                  .value(0);
        if (r.section(QLatin1Char('|'), 0, 0).toInt() > 0)
            return Leitura::Igual;
        estragado = estragado || r.section(QLatin1Char('|'), 1, 1).toInt() > 0;
    }
    return estragado ? Leitura::Estragado : Leitura::Ausente;
}

/// Every row of every table, kept between cases and read again only for the
/// tables whose checksum changed.
class Retrato {
public:
    void tira()
    {
        m_somas = somas();
        m_linhas.clear();
        for (const QString& t : banco::tabelasEsquema())
            m_linhas[t] = linhasDe(t);
    }

    /// The rows that changed since the last picture, as "table: before -> after"
    /// texts, for the rows that break the rule; the picture moves on.
    QStringList indevidas(const QString& igreja, const QString& tabelaDaJanela, const QString& chave)
    {
        QStringList r;
        const QHash<QString, QString> agora = somas();
        for (auto it = agora.begin(); it != agora.end(); ++it) {
            if (m_somas.value(it.key()) == it.value())
                continue;
            const QString& t = it.key();
            const QStringList antes = m_linhas.value(t);
            const QStringList depois = linhasDe(t);
            const int colIgreja = colunas(t).indexOf(QStringLiteral("igreja"));
            QSet<QString> a(antes.begin(), antes.end()), d(depois.begin(), depois.end());
            QStringList mudadas;
            for (const QString& l : antes)
                if (!d.contains(l))
                    mudadas << l;
            for (const QString& l : depois)
                if (!a.contains(l))
                    mudadas << l;
            for (const QString& l : mudadas) {
                const QStringList campos = l.split(QChar(0x1f));
                const bool daIgreja = colIgreja < 0 || campos.value(colIgreja) == igreja;
                // A window that loaded a row changes that row of its own table (or adds new ones).
                const bool linhaCerta = t != tabelaDaJanela || chave.isEmpty() || campos.value(0) == chave
                    || (!a.contains(l) && !std::any_of(antes.begin(), antes.end(), [&](const QString& x) {
                           return x.section(QChar(0x1f), 0, 0) == campos.value(0);
                       }));
                if (!daIgreja || !linhaCerta)
                    r << t + QStringLiteral(": ") + l.left(120);
            }
            m_linhas[t] = depois;
        }
        m_somas = agora;
        return r;
    }

private:
    static QHash<QString, QString> somas()
    {
        QHash<QString, QString> r;
        for (const QString& l : banco::linhas(QStringLiteral("checksum table ") + banco::tabelasEsquema().join(','))) {
            const QString tabela = l.section('|', 0, 0).section('.', -1);
            r.insert(tabela, l.section('|', 1));
        }
        return r;
    }
    static const QStringList& colunas(const QString& tabela)
    {
        static QHash<QString, QStringList> cache;
        auto it = cache.find(tabela);
        if (it == cache.end()) {
            QStringList nomes;
            for (const QString& l : banco::linhas(QStringLiteral("show columns from `%1`").arg(tabela)))
                nomes << l.section('|', 0, 0).toLower();
            it = cache.insert(tabela, nomes);
        }
        return *it;
    }
    static QStringList linhasDe(const QString& tabela)
    {
        QStringList exprs;
        for (const QString& c : colunas(tabela))
            exprs << QStringLiteral("coalesce(hex(cast(`%1` as binary)),'NULL')").arg(c);
        // Text columns compared through hex, so a "|" in a value cannot shift them.
        QStringList r;
        for (const QString& l :
            banco::linhas(QStringLiteral("select concat_ws(0x1f, %1) from `%2`").arg(exprs.join(','), tabela)))
            r << decodifica(l);
        return r;
    }
    static QString decodifica(const QString& linha)
    {
        QStringList campos;
        for (const QString& h : linha.split(QChar(0x1f)))
            campos << (h == QLatin1String("NULL") ? h : QString::fromUtf8(QByteArray::fromHex(h.toLatin1())));
        return campos.join(QChar(0x1f));
    }

    QHash<QString, QString> m_somas;
    QHash<QString, QStringList> m_linhas;
};

/// The signed-in user of each demo church: SECRETARIA (church 1), ADMIN2 (church 2).
void entraNaIgreja(const QString& igreja)
{
    Sessao& s = sessao();
    if (igreja == QLatin1String("2")) {
        s.codusuario = QStringLiteral("2");
        s.nomeusuario = QStringLiteral("ADMIN2");
        s.codigreja = QStringLiteral("2");
    } else {
        s.codusuario = QStringLiteral("3");
        s.nomeusuario = QStringLiteral("SECRETARIA");
        s.codigreja = QStringLiteral("1");
    }
    // Through the church's own account, as the program runs once signed in.
    banco::conectaComoIgreja(igreja);
}

/// The column a declared field writes, when it holds text as typed (upper or
/// lower case, a note): what was typed must read back from it exactly.
QString colunaDeTexto(const JanelaEdicao* janela, const QString& campo)
{
    const auto* declarada = dynamic_cast<const EdicaoDeclarada*>(janela);
    if (!declarada)
        return {};
    using Tipo = TipoCampo::Tipo;
    for (const DefCampo& d : declarada->descricao().campos)
        if (d.nome == campo
            && (d.tipo.tipo == Tipo::Texto || d.tipo.tipo == Tipo::Minusculo || d.tipo.tipo == Tipo::Livre
                || d.tipo.tipo == Tipo::Memo))
            return d.coluna;
    return {};
}

/// The row the window wrote: the one it loaded, or the newest of its table.
QString linhaGravada(const QString& tabela, const QString& chave)
{
    return chave.isEmpty() ? banco::valor("select max(codigo) from " + tabela) : chave;
}

class Hostil : public TesteBanco { };

class HostilJanela : public TesteBanco, public ::testing::WithParamInterface<size_t> { };

std::string nomeDoCaso(const ::testing::TestParamInfo<size_t>& info)
{
    std::string r;
    for (const QChar c : janelasRegistradas()[info.param].nome)
        r += c.isLetterOrNumber() && c.unicode() < 128 ? static_cast<char>(c.unicode()) : '_';
    return r;
}

INSTANTIATE_TEST_SUITE_P(Janelas, HostilJanela, ::testing::Range<size_t>(0, janelasRegistradas().size()), nomeDoCaso);

TEST_P(HostilJanela, EveryFieldTakesTheCorpus)
{
    int janelas = 0, campos = 0, casos = 0;
    const EntradaJanela& e = janelasRegistradas()[GetParam()];
    for (const QString& igreja : { QStringLiteral("1"), QStringLiteral("2") }) {
        {
            // The window's action: its save button, or a list's "&Filtrar" (filter text and row limit).
            QString botao = e.botaoGravar;
            if (botao.isEmpty()) {
                entraNaIgreja(igreja);
                JanelaAberta a = e.abre();
                if (!a.janela)
                    continue;
                for (QPushButton* b : a.janela->findChildren<QPushButton*>())
                    if (b->text() == QStringLiteral("&Filtrar"))
                        botao = b->objectName();
                if (botao.isEmpty())
                    continue;
            }
            SetUp();
            banco::carregaDemo();
            entraNaIgreja(igreja);
            QStringList nomes;
            {
                JanelaAberta a = e.abre();
                ASSERT_NE(a.janela, nullptr) << e.nome.toStdString();
                a.janela->show();
                tela::processa();
                nomes = camposEditaveis(a.janela);
                a.janela->hide();
            }
            ++janelas;
            campos += static_cast<int>(nomes.size());
            Retrato retrato;
            retrato.tira();
            for (const QString& campo : nomes) {
                for (const Entrada& entrada : corpus()) {
                    ++casos;
                    const std::string onde = "igreja " + igreja.toStdString() + " / " + e.nome.toStdString() + " / "
                        + campo.toStdString() + " / " + entrada.nome;
                    roteiro().limpa();
                    tela::limpaJanelas();
                    JanelaAberta a = e.abre();
                    a.janela->show();
                    tela::processa();
                    if (e.preencheValido)
                        e.preencheValido(a.janela);
                    roteiro().limpa();
                    QWidget* w = a.janela->findChild<QWidget*>(campo);
                    ASSERT_NE(w, nullptr) << onde;
                    const QString esperado = preenche(w, entrada);
                    for (const auto& [um, outro] : e.pares)
                        if (um == campo)
                            if (auto* gemeo = a.janela->findChild<QLineEdit*>(outro))
                                gemeo->setText(
                                    qobject_cast<QLineEdit*>(w) ? qobject_cast<QLineEdit*>(w)->text() : esperado);
                    auto* gravar = a.janela->findChild<QPushButton*>(botao);
                    ASSERT_NE(gravar, nullptr) << onde;
                    auto* edicao = qobject_cast<JanelaEdicao*>(a.janela);
                    const QString chave = edicao ? edicao->chave() : QString();
                    const QString tabela = edicao ? edicao->cadastro().tabela : QString();
                    data10->mysqldata.registro().clear();
                    gravar->click();
                    tela::processa();

                    EXPECT_TRUE(roteiro().erros().empty())
                        << onde << ": " << (roteiro().erros().empty() ? "" : roteiro().erros().front().toStdString());
                    EXPECT_FALSE(programaEncerrado()) << onde;
                    for (const auto& r : data10->mysqldata.registro()) {
                        if (r.sql.startsWith(QLatin1String("update"), Qt::CaseInsensitive)) {
                            EXPECT_GT(r.linhas, 0) << onde << ": UPDATE sem linha: " << r.sql.left(200).toStdString();
                        }
                    }
                    bool recusou = false;
                    for (const auto& c : roteiro().caixas)
                        recusou = recusou || c.tipo == Roteiro::Tipo::Informa;
                    const QSet<QString> tabelas = tabelasGravadas();
                    const QString coluna = colunaDeTexto(edicao, campo);
                    if (!recusou && !esperado.isNull() && !coluna.isEmpty() && tabelas.contains(tabela)) {
                        // A declared field: its own column of the row written holds exactly what was typed.
                        const QString lido = banco::valor("select hex(cast(`" + coluna + "` as binary)) from " + tabela
                            + " where codigo=" + aspas(linhaGravada(tabela, chave)));
                        EXPECT_TRUE(lido == hex(esperado).toUpper() || lido == hex(esperado.trimmed()).toUpper())
                            << onde << ": " << coluna.toStdString() << " não guarda o texto do campo ("
                            << esperado.left(60).toStdString() << "), guarda " << lido.left(80).toStdString()
                            << " na linha " << linhaGravada(tabela, chave).toStdString();
                    } else if (!recusou && !esperado.isNull() && !esperado.trimmed().isEmpty() && !tabelas.isEmpty()) {
                        const Leitura lida = leGravado(tabelas, esperado);
                        EXPECT_EQ(lida, Leitura::Igual)
                            << onde
                            << (lida == Leitura::Estragado ? ": o texto gravado não é o digitado ("
                                                           : ": o texto digitado não foi gravado (")
                            << esperado.left(60).toStdString() << ")";
                    }
                    const QStringList indevidas
                        = retrato.indevidas(igreja, tabela, chave.isEmpty() && edicao ? edicao->chave() : chave);
                    EXPECT_TRUE(indevidas.isEmpty())
                        << onde
                        << ": linhas alteradas indevidamente: " << indevidas.join(QStringLiteral("; ")).toStdString();
                    if (a.janela->isVisible()) {
                        if (edicao)
                            edicao->marcaGravado();
                        a.janela->hide();
                    }
                    if (::testing::Test::HasFatalFailure())
                        return;
                }
            }
        }
    }
    std::printf("%s: igrejas %d, campos %d, casos %d\n", e.nome.toStdString().c_str(), janelas, campos, casos);
}

// The code of an edit window is shown, never typed, pasted or dropped into.
TEST_F(Hostil, CodeFieldsRefusePasteAndDrop)
{
    banco::carregaDemo();
    int vistos = 0;
    for (const EntradaJanela& e : janelasRegistradas()) {
        if (e.botaoGravar.isEmpty())
            continue;
        tela::limpaJanelas();
        JanelaAberta a = e.abre();
        a.janela->show();
        tela::processa();
        for (QLabel* rotulo : a.janela->findChildren<QLabel*>()) {
            auto* codigo = qobject_cast<QLineEdit*>(rotulo->buddy());
            // A person's code ("Código" beside "Membro") is typed: it names another register.
            if (rotulo->text() != QStringLiteral("Código") || !codigo || codigo->findChild<CampoCodigo*>())
                continue;
            ++vistos;
            const QString antes = codigo->text();
            for (const Via via : { Via::Cola, Via::Solta }) {
                codigo->selectAll();
                colaOuSolta(codigo, QStringLiteral("7"), via);
                EXPECT_EQ(codigo->text(), antes) << e.nome.toStdString();
            }
        }
        if (auto* edicao = qobject_cast<JanelaEdicao*>(a.janela))
            edicao->marcaGravado();
        a.janela->hide();
    }
    EXPECT_GE(vistos, 8);
}

} // namespace
