/*
 * Builds edit fields from their descriptions and writes the SQL for them. The small factory
 * functions fill TipoCampo and Fonte values. criaCampo picks a control for each kind and wraps it
 * in a CampoEdicao subclass that converts between the stored text and what the control shows. The
 * statement builders match each column of an Escrita's INSERT and UPDATE text to a named value or
 * to the first field declaring that column. They ask the caller's valor callback for its text and
 * quote it or write it bare. colunasSemValor uses the same lookup to report columns that nothing
 * covers.
 */
#include "forms/campo_edicao.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QWidget>

#include "data/sql.h"
#include "data/texto.h"
#include "widgets/campo_data.h"
#include "widgets/campo_numero.h"
#include "widgets/campo_telefone.h"
#include "widgets/campos.h"

namespace {

using Tipo = TipoCampo::Tipo;

// Only tipo is set; items, mask and reference keep their empty defaults.
TipoCampo de(Tipo t)
{
    TipoCampo r;
    r.tipo = t;
    return r;
}

/// Line edits: text, masks, dates, phones, codes and numbers.
class CampoLinha : public CampoEdicao {
public:
    // m_tipo chooses how the text converts on reading and loading; m_padrao is the new-record
    // text.
    CampoLinha(QLineEdit* e, Tipo tipo, QString padrao)
        : m_e(e)
        , m_tipo(tipo)
        , m_padrao(std::move(padrao))
    {
    }
    QWidget* controle() const override { return m_e; }
    QString valor() const override
    {
        switch (m_tipo) {
        case Tipo::Data:
            return datasql(m_e->text());
        case Tipo::Mascara:
        case Tipo::Telefone:
            return textoMascara(m_e);
        case Tipo::Numero:
        case Tipo::Dinheiro:
            // Valid only because criaCampo builds a CampoNumero for these two kinds; a CampoLinha
            // of these kinds needs one.
            return static_cast<CampoNumero*>(m_e)->valorSql();
        default:
            return m_e->text();
        }
    }
    void defineValor(const QString& v) override
    {
        // Dates load the stored text as given; only valor converts them through datasql.
        if (m_tipo == Tipo::Mascara || m_tipo == Tipo::Telefone)
            defineTextoMascara(m_e, v);
        else if (m_tipo == Tipo::Numero || m_tipo == Tipo::Dinheiro)
            static_cast<CampoNumero*>(m_e)->defineValor(v);
        else if (m_tipo == Tipo::Referencia && v == QLatin1String("0"))
            // A reference left empty is kept as 0 by its numeric column; shown
            // empty again, or leaving the field would report a code nobody typed.
            m_e->clear();
        else
            m_e->setText(v);
    }
    void limpa() override
    {
        // Cleared first so an empty default leaves the field empty.
        m_e->clear();
        if (!m_padrao.isEmpty())
            m_e->setText(m_padrao);
    }
    bool vazio() const override { return m_e->text().isEmpty(); }
    // Only the two numeric kinds are written unquoted.
    bool bare() const override { return m_tipo == Tipo::Numero || m_tipo == Tipo::Dinheiro; }

private:
    QLineEdit* m_e;
    Tipo m_tipo;
    QString m_padrao;
};

/// Lists: SIM/NÃO by the first letter, the others by the item's text.
class CampoLista : public CampoEdicao {
public:
    CampoLista(QComboBox* c, bool porLetra, QString padrao)
        : m_c(c)
        , m_porLetra(porLetra)
        , m_padrao(std::move(padrao))
    {
    }
    QWidget* controle() const override { return m_c; }
    // SIM/NÃO lists write the letter; the others write the item's text.
    QString valor() const override { return m_porLetra ? letraSimNao(m_c) : m_c->currentText(); }
    void defineValor(const QString& v) override
    {
        if (m_porLetra)
            carregaPorLetra(m_c, v);
        else
            carregaPorTexto(m_c, v);
        // A list with a default shows it for a stored text that is none of its items.
        if (!m_porLetra && m_c->currentIndex() < 0 && !m_padrao.isEmpty())
            limpa();
    }
    void limpa() override
    {
        const int i = m_c->findText(m_padrao, Qt::MatchExactly);
        // No default selects the first item; a default that is no item gives -1, no selection.
        m_c->setCurrentIndex(m_padrao.isEmpty() ? 0 : i);
    }

private:
    QComboBox* m_c;
    bool m_porLetra;
    QString m_padrao;
};

// m_fixos counts the items present at construction; any item beyond them is the one extra added
// for the loaded record.
class CampoListaAberta : public CampoEdicao {
public:
    CampoListaAberta(QComboBox* c, QString padrao)
        : m_c(c)
        , m_fixos(c->count())
        , m_padrao(std::move(padrao))
    {
    }
    QWidget* controle() const override { return m_c; }
    QString valor() const override { return m_c->currentIndex() < 0 ? QString() : m_c->currentText(); }
    void defineValor(const QString& v) override
    {
        // With 3 fixed items, loading "OUTRO" adds a fourth; loading the next record first trims
        // back to 3, so extras never pile up.
        tiraExtra();
        int i = m_c->findText(v, Qt::MatchExactly);
        if (i < 0) {
            m_c->addItem(v);
            i = m_c->count() - 1;
        }
        m_c->setCurrentIndex(i);
    }
    void limpa() override
    {
        tiraExtra();
        // No default leaves nothing selected, so valor writes an empty text.
        m_c->setCurrentIndex(m_padrao.isEmpty() ? -1 : m_c->findText(m_padrao, Qt::MatchExactly));
    }

private:
    void tiraExtra()
    {
        while (m_c->count() > m_fixos)
            m_c->removeItem(m_c->count() - 1);
    }
    QComboBox* m_c;
    int m_fixos;
    QString m_padrao;
};

class CampoMarca : public CampoEdicao {
public:
    CampoMarca(QCheckBox* c, QStringList textos, QString padrao)
        : m_c(c)
        , m_textos(std::move(textos))
        , m_padrao(std::move(padrao))
    {
    }
    QWidget* controle() const override { return m_c; }
    // m_textos is {marked, unmarked}; value() returns an empty text for a missing entry.
    QString valor() const override { return m_c->isChecked() ? m_textos.value(0) : m_textos.value(1); }
    // Any text other than the marked one unchecks the box.
    void defineValor(const QString& v) override { m_c->setChecked(v == m_textos.value(0)); }
    void limpa() override { m_c->setChecked(m_padrao == m_textos.value(0)); }
    // Always filled, so a required-field message never fires for a check box.
    bool vazio() const override { return false; }

private:
    QCheckBox* m_c;
    QStringList m_textos;
    QString m_padrao;
};

class CampoRadios : public CampoEdicao {
public:
    CampoRadios(QWidget* caixa, std::vector<QRadioButton*> botoes, QString padrao)
        : m_caixa(caixa)
        , m_botoes(std::move(botoes))
        , m_padrao(std::move(padrao))
    {
    }
    QWidget* controle() const override { return m_caixa; }
    QString valor() const override
    {
        // The first checked button's text; empty when none is checked.
        for (QRadioButton* b : m_botoes)
            if (b->isChecked())
                return b->text();
        return {};
    }
    void defineValor(const QString& v) override
    {
        for (QRadioButton* b : m_botoes)
            b->setChecked(b->text() == v);
    }
    void limpa() override { defineValor(m_padrao); }

private:
    QWidget* m_caixa;
    std::vector<QRadioButton*> m_botoes;
    QString m_padrao;
};

class CampoMemo : public CampoEdicao {
public:
    explicit CampoMemo(QPlainTextEdit* m)
        : m_m(m)
    {
    }
    QWidget* controle() const override { return m_m; }
    // Trimmed on both sides, so a reloaded memo writes the same text it read.
    QString valor() const override { return apara(m_m->toPlainText()); }
    void defineValor(const QString& v) override { m_m->setPlainText(apara(v)); }
    void limpa() override { m_m->clear(); }

private:
    QPlainTextEdit* m_m;
};

/// "code | description" items filled at run time; the value is the code.
class CampoListaCodigos : public CampoEdicao {
public:
    CampoListaCodigos(QComboBox* c, QString padrao)
        : m_c(c)
        , m_padrao(std::move(padrao))
    {
    }
    QWidget* controle() const override { return m_c; }
    // Nothing selected writes an empty text.
    QString valor() const override { return m_c->currentIndex() < 0 ? QString() : codigoDoItem(m_c->currentText()); }
    void defineValor(const QString& v) override
    {
        // A code no item has shows none: nothing else is written in its place unseen.
        m_c->setCurrentIndex(-1);
        const QString codigo = apara(v);
        // An empty or blank code leaves no item selected.
        if (codigo.isEmpty())
            return;
        for (int i = 0; i < m_c->count(); ++i)
            if (codigoDoItem(m_c->itemText(i)) == codigo) {
                m_c->setCurrentIndex(i);
                return;
            }
    }
    void limpa() override { defineValor(m_padrao); }
    void defineItens(const QStringList& itens) override
    {
        // The code selected before the refill is selected again when some new item carries it;
        // otherwise none is.
        const QString atual = valor();
        m_c->clear();
        m_c->addItems(itens);
        defineValor(atual);
    }

private:
    // "12 | SEDE" gives "12"; an item without '|' gives its whole trimmed text.
    static QString codigoDoItem(const QString& item) { return apara(item.section(QLatin1Char('|'), 0, 0)); }
    QComboBox* m_c;
    QString m_padrao;
};

} // namespace

TipoCampo Codigo()
{
    return de(Tipo::Codigo);
}
TipoCampo Texto()
{
    return de(Tipo::Texto);
}
TipoCampo Minusculo()
{
    return de(Tipo::Minusculo);
}
TipoCampo Livre()
{
    return de(Tipo::Livre);
}
TipoCampo Mascara(const QString& mascara)
{
    TipoCampo t = de(Tipo::Mascara);
    t.mascara = mascara;
    return t;
}
TipoCampo Telefone()
{
    return de(Tipo::Telefone);
}
TipoCampo Data()
{
    return de(Tipo::Data);
}
TipoCampo SimNao()
{
    return de(Tipo::SimNao);
}
TipoCampo Lista(const QStringList& itens)
{
    TipoCampo t = de(Tipo::Lista);
    t.itens = itens;
    return t;
}
TipoCampo ListaAberta(const QStringList& itens)
{
    TipoCampo t = de(Tipo::ListaAberta);
    t.itens = itens;
    return t;
}
// Order {marked, unmarked} is what CampoMarca reads by index.
TipoCampo Marca(const QString& marcado, const QString& desmarcado)
{
    TipoCampo t = de(Tipo::Marca);
    t.itens = { marcado, desmarcado };
    return t;
}
TipoCampo Radios(const QStringList& itens)
{
    TipoCampo t = de(Tipo::Radios);
    t.itens = itens;
    return t;
}
TipoCampo Memo()
{
    return de(Tipo::Memo);
}
TipoCampo Referencia(std::function<ConfigCampoCodigo()> registro, const QString& nome, const QString& rotuloNome)
{
    TipoCampo t = de(Tipo::Referencia);
    // The function itself is kept; the configuration is built only when it is called.
    t.referencia = std::move(registro);
    t.nomeAoLado = nome;
    t.rotuloNome = rotuloNome;
    return t;
}
TipoCampo Numero()
{
    return de(Tipo::Numero);
}
TipoCampo Dinheiro()
{
    return de(Tipo::Dinheiro);
}
TipoCampo Senha()
{
    return de(Tipo::Senha);
}
TipoCampo ListaCodigos()
{
    return de(Tipo::ListaCodigos);
}

Fonte doCampo(const QString& nome)
{
    return { Fonte::De::Campo, nome };
}
Fonte fixo(const QString& texto)
{
    return { Fonte::De::Fixo, texto };
}
// Session and clock sources carry an empty texto; only Campo, Fixo and Calculado use it.
Fonte igreja()
{
    return { Fonte::De::Igreja, {} };
}
Fonte dataId()
{
    return { Fonte::De::DataId, {} };
}
Fonte horaId()
{
    return { Fonte::De::HoraId, {} };
}
Fonte usuario()
{
    return { Fonte::De::Usuario, {} };
}
Fonte calculado(const QString& nome)
{
    return { Fonte::De::Calculado, nome };
}

std::vector<Nomeado> auditoria(std::vector<Nomeado> mais)
{
    // The four audit names come first, then mais in its own order.
    std::vector<Nomeado> r { { QStringLiteral("igreja"), igreja() }, { QStringLiteral("dataid"), dataId() },
        { QStringLiteral("horaid"), horaId() }, { QStringLiteral("id"), usuario() } };
    r.insert(r.end(), mais.begin(), mais.end());
    return r;
}

// Example: "INSERT INTO familia (codigo, nome, igreja) VALUES (NULL," gives columns codigo, nome,
// igreja; the text after the next '(' splits into "NULL" and an empty piece, so one value is
// already written and nome, igreja remain.
QStringList colunasInsercao(const QString& insercao)
{
    const auto abre = insercao.indexOf(QLatin1Char('('));
    const auto fecha = insercao.indexOf(QLatin1Char(')'), abre);
    // Without a column list nothing takes a value.
    if (abre < 0 || fecha < 0)
        return {};
    QStringList colunas;
    for (const QString& c : insercao.mid(abre + 1, fecha - abre - 1).split(QLatin1Char(',')))
        colunas << c.trimmed();
    const auto valores = insercao.indexOf(QLatin1Char('('), fecha);
    qsizetype escritos = 0;
    // With no values parenthesis every column takes one.
    if (valores >= 0)
        for (const QString& v : insercao.mid(valores + 1).split(QLatin1Char(',')))
            escritos += v.trimmed().isEmpty() ? 0 : 1;
    // More written values than columns gives an empty list.
    return colunas.mid(escritos);
}

std::optional<Fonte> fonteDaColuna(
    const Escrita& escrita, const std::vector<DefCampo>& campos, const QString& coluna, bool inclusao)
{
    // Columns match trimmed and ignoring case.
    const QString c = coluna.trimmed();
    const auto mesma = [&c](const QString& outra) { return outra.compare(c, Qt::CaseInsensitive) == 0; };
    // Insert-only values override both named values and fields; the UPDATE never sees them.
    if (inclusao)
        for (const auto& [nome, fonte] : escrita.naInclusao)
            if (mesma(nome))
                return fonte;
    for (const auto& [nome, fonte] : escrita.nomeados)
        if (mesma(nome))
            return fonte;
    // A field without a column is never written by column.
    for (const DefCampo& d : campos)
        if (!d.coluna.isEmpty() && mesma(d.coluna))
            return doCampo(d.nome);
    return std::nullopt;
}

QStringList colunasSemValor(const Escrita& escrita, const std::vector<DefCampo>& campos)
{
    QStringList faltam;
    // The insert columns are checked with the insert-only values and the UPDATE columns without
    // them, so one column can be listed twice.
    for (const QString& c : colunasInsercao(escrita.insercao))
        if (!fonteDaColuna(escrita, campos, c, true))
            faltam << c;
    for (const QString& c : escrita.colunas)
        if (!fonteDaColuna(escrita, campos, c, false))
            faltam << c.trimmed();
    return faltam;
}

namespace {
QString escreve(const ValorSql& v)
{
    // Bare values go through numeroSql; others through aspas.
    return v.bare ? numeroSql(v.texto) : aspas(v.texto);
}

QString escreveColuna(const Escrita& escrita, const std::vector<DefCampo>& campos, const QString& coluna, bool inclusao,
    const std::function<ValorSql(const Fonte&)>& valor)
{
    const std::optional<Fonte> fonte = fonteDaColuna(escrita, campos, coluna, inclusao);
    // A column with no source is written as a quoted empty text.
    return escreve(fonte ? valor(*fonte) : ValorSql {});
}
} // namespace

// insercao already ends with the opening '(' and any values written before, so only the remaining
// values and the ')' are added: "...VALUES (NULL," + "'ANA','5'" + ")".
QString sqlInclusao(
    const Escrita& escrita, const std::vector<DefCampo>& campos, const std::function<ValorSql(const Fonte&)>& valor)
{
    QStringList valores;
    for (const QString& c : colunasInsercao(escrita.insercao))
        valores << escreveColuna(escrita, campos, c, true, valor);
    return escrita.insercao + valores.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString sqlAlteracao(const Escrita& escrita, const std::vector<DefCampo>& campos,
    const std::function<ValorSql(const Fonte&)>& valor, const QString& chave)
{
    QStringList pares;
    for (const QString& c : escrita.colunas)
        pares << c + QLatin1Char('=') + escreveColuna(escrita, campos, c, false, valor);
    return escrita.alteracao + pares.join(QLatin1Char(',')) + escrita.chave
        + (escrita.escreveChave ? escrita.escreveChave(chave) : aspas(chave));
}

std::unique_ptr<CampoEdicao> criaCampo(const DefCampo& def, QWidget* pai, const QString& padrao)
{
    // Kinds with a control of their own return from the first switch; every other kind becomes a
    // plain QLineEdit set up by the second.
    const TipoCampo& t = def.tipo;
    switch (t.tipo) {
    case Tipo::SimNao:
    case Tipo::Lista: {
        auto* c = cria<QComboBox>(pai, def.nome);
        if (t.tipo == Tipo::SimNao)
            preencheSimNao(c);
        else
            c->addItems(t.itens);
        // Only SIM/NÃO lists write by letter.
        return std::make_unique<CampoLista>(c, t.tipo == Tipo::SimNao, padrao);
    }
    case Tipo::ListaAberta: {
        auto* c = cria<QComboBox>(pai, def.nome);
        c->addItems(t.itens);
        return std::make_unique<CampoListaAberta>(c, padrao);
    }
    case Tipo::Marca: {
        auto* c = cria<QCheckBox>(pai, def.nome, def.rotulo);
        return std::make_unique<CampoMarca>(c, t.itens, padrao);
    }
    case Tipo::Radios: {
        auto* caixa = cria<QWidget>(pai, def.nome);
        auto* l = new QHBoxLayout(caixa);
        // Margins removed so the radio row lines up with single controls; the group keeps the
        // buttons exclusive among themselves.
        l->setContentsMargins(0, 0, 0, 0);
        auto* grupo = new QButtonGroup(caixa);
        std::vector<QRadioButton*> botoes;
        for (const QString& item : t.itens) {
            botoes.push_back(new QRadioButton(item, caixa));
            grupo->addButton(botoes.back());
            l->addWidget(botoes.back());
        }
        return std::make_unique<CampoRadios>(caixa, std::move(botoes), padrao);
    }
    case Tipo::ListaCodigos:
        return std::make_unique<CampoListaCodigos>(cria<QComboBox>(pai, def.nome), padrao);
    case Tipo::Memo:
        // A memo takes no default; limpa always empties it.
        return std::make_unique<CampoMemo>(cria<QPlainTextEdit>(pai, def.nome));
    case Tipo::Data:
        return std::make_unique<CampoLinha>(cria<CampoData>(pai, def.nome), t.tipo, padrao);
    case Tipo::Telefone:
        return std::make_unique<CampoLinha>(cria<CampoTelefone>(pai, def.nome), t.tipo, padrao);
    case Tipo::Numero:
    case Tipo::Dinheiro:
        return std::make_unique<CampoLinha>(
            cria<CampoNumero>(pai, def.nome, t.tipo == Tipo::Numero ? 0 : 2), t.tipo, padrao);
    default:
        break;
    }
    // Reached by Codigo, Texto, Minusculo, Livre, Mascara, Referencia and Senha.
    auto* e = cria<QLineEdit>(pai, def.nome);
    switch (t.tipo) {
    case Tipo::Codigo:
        // The key of the save is the code the window loaded, whatever this field shows.
        forcaMaiusculo(e);
        campoDeCodigo(e);
        break;
    case Tipo::Mascara:
        e->setInputMask(t.mascara);
        break;
    case Tipo::Minusculo:
        forcaMinusculo(e);
        break;
    case Tipo::Senha:
        forcaMaiusculo(e);
        e->setEchoMode(QLineEdit::Password);
        break;
    case Tipo::Livre:
        break;
    default:
        // Texto and Referencia land here as upper case.
        forcaMaiusculo(e);
        break;
    }
    // Every line kind shares CampoLinha, which uses the kind to convert its value.
    return std::make_unique<CampoLinha>(e, t.tipo, padrao);
}
