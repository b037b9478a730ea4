#pragma once

#include <functional>
#include <vector>

#include <QByteArray>
#include <QObject>
#include <QString>

#include "data/data10.h"

class EdicaoDeclarada;
class QPushButton;
class QScrollArea;
class QuadroFoto;

/// A person's photo in a tab of its edit window: "Capturar" and the picture,
/// loaded with the row, written with the row in its transaction. A picture
/// whose bytes are those stored is not sent again.
class AbaFoto : public QObject {
public:
    /// tipo: the owner's kind in the photo table ("1" members).
    AbaFoto(EdicaoDeclarada* janela, const QString& aba, QString tipo);

    /// How the window sends its save's last statements (with the commit).
    using Envio = std::function<void(std::vector<Tdata10::PassoLote>)>;

    /// The read of the owner's photo row.
    QString sqlFoto(const QString& codigo) const;
    /// The blank portrait (or nothing when the file is missing).
    void retratoBranco();
    /// Shows the owner's photo: myfoto when it was read with the row, else read now.
    void carrega(const QString& codigo);
    /// What the picture holds, for the unsaved-changes question.
    QString estado() const;
    /// A new row and its photo; returns the new code.
    QString gravaInclusao(const QString& sqlInclusao, const Envio& envia);
    /// A change of the row (key: its code) and of its photo.
    void gravaAlteracao(const QString& chave, const QString& sqlAlteracao, const Envio& envia);
    /// After the commit: what is shown is what is stored.
    void gravado();

    QPushButton* BitBtn3; ///< "Capturar"
    QScrollArea* ScrollBox1;
    QuadroFoto* Image1;

private:
    QString m_tipo;
    QByteArray m_gravada;
    // The open read the owner's photo row and found none: the save needs not ask again.
    bool m_semLinha = false;
};
