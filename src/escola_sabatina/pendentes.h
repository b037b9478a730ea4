#pragma once

#include <vector>

#include <QDate>
#include <QString>

#include "widgets/janela.h"

class GradeCodigo;
class QComboBox;
class QPushButton;

// The classes whose roll call of a Sabbath was never saved. A save of the
// roll call leaves one `chamada_gravada` row per Sabbath it covered, in the
// same transaction as the marks; a class without that row is pending.

/// The Sabbath of a day: the day itself on a Saturday, else the last one before it.
QDate sabadoDe(const QDate& dia);

/// A class still without a roll call.
struct ChamadaPendente {
    QString classe;
    QString numero;
    QString descricao; ///< the class's name (the teacher's, in the adult classes)
    QString celular; ///< the teacher's mobile kept with the class
    QDate ultima; ///< the class's latest saved Sabbath (null: never)
};

/// The rows recording that a class's roll call was saved for these Sabbaths
/// (one statement; a later save of the same Sabbath takes the user and time).
QString sqlRegistraGravacao(const QString& igreja, const QString& classe, const std::vector<QDate>& sabados,
    const QString& usuario, const QDateTime& momento);
/// The church's active classes without a saved roll call on the Sabbath,
/// with the latest Sabbath each one saved.
QString sqlChamadasPendentes(const QString& igreja, const QDate& sabado);
/// How many they are (`pendentes`).
QString sqlContaPendentes(const QString& igreja, const QDate& sabado);

/// The pending classes of a Sabbath, in class-number order. One exchange.
std::vector<ChamadaPendente> leChamadasPendentes(const QString& igreja, const QDate& sabado);
/// How many classes are pending on the Sabbath. One exchange.
int contaChamadasPendentes(const QString& igreja, const QDate& sabado);

/// "Chamadas Pendentes".
class Tfrmchamadaspendentes : public Janela {
    Q_OBJECT
public:
    explicit Tfrmchamadaspendentes(QWidget* parent = nullptr);

    QComboBox* ComboBox1; ///< "Sábado": today's or the last one, and the twelve before
    GradeCodigo* NextGrid1;
    QPushButton* BitBtn1; ///< "&Abrir Chamada"
    QPushButton* BitBtn2; ///< "&Sair"

    /// Reads the pending classes of the chosen Sabbath.
    void carrega();
    /// Opens the roll call on the class of the row and the quarter of the Sabbath,
    /// then reads the list again.
    void NextGrid1DblClick(int linha, int coluna);
    QDate sabadoEscolhido() const;
    const std::vector<ChamadaPendente>& pendentes() const { return m_pendentes; }

protected:
    void FormShow() override;

private:
    std::vector<ChamadaPendente> m_pendentes;
};

/// "Chamadas Pendentes", modal.
void abreChamadasPendentes(QWidget* pai);
