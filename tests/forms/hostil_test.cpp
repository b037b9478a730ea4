// Hostile input through every registered window: each editable field gets
// each text of the corpus, the window saves answering "Sim" to everything,
// and then no statement may have failed, the program must still be running,
// and a text the window stored must read back exactly as the field held it.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextEdit>

#include "support/fixture.h"
#include "support/janelas.h"

namespace {

struct Entrada {
    const char* nome;
    QString texto;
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

/// Types (or, for long texts, inserts) the text, replacing what the field held.
/// Returns the text the field then holds when it is a plain text field whose
/// value should be stored as is; a null string otherwise.
QString preenche(QWidget* w, const QString& texto)
{
    w->setFocus();
    const bool longo = texto.size() > 200;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->selectAll();
        if (longo)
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
        if (longo)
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

class Hostil : public TesteBanco { };

TEST_F(Hostil, EveryFieldOfEveryWindowTakesTheCorpus)
{
    int janelas = 0, campos = 0, casos = 0;
    for (const EntradaJanela& e : janelasRegistradas()) {
        // The window's action: its save button, or a list's "&Filtrar" (filter text and row limit).
        QString botao = e.botaoGravar;
        if (botao.isEmpty()) {
            JanelaAberta a = e.abre();
            for (QPushButton* b : a.janela->findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("&Filtrar"))
                    botao = b->objectName();
            if (botao.isEmpty())
                continue;
        }
        SetUp();
        banco::carregaDemo();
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
        for (const QString& campo : nomes) {
            for (const Entrada& entrada : corpus()) {
                ++casos;
                const std::string onde = e.nome.toStdString() + " / " + campo.toStdString() + " / " + entrada.nome;
                roteiro().limpa();
                tela::limpaJanelas();
                JanelaAberta a = e.abre();
                a.janela->show();
                tela::processa();
                roteiro().limpa();
                QWidget* w = a.janela->findChild<QWidget*>(campo);
                ASSERT_NE(w, nullptr) << onde;
                const QString esperado = preenche(w, entrada.texto);
                auto* gravar = a.janela->findChild<QPushButton*>(botao);
                ASSERT_NE(gravar, nullptr) << onde;
                data10->mysqldata.registro().clear();
                gravar->click();
                tela::processa();

                EXPECT_TRUE(roteiro().erros().empty())
                    << onde << ": " << (roteiro().erros().empty() ? "" : roteiro().erros().front().toStdString());
                EXPECT_FALSE(programaEncerrado()) << onde;
                bool recusou = false;
                for (const auto& c : roteiro().caixas)
                    recusou = recusou || c.tipo == Roteiro::Tipo::Informa;
                const QSet<QString> tabelas = tabelasGravadas();
                if (!recusou && !esperado.isNull() && !esperado.trimmed().isEmpty() && !tabelas.isEmpty()) {
                    EXPECT_NE(leGravado(tabelas, esperado), Leitura::Estragado)
                        << onde << ": o texto gravado não é o digitado (" << esperado.left(60).toStdString() << ")";
                }
                if (a.janela->isVisible())
                    a.janela->hide();
                if (::testing::Test::HasFatalFailure())
                    return;
            }
        }
    }
    std::printf("janelas: %d, campos: %d, casos: %d\n", janelas, campos, casos);
}

} // namespace
