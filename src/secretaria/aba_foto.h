#pragma once

#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>

#include "forms/peca_edicao.h"

class EdicaoDeclarada;
class QPushButton;
class QScrollArea;
class QuadroFoto;

/// A person's photo in a tab of its edit window: "Capturar" and the picture,
/// read with the row, written with the row in its transaction. A picture
/// whose bytes are those stored is not sent again.
class AbaFoto : public QObject, public PecaEdicao {
public:
    /// tipo: the owner's kind in the photo table ("1" members).
    AbaFoto(EdicaoDeclarada* janela, const QString& aba, QString tipo);

    /// The read of the owner's photo row.
    QString sqlFoto(const QString& codigo) const;
    /// The blank portrait (or nothing when the file is missing).
    void retratoBranco();

    void limpa() override { retratoBranco(); }
    std::vector<Tdata10::PassoLote> leiturasComRegistro(const QString& codigo) override;
    /// Shows the owner's photo: myfoto when it was read with the row, else read now.
    void mostra(const QString& codigo) override;
    QString estado() const override;
    /// A change: the photo row's code, needed before writing a new picture.
    std::vector<Tdata10::PassoLote> leiturasAntesDeGravar(const QString& codigo) override;
    bool dependeDasLeituras() const override { return !mesma() && !m_semLinha; }
    bool gravaNaInclusao() const override;
    std::vector<Tdata10::PassoLote> gravacao(const QString& codigo, bool inclusao) override;
    void gravado() override;

    QPushButton* BitBtn3; ///< "Capturar"
    QScrollArea* ScrollBox1;
    QuadroFoto* Image1;

private:
    bool mesma() const;
    QString m_tipo;
    QByteArray m_gravada;
    // The open read the owner's photo row and found none: the save needs not ask again.
    bool m_semLinha = false;
};
