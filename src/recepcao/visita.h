#pragma once

#include <QCheckBox>
#include <QLineEdit>

#include "forms/edicao_declarada.h"
#include "forms/janela_lista.h"
#include "forms/peca_edicao.h"

class CampoData;
class PecaMarcas;

/// The visits the reception records: who came, when, first time or not,
/// Adventist or not, the member who came along, and the kinds of request made.
const Cadastro& cadastroVisita();
/// The visit edit window's description: its fields, its writes and the
/// ticked request kinds, each an open request of the visitor.
const Edicao& edicaoVisita();

/// The visitor flags of friends, recomputed from the visits as they will
/// stand once the visit `visita` holds `amigo` (with `solicitou` telling
/// whether it asked for something): `visitante` 'S' while any visit names
/// the friend, `interessado` 'S' while any of them asked for something. The
/// statement gives the same result before or after the visit's own write in
/// the same transaction. amigos: the friends to recompute (the visitor and,
/// when the visit changed hands, the former one).
QString sqlSinaisVisitante(const QString& visita, const QString& amigo, bool solicitou, const QStringList& amigos);
/// The same for the visitor of a visit about to be deleted, from the visits
/// that remain.
QString sqlSinaisSemVisita(const QString& visita);

/// The "Período" conditions joined in after the church's: dates as dd/mm/yyyy.
QString condicaoPeriodo(const QString& inicio, const QString& fim);

/// The visit edit window: opened by the list in modes 1 and 2.
class Tfrmcadvisita : public EdicaoDeclarada {
    Q_OBJECT
public:
    explicit Tfrmcadvisita(QWidget* parent = nullptr);

    void mostrar() override;

    QLineEdit* Edit1 = controle<QLineEdit>("Edit1"); ///< "Código"
    CampoData* dtvisita; ///< "Data Visita"
    QLineEdit* Edit2 = controle<QLineEdit>("Edit2"); ///< "Cód.Amigo"
    QLineEdit* Edit3; ///< "Nome Amigo"
    QWidget* RadioGroup1 = controle<QWidget>("RadioGroup1"); ///< "1ª Vez"
    QWidget* RadioGroup2 = controle<QWidget>("RadioGroup2"); ///< "Adventista"
    QLineEdit* Edit4 = controle<QLineEdit>("Edit4"); ///< "Cód.Membro"
    QLineEdit* Edit5; ///< "Nome Membro"
    QLineEdit* Edit6 = controle<QLineEdit>("Edit6"); ///< "Observações"
    PecaMarcas* osolicita; ///< "Solicitações": the kinds ticked

protected:
    void limpaCampos() override;
    bool confere() override;
    ValorSql valorCalculado(const QString& nome) const override;

private:
    /// The friends' flags, written in the save's transaction: the visitor's,
    /// and the former visitor's when the visit changed hands.
    class SinaisDoAmigo : public PecaEdicao {
    public:
        using PecaEdicao::PecaEdicao;
        void limpa() override { m_anterior.clear(); }
        void mostra(const QString& codigo) override;
        bool gravaNaInclusao() const override { return true; }
        std::vector<Tdata10::PassoLote> gravacao(const QString& codigo, bool inclusao) override;
        void gravado() override;

    private:
        QString m_anterior; ///< the visitor the visit held when loaded
    };

    SinaisDoAmigo m_sinais;
};

/// The list of visits, with the "Período" filter beside the search options.
class Tfrmvisita : public JanelaLista {
    Q_OBJECT
public:
    explicit Tfrmvisita(JanelaEdicao* cad, QWidget* parent = nullptr);

    void FormShow() override;

    QCheckBox* CheckBox1; ///< "Período"
    CampoData* DateEdit1; ///< "Data Inicial"
    CampoData* DateEdit2; ///< "Data Final"

protected:
    QString textoFiltro() const override;
};
