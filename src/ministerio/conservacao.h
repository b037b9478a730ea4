#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <QStringList>

#include "forms/cadastro.h"

class GradeCodigo;
class QLineEdit;
class QPushButton;
class QRadioButton;

/// What the conservation list reads of one member (the columns of its query).
struct MembroConservacao {
    QString codigo, nome, celular, telefone, endereco, bairro;
    QString batismo, nascimento; ///< dd/mm/yyyy as read; empty for no date
    QString familia, classe;
    QString ultimaPresenca; ///< dd/mm/yyyy of the latest roll call; empty for none
};

/// The six cells of a member's row: code, the name with telephones and
/// address, baptism with the whole months since, birth with the age, family,
/// activities. A birth date that is no date leaves the age empty.
QStringList linhaConservacao(const MembroConservacao& m, const QDate& hoje);

/// The list of the newly baptized active members of a church: baptized on
/// or after inicio, the search condition on the chosen column, with the date
/// of each one's latest roll call.
QString sqlConservacao(const QString& igreja, const QDate& inicio, int busca, Casamento casamento, const QString& texto,
    const QString& limite);

/// "Conservação": newly baptized members within the church's conservation
/// period, read-only.
class Tfrmconservacao : public QDialog {
    Q_OBJECT
public:
    explicit Tfrmconservacao(QWidget* parent = nullptr);

    /// "&Filtrar": the church's period, then its members.
    void BitBtn1Click();

    QLineEdit* Edit2 = nullptr; ///< "Filtro:"
    QRadioButton* op1 = nullptr; ///< "por NOME"
    QRadioButton* op2 = nullptr; ///< "por FAMÍLIA"
    QRadioButton* op3 = nullptr; ///< "por CÓDIGO"
    QRadioButton* pt1 = nullptr; ///< "no INICIO"
    QRadioButton* pt2 = nullptr; ///< "no FIM"
    QRadioButton* pt3 = nullptr; ///< "QUALQUER PARTE"
    QRadioButton* pt4 = nullptr; ///< "EXATO"
    QLineEdit* Edit3 = nullptr; ///< row limit
    QPushButton* BitBtn1 = nullptr; ///< "&Filtrar"
    QPushButton* BitBtn2 = nullptr; ///< "&Sair"
    GradeCodigo* grade = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    bool m_listado = false;
};
