#pragma once

#include <array>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "forms/edicao_declarada.h"
#include "forms/janela_lista.h"
#include "forms/peca_edicao.h"
#include "forms/registro.h"
#include "ministerio/textos.h"

class CampoData;

/// The missionary pairs: two instructors of the church and an optional
/// substitute, their fields of work and the periods of the week they are free.
const Cadastro& cadastroDupla();
const Edicao& edicaoDupla();

/// The reads of the pair check: the first pair naming the member as its
/// first (coluna "instrutor1") or second ("instrutor2") instructor.
QString sqlJaedupla(const QString& codigo, const QString& coluna);
/// The message of the pair check.
QString mensagemJaedupla(const QString& nome, const QString& dupla, const QString& descricao);
/// Warns when the member already belongs to a pair (any pair, active or not,
/// as first or second instructor) and says whether it does. A warning only.
bool jaedupla(const QString& codigo);

/// The pair edit window. Each day box follows its three period boxes.
class Tfrmcaddupla : public EdicaoDeclarada {
    Q_OBJECT
public:
    explicit Tfrmcaddupla(QWidget* parent = nullptr);

    void mostrar() override;
    bool jaedupla(const QString& codigo) { return ::jaedupla(codigo); }

    /// The period boxes as they are checked now.
    Periodos periodos() const;
    /// Each day box checked exactly when one of its periods is.
    void acertaDias();

    QLineEdit* Edit1 = controle<QLineEdit>("Edit1"); ///< "Código"
    QComboBox* ComboBox1 = controle<QComboBox>("ComboBox1"); ///< "Ativo"
    CampoData* dtcad; ///< "Data Cadastro"
    QLineEdit* Edit2 = controle<QLineEdit>("Edit2"); ///< "Cód.Instrutor 01"
    QLineEdit* Edit3; ///< "Instrutor 01"
    QLineEdit* Edit4 = controle<QLineEdit>("Edit4"); ///< "Cód.Instrutor 02"
    QLineEdit* Edit5; ///< "Instrutor 02"
    QLineEdit* Edit6 = controle<QLineEdit>("Edit6"); ///< "Cód.Instrutor 03"
    QLineEdit* Edit7; ///< "Instrutor 03 (Suplente)"
    std::array<QCheckBox*, 4> op {}; ///< "Estudos Bíblicos" ... "Visita Membros"
    std::array<QCheckBox*, 7> dias {}; ///< "Domingo" ... "Sábado"
    std::array<std::array<QCheckBox*, 3>, 7> turnos {}; ///< "Manhã", "Tarde", "Noite" of each day
    QPlainTextEdit* Memo1 = controle<QPlainTextEdit>("Memo1"); ///< "Observações"

protected:
    ValorSql valorCalculado(const QString& nome) const override;

private:
    /// The two instructors must differ (the substitute is not compared).
    class Iguais : public PecaEdicao {
    public:
        using PecaEdicao::PecaEdicao;
        bool confere() override;
    };
    Iguais m_iguais;
};

/// The pairs list; a pair named by studies is not deleted.
class Tfrmdupla : public JanelaLista {
    Q_OBJECT
public:
    explicit Tfrmdupla(JanelaEdicao* cad, QWidget* parent = nullptr);
};

/// Picks an active pair of the church.
class Tfrmlocdupla : public ProcuraDe<cadastroDupla> {
    using ProcuraDe::ProcuraDe;
};

/// A pair code field of the study window ("Incluir Dupla", "Procurar Dupla").
ConfigCampoCodigo campoDupla();
