// An editable box of the login window. Its drop-down list holds remembered logins, each with a button to
// forget it, and while nothing is typed it shows a hint as its text.
#pragma once

#include <QComboBox>

class QListWidget;

class LoginComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit LoginComboBox(QWidget* parent = nullptr);

    void setHint(const QString& hint);

    /// What was typed or filled in; never the hint.
    QString value() const;
    void setValue(const QString& value);

    /// Replaces the list and leaves the value as it is. Choosing a row empties the value and emits
    /// `activated`.
    void setRows(const QStringList& texts);

    /// A single entry is in the box already, so it does not open as a list.
    void showPopup() override;
    /// Opens whatever is left of the list after a row was removed from it.
    void reopenPopup();

signals:
    void rowRemovalRequested(int row);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool offersChoice() const { return count() > 1; }
    void updateArrow();

    QListWidget* m_list;
    QString m_hint;
};
