#pragma once
// The common frame of the program's modal dialogs: no platform border, our own caption strip
// (title and close button, drag to move), a body for the content and a row of buttons.
// Every button ends the dialog with its result; Escape and the close button end it with the
// reject result the concrete dialog chose. Children carry object names so tests can find
// and press them.

#include <QDialog>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

class TDialogFrame : public QDialog
{
    Q_OBJECT
public:
    TDialogFrame(QWidget* parent, const QString& title);

    QPushButton* AddButton(const QString& caption, int result, const QString& objectName);
    void SetRejectResult(int result) { m_rejectResult = result; }
    int RejectResult() const { return m_rejectResult; }
    QString Title() const;

    void reject() override;

protected:
    QVBoxLayout* BodyLayout() const { return m_body; }
    QHBoxLayout* ButtonLayout() const { return m_buttons; }
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centerOnOwner();

    QWidget* m_caption = nullptr;
    QLabel* m_title = nullptr;
    QVBoxLayout* m_body = nullptr;
    QHBoxLayout* m_buttons = nullptr;
    int m_rejectResult = 0;
};
