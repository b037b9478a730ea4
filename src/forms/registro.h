#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QString>

#include "forms/abertura.h"
#include "forms/campo_codigo.h"
#include "forms/janela_edicao.h"
#include "forms/janela_lista.h"
#include "forms/janela_procura.h"

// A register's glue: its browse and lookup windows are its description and
// nothing more, one line each with the mandated class name in sight:
//
//     class Tfrmfamilia : public ListaDe<cadastroFamilia> { using ListaDe::ListaDe; };
//     class Tfrmlocfamilia : public ProcuraDe<cadastroFamilia> { using ProcuraDe::ProcuraDe; };

template <const Cadastro& (*C)()> class ListaDe : public JanelaLista {
public:
    explicit ListaDe(JanelaEdicao* cad, QWidget* parent = nullptr)
        : JanelaLista(C(), cad, parent)
    {
    }
};

template <const Cadastro& (*C)()> class ProcuraDe : public JanelaProcura {
public:
    explicit ProcuraDe(QWidget* parent = nullptr)
        : JanelaProcura(C(), parent)
    {
    }
};

/// A code field of a register: its lookup window, and its edit window opened in mode 3.
template <class Procura, class Edicao>
ConfigCampoCodigo campoDe(const QString& tabela, const QString& cadastrar, const QString& localizar)
{
    return {
        .tabela = tabela,
        .textoCadastrar = cadastrar,
        .textoLocalizar = localizar,
        .procura = [](QWidget* pai) -> std::unique_ptr<JanelaProcura> { return std::make_unique<Procura>(pai); },
        .cadastro = [](QWidget* pai) -> std::unique_ptr<JanelaEdicao> { return std::make_unique<Edicao>(pai); },
    };
}

/// A register of an area as the main menu, the tests' window registry and the
/// screenshot tool reach it. Each area keeps one list of these.
struct Registro {
    QString item {}; ///< main-menu item that opens it ("0.1"); empty: reached from other windows
    QString entidade {}; ///< windows frm{entidade}, frmcad{entidade}, frmloc{entidade}
    QString tabela {}; ///< rows the edit window loads in mode 2
    /// The menu's action: browse and edit windows created, the browse window shown modally.
    std::function<void(QWidget* pai)> abre {};
    /// The browse window with its edit window, created and not shown (first: what keeps them alive).
    std::function<std::pair<std::shared_ptr<void>, QDialog*>()> lista {};
    std::function<std::shared_ptr<JanelaEdicao>()> edicao {};
    /// Empty when the register has no lookup window.
    std::function<std::shared_ptr<JanelaProcura>()> procura {};
};

template <class Lista, class Edicao> Registro registroDe(const QString& item, const Cadastro& cadastro)
{
    return {
        .item = item,
        .entidade = cadastro.entidade,
        .tabela = cadastro.tabela,
        .abre = [](QWidget* pai) { abreCadastro<Lista, Edicao>(pai); },
        .lista =
            [] {
                struct Par {
                    Edicao cad;
                    Lista lista { &cad };
                };
                auto par = std::make_shared<Par>();
                return std::pair<std::shared_ptr<void>, QDialog*> { par, &par->lista };
            },
        .edicao = [] { return std::make_shared<Edicao>(); },
    };
}

template <class Lista, class Edicao, class Procura> Registro registroDe(const QString& item, const Cadastro& cadastro)
{
    Registro r = registroDe<Lista, Edicao>(item, cadastro);
    r.procura = [] { return std::make_shared<Procura>(); };
    return r;
}
