#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "data/data10.h"

class JanelaEdicao;
class JanelaProcura;
class QAction;
#include <QLineEdit>
class QMenu;

/// How a code field reaches another register.
struct ConfigCampoCodigo {
    QString tabela {};
    QString colunaNome = QStringLiteral("descricao");
    /// The pegadados types and decimals of colunaNome ("T|N" and "2" read a
    /// name and a price as "NOME|1.234,50").
    QString tipos = QStringLiteral("T");
    QString decimais = QStringLiteral("0");
    /// Pop-up items; an empty text leaves the item out.
    QString textoCadastrar {}; ///< "Cadastrar Profissão" (Insert)
    QString textoLocalizar {}; ///< "Localizar Profissão" (F2)
    /// Creates the register's lookup window.
    std::function<std::unique_ptr<JanelaProcura>(QWidget* pai)> procura {};
    /// Creates the register's edit window (opened in mode 3); may be empty.
    std::function<std::unique_ptr<JanelaEdicao>(QWidget* pai)> cadastro {};
    /// The pegadados condition for a code; empty:
    /// "codigo='{c}'" + " and igreja=" + "'{codigreja}'".
    std::function<QString(const QString& codigo)> condicao {};
    QString mensagem = QStringLiteral("Código não encontrado");
    /// Codes that stand for "none" and are saved without a lookup (class 1: no class).
    QStringList nenhum {};
    /// Runs after a code was found, with its name (warnings such as "already in a pair").
    std::function<void(const QString& codigo, const QString& nome)> encontrado {};
    /// Runs when leaving the field with a code not found, before the message.
    std::function<void()> naoEncontrado {};
};

/// A code field with the read-only name beside it. Leaving the field: empty,
/// nothing; with anything but digits, the lookup window opens filtered by the
/// digit-free text and its code replaces the text; with digits, the name is
/// read (pegadados) and an unknown code is reported. Its pop-up menu offers
/// "Cadastrar {X}" (Insert: the edit window in mode 3), "Localizar {X}" (F2)
/// and "Sair".
class CampoCodigo : public QObject {
    Q_OBJECT
public:
    CampoCodigo(QLineEdit* codigo, QLineEdit* nome, ConfigCampoCodigo config);

    /// Leaving the field.
    void sai();
    /// What the save's check (confereCodigos) needs of this field: nothing
    /// (empty, found on leaving the field, a "none" code), the name read
    /// (pedido()), or a refusal without reading (letters).
    enum class Conferencia { Pronta, Le, Recusa };
    Conferencia conferencia() const;
    /// The pegadados read of the code shown.
    Tdata10::PedidoDados pedido() const;
    /// Ends the check with the name read for the code (empty: not found: the
    /// field's message, its tab in front and the focus on it, false).
    bool concluiConfere(const QString& nome);
    /// The lookup window with a search text (empty for "Localizar {X}").
    void localiza(const QString& texto = {});
    /// The edit window in mode 3.
    void cadastra();
    /// Points the field at another register (a person field switched between
    /// member and friend): the code shown counts as not yet checked.
    void defineConfig(ConfigCampoCodigo config);

    const ConfigCampoCodigo& config() const { return m_config; }
    QLineEdit* codigo() const { return m_codigo; }
    QLineEdit* nome() const { return m_nome; }
    QMenu* menu() const { return m_menu; }
    QAction* acaoCadastrar() const { return m_cadastrar; }
    QAction* acaoLocalizar() const { return m_localizar; }
    QAction* acaoSair() const { return m_sair; }

    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    /// The name of the code shown, under the field's condition; empty when not found.
    QString nomeLido() const;

    QLineEdit* m_codigo;
    QString m_confirmado;
    QPointer<QLineEdit> m_nome;
    ConfigCampoCodigo m_config;
    QMenu* m_menu;
    QAction* m_cadastrar = nullptr;
    QAction* m_localizar = nullptr;
    QAction* m_sair = nullptr;
};

/// The lookup and edit windows of a register, for code fields kept in a layer
/// below it (the member's class field, the Sabbath School's classes). The
/// register's area installs them at start-up; a code field whose ConfigCampoCodigo
/// gives no window takes the ones installed for its table.
struct JanelasCadastro {
    std::function<std::unique_ptr<JanelaProcura>(QWidget* pai)> procura {};
    std::function<std::unique_ptr<JanelaEdicao>(QWidget* pai)> cadastro {};
};
void instalaJanelasCadastro(const QString& tabela, JanelasCadastro janelas);
/// The windows installed for a table (empty when none).
JanelasCadastro janelasInstaladas(const QString& tabela);

/// On saving: every code field of a window, in creation order, is empty or
/// holds a code found for the church; the codes to read go in one exchange.
bool confereCodigos(QWidget* janela);
