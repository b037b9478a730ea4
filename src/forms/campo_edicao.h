#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QStringList>

#include "forms/campo_codigo.h"

class QWidget;

// An edit window is a table of fields: each row names its control (the
// mandated name), its label, its kind, the column it shows and writes, its
// value for a new record, its required-field message and its place. The
// window builds, clears, loads, checks and writes every field from that row;
// nothing is named twice.

/// What a field is. Build it with the functions below (Texto(), Data(), ...).
struct TipoCampo {
    enum class Tipo {
        Codigo, ///< the record's code: shown, never typed
        Texto, ///< upper case
        Minusculo, ///< lower case (e-mail)
        Livre, ///< as typed
        Mascara, ///< input mask, written as shown (blanks included)
        Telefone, ///< 8 or 9 digits after the area code
        Data, ///< dd/mm/yyyy, written through datasql
        SimNao, ///< "SIM"/"NÃO", written by its first letter
        Lista, ///< fixed items, written by the item's text
        ListaAberta, ///< fixed items plus the stored text when it is none of them
        Marca, ///< check box, written as one of two texts
        Radios, ///< one of several choices, written by its text
        Memo, ///< several lines, written trimmed
        Referencia, ///< code of another register, with its name beside it
        Numero, ///< whole number (CampoNumero), shown "1.234", written bare
        Dinheiro, ///< money (CampoNumero), shown "1.234,50", written bare "1234.50"
        Senha, ///< upper case, typed unseen
        ListaCodigos, ///< "code | description" items given at run time, written by the code
    };
    Tipo tipo = Tipo::Texto;
    QStringList itens {}; ///< Lista, Radios; Marca: {marked, unmarked}
    QString mascara {}; ///< Mascara
    /// Referencia: the code field's register and the name field beside it.
    std::function<ConfigCampoCodigo()> referencia {};
    QString nomeAoLado {};
    QString rotuloNome {};
};

TipoCampo Codigo();
TipoCampo Texto();
TipoCampo Minusculo();
TipoCampo Livre();
TipoCampo Mascara(const QString& mascara);
TipoCampo Telefone();
TipoCampo Data();
TipoCampo SimNao();
TipoCampo Lista(const QStringList& itens);
/// A list of fixed items that also shows a stored text none of them holds
/// (as one more item, for that record only), so saving the record keeps it.
/// Without a default a new record has no item chosen and writes "".
TipoCampo ListaAberta(const QStringList& itens);
TipoCampo Marca(const QString& marcado = QStringLiteral("S"), const QString& desmarcado = QStringLiteral("N"));
TipoCampo Radios(const QStringList& itens);
TipoCampo Memo();
/// A code field of another register; nome is the read-only name control beside it.
TipoCampo Referencia(std::function<ConfigCampoCodigo()> registro, const QString& nome, const QString& rotuloNome);
TipoCampo Numero();
TipoCampo Dinheiro();
TipoCampo Senha();
/// A list of "code | description" items the window fills at run time
/// (CampoEdicao::defineItens); it shows the item of the stored code, none for
/// a new record or a code no item has, and writes the selected item's code.
TipoCampo ListaCodigos();

/// Where a field goes: tab (title; empty for a window without tabs), row,
/// column and how many columns it spans. Labels sit above their fields.
struct Lugar {
    QString aba {};
    int linha = 0;
    int coluna = 0;
    int largura = 1;
};

/// A value a new record starts with that comes from the signed-in church or the clock.
enum class Origem { Nenhuma, BairroIgreja, CidadeIgreja, EstadoIgreja, Hoje };

struct DefCampo {
    QString nome; ///< mandated control name ("Edit4")
    QString rotulo; ///< label ("Nome Referência")
    TipoCampo tipo;
    QString coluna {}; ///< column read by mostrar (empty: not loaded)
    QString padrao {}; ///< value of a new record (a list's item, a text)
    QString obrigatorio {}; ///< message when left empty (empty: optional)
    Lugar lugar {};
    Origem origem = Origem::Nenhuma;
};

/// One value of a statement: a field's value, a fixed text, or a value of
/// the session and the insert's audit stamp.
struct Fonte {
    enum class De { Campo, Fixo, Igreja, DataId, HoraId, Usuario, Calculado };
    De de = De::Campo;
    QString texto {}; ///< control name (Campo) or the fixed text
    // Calculado: texto names the value for the window's valorCalculado.
};
Fonte doCampo(const QString& nome);
Fonte fixo(const QString& texto);
Fonte igreja();
Fonte dataId();
Fonte horaId();
Fonte usuario();
/// A value the window computes from several fields or from the record (a rule
/// with a name of its own), asked for by that name.
Fonte calculado(const QString& nome);

/// A value of a statement named by its column rather than taken from a field.
using Nomeado = std::pair<QString, Fonte>;

/// How the window writes. The INSERT's text before its values and the
/// UPDATE's columns stay as the register has always written them (odd
/// spacing kept); each column's value comes from the field that declares
/// that column (the first, when two do), and only values no field holds
/// (session, audit stamp, fixed or computed ones) are named here. The key of
/// the UPDATE is the code the window loaded.
struct Escrita {
    /// "INSERT INTO familia (codigo, ...) VALUES (NULL,": its column list
    /// names the values, after those already written (NULL for the key).
    QString insercao {};
    QString alteracao {}; ///< "UPDATE familia SET "
    QStringList colunas {}; ///< the UPDATE's columns, in order, as written
    /// Values of both statements that no field holds ({"igreja", igreja()}).
    std::vector<Nomeado> nomeados {};
    /// Values of the INSERT only, over the field's (a new row always active).
    std::vector<Nomeado> naInclusao {};
    QString chave = QStringLiteral(" where codigo=");
    /// How the key is written after chave; empty: quoted.
    std::function<QString(const QString& chave)> escreveChave {};
};

/// The church and the audit stamp ("igreja", "dataid", "horaid", "id"), and any more.
std::vector<Nomeado> auditoria(std::vector<Nomeado> mais = {});

/// A value as it goes into a statement: quoted, or bare for numbers (validated).
struct ValorSql {
    QString texto;
    bool bare = false;
};

/// The columns of an INSERT's text that take values (those after the values
/// the text already holds), as written, trimmed.
QStringList colunasInsercao(const QString& insercao);
/// Where a column's value comes from: a named value, else the first field
/// declaring the column; none when neither.
std::optional<Fonte> fonteDaColuna(
    const Escrita& escrita, const std::vector<DefCampo>& campos, const QString& coluna, bool inclusao);
/// The columns of both statements whose value nothing gives (a description's fault).
QStringList colunasSemValor(const Escrita& escrita, const std::vector<DefCampo>& campos);

/// The statements of an Escrita, for the values given by valor (pure: tests
/// compare them with the expected text letter for letter).
QString sqlInclusao(
    const Escrita& escrita, const std::vector<DefCampo>& campos, const std::function<ValorSql(const Fonte&)>& valor);
QString sqlAlteracao(const Escrita& escrita, const std::vector<DefCampo>& campos,
    const std::function<ValorSql(const Fonte&)>& valor, const QString& chave);

/// A built field: its control, and its value as the statements write it.
class CampoEdicao {
public:
    virtual ~CampoEdicao() = default;
    virtual QWidget* controle() const = 0;
    /// The value written (before quoting).
    virtual QString valor() const = 0;
    /// Loads a stored value (as mymostra reads it).
    virtual void defineValor(const QString& valor) = 0;
    /// Empty, or the default of a new record.
    virtual void limpa() = 0;
    /// True when nothing was filled in (required-field check).
    virtual bool vazio() const { return valor().isEmpty(); }
    /// Numbers are written bare.
    virtual bool bare() const { return false; }
    /// The items of a list filled at run time (ListaCodigos); other kinds ignore them.
    virtual void defineItens(const QStringList& itens) { (void)itens; }
};

/// Creates the control of a field (named def.nome) under pai; its value for a
/// new record is padrao.
std::unique_ptr<CampoEdicao> criaCampo(const DefCampo& def, QWidget* pai, const QString& padrao);
