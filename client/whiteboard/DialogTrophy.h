#pragma once

#include <QDialog>

class QMovie;

/// The reward animation, floating over its parent. It rejects itself at the end of each animation; whoever
/// hears rejected() may start the next one at once.
class DialogTrophy : public QDialog
{
    Q_OBJECT

public:
    explicit DialogTrophy(QWidget* parent = nullptr);

    /// Starts the animation and its sound from the beginning, and shows the dialog.
    void PlayTrophy();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QMovie* m_movie;
};
