#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QString>

#include "forms/campo_edicao.h"
#include "forms/janela_edicao.h"

class CampoCodigo;
class EdicaoDeclarada;
class PecaEdicao;
class QGridLayout;
class QTabWidget;

/// A piece an Edicao asks for (forms/pecas.h): built with the window, after
/// its fields, owned by it.
using FabricaPeca = std::function<PecaEdicao*(EdicaoDeclarada& janela)>;

/// An edit window described as data: its fields (in tab order), how it
/// writes, and the control that takes the focus on activation.
struct Edicao {
    std::vector<DefCampo> campos {};
    Escrita escrita {};
    QString foco {};
    /// The tabs in order, when some hold no field (a photo, a list): those
    /// not named follow in the order their fields first appear.
    QStringList abas {};
    /// Pieces beyond the fields (item lines, ticked child rows).
    std::vector<FabricaPeca> pecas {};
};

/// The edit window every declared register uses: builds the fields of its
/// Edicao (labels, tabs, layout, tab order, column-width limits, required
/// fields, code fields), clears and loads them, and writes both statements
/// from the description. "&Gravar" is JanelaEdicao's. A register with more
/// (a photo, a positions tab) adds it in its own class over this one.
class EdicaoDeclarada : public JanelaEdicao {
    Q_OBJECT
public:
    EdicaoDeclarada(const Cadastro& cadastro, const Edicao& edicao, QWidget* parent);

    void mostrar() override;

    /// A field's control by its mandated name (nullptr when absent or of another type).
    template <class T> T* controle(const QString& nome) const
    {
        const auto it = m_campos.find(nome);
        return it == m_campos.end() ? nullptr : qobject_cast<T*>(it->second->controle());
    }
    CampoEdicao* campo(const QString& nome) const;
    /// The description the window was built from.
    const Edicao& descricao() const { return m_edicao; }
    using JanelaEdicao::campo;
    /// The value of a statement's source now.
    ValorSql valorDe(const Fonte& fonte) const;
    /// The tabs, when the fields have any ("PageControl1").
    QTabWidget* abas() const { return m_abas; }
    /// A tab's page (nullptr when there is no such tab).
    QWidget* pagina(const QString& aba) const;
    /// Places a control of the register's own (a list, buttons) in a tab,
    /// under its label as the fields are (no label when rotulo is empty);
    /// estica gives the row the tab's spare height.
    void poe(const QString& aba, const Lugar& lugar, const QString& rotulo, QWidget* controle, bool estica = false);

    void FormActivate() override;

protected:
    /// The value of a calculado() source (the register's named rule); none by default.
    virtual ValorSql valorCalculado(const QString& nome) const;
    void limpaCampos() override;
    QWidget* campoInicial() const override;
    void showEvent(QShowEvent* evento) override;
    /// Reads that travel with the names beside the codes when a record is
    /// shown (a family's address), and what they returned.
    virtual std::vector<Tdata10::PedidoCampos> leiturasExtras() const { return {}; }
    virtual void extrasLidos(const std::vector<QHash<QString, QString>>& /*lidos*/) { }
    QString sqlInclusao() const override;
    QString sqlAlteracao() const override;
    /// The INSERT; the record's code field then shows the new code.
    QString gravaInclusao() override;
    QString rotuloDaColuna(const QString& coluna) const override;
    /// Shows a record's new code in its code field.
    void mostraCodigo(const QString& codigo);

private:
    Edicao m_edicao;
    std::map<QString, std::unique_ptr<CampoEdicao>> m_campos;
    struct Referencia {
        CampoCodigo* campo;
        QString tabela;
        QString colunaNome; ///< the column the name beside the code comes from
    };
    std::vector<Referencia> m_referencias;
    QTabWidget* m_abas = nullptr;
    std::map<QString, QGridLayout*> m_grades;
    bool m_esticado = false;
};
