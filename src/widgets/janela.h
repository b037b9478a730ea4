#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

/// Base of the program's modal windows: FormShow and FormActivate run, in that
/// order and inside the guard, each time the window is shown. (Running them on
/// showing rather than on window activation keeps a window from clearing itself
/// again when a nested window closes.) The tag is what the caller set before showing.
class Janela : public QDialog {
    Q_OBJECT
public:
    explicit Janela(QWidget* parent = nullptr);
    int tag = 0;

protected:
    virtual void FormShow() { }
    virtual void FormActivate() { }
    void showEvent(QShowEvent* evento) override;

    // Controls placed as the windows were drawn, in pixels from the client area's corner.
    QLabel* rotulo(const QString& texto, int x, int y, int largura = -1);
    QLineEdit* edit(const QString& nome, int x, int y, int largura, int altura = 21);
    QPushButton* botao(const QString& nome, const QString& texto, int x, int y, int largura = 89, int altura = 33);
};
