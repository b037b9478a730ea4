#pragma once

#include <QLineEdit>

/// A phone number over a mask: "(99)9999-9999" for 8 digits after the area
/// code, "(99)99999-9999" once a ninth is typed (mobile numbers), and back
/// when it is erased. Its text is what the user sees, blanks included, so an
/// untouched field reads "(  )    -    " and a stored number loads as it was
/// written.
class CampoTelefone : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoTelefone(QWidget* parent = nullptr);

    static const QString kMascara8;
    static const QString kMascara9;

    /// Loads a stored number (either form); other text is kept in the 8-digit mask.
    void defineTelefone(const QString& texto);

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    /// The digits typed, in order.
    QString digitos() const;
    /// Places the digits in the mask they need (11: the 9-digit form).
    void recoloca(const QString& digitos, int cursorDigitos);

    bool m_ajustando = false;
};
