#pragma once

#include <map>
#include <memory>
#include <vector>

#include <QString>

#include "forms/campo_edicao.h"
#include "forms/janela_edicao.h"

class CampoCodigo;
class QTabWidget;

/// An edit window described as data: its fields (in tab order), how it
/// writes, and the control that takes the focus on activation.
struct Edicao {
    std::vector<DefCampo> campos {};
    Escrita escrita {};
    QString foco {};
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
    using JanelaEdicao::campo;
    /// The value of a statement's source now.
    ValorSql valorDe(const Fonte& fonte) const;
    /// The tabs, when the fields have any ("PageControl1").
    QTabWidget* abas() const { return m_abas; }

protected:
    /// The value of a calculado() source (the register's named rule); none by default.
    virtual ValorSql valorCalculado(const QString& nome) const;
    void limpaCampos() override;
    QWidget* campoInicial() const override;
    QString sqlInclusao() const override;
    QString sqlAlteracao() const override;

private:
    Edicao m_edicao;
    std::map<QString, std::unique_ptr<CampoEdicao>> m_campos;
    std::vector<std::pair<CampoCodigo*, QString>> m_referencias; // field and its table
    QTabWidget* m_abas = nullptr;
};
