#pragma once

#include <QLineEdit>
#include <QString>

// Display forms of numbers: "." groups thousands, "," comes before the decimals.
/// Whole numbers ("1.234", "-3").
inline const QString kFormatoInteiro = QStringLiteral("###,###,###,0.");
/// Money ("1.234,50", "-0,75").
inline const QString kFormatoDinheiro = QStringLiteral("###,###,###,0.00");

/// A number as the queries read it ("1234,5", "-3") in a display form; the
/// text itself when it is no number (empty, a NULL of a join).
QString formaNumero(const QString& lido, const QString& mascara);

/// A number field: whole numbers (decimais 0) or money (decimais 2). It takes
/// digits, the thousands dots, one decimal comma and a leading minus; a typed
/// "," or "." enters the comma. On leaving it, an empty text becomes 0 and any
/// text is shown again in its display form (one that is no number shows 0).
class CampoNumero : public QLineEdit {
    Q_OBJECT
public:
    explicit CampoNumero(int decimais, QWidget* parent = nullptr);

    int decimais() const { return m_decimais; }
    /// The display form of the text typed; that of 0 when it is no number.
    QString formatado() const;
    /// The value as SQL writes it ("1234.50", "3"), rounded to the field's
    /// decimals; "0" when empty. Throws EntradaInvalida when the text is no number.
    QString valorSql() const;
    /// Shows a stored value as the queries read it ("1234,5", "-3") in
    /// display form; an empty or unreadable one shows 0.
    void defineValor(const QString& lido);
    /// Puts the text in its display form (what leaving the field does).
    void formata();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;

private:
    int m_decimais;
};
