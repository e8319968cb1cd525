// Spoils well-formed messages and replies in the ways that a broken or hostile peer could: keys left out,
// values of another type, absurd numbers, huge texts, paths that climb out of their folder, markup. Seeded,
// so that a failing run can be repeated.
#pragma once

#include <QJsonObject>
#include <QObject>
#include <QStringList>

#include <random>

class Spoiler
{
public:
    explicit Spoiler(unsigned seed) : m_random(seed) {}

    /// The object with one to three of its values, at any depth, taken out, replaced or joined by odd ones.
    QJsonObject spoil(QJsonObject object);
    /// Bytes in place of the compact JSON text: cut short, repeated, or binary.
    QByteArray spoilBytes(const QByteArray& json);
    /// A service's answer spoilt inside its JSON, mostly, or as bytes.
    QByteArray spoilAnswer(const QByteArray& answer);
    QJsonValue oddValue();

    int below(int bound) { return std::uniform_int_distribution(0, bound - 1)(m_random); }
    template <class T>
    const T& pick(const QList<T>& list)
    {
        return list[below(list.size())];
    }

    /// The name that the climbing paths among the odd values end in. A file of that name anywhere but in
    /// the data directory means that one of them was followed.
    static QString canary();

private:
    QJsonValue spoilValue(QJsonValue value, int depth);

    std::mt19937 m_random;
};

/// The seed of a spoilt run: TOVA_HOSTILE_SEED when it is set, else a fixed one. Tests print it.
unsigned hostileSeed();

/// The files of the home folder that lie outside the data directory, relative to the home folder.
QStringList filesOutsideData();
/// The files named after `Spoiler::canary` in the folders that a climbing path could reach.
QStringList canariesFound();

/// While it lives, rejects every modal dialog as soon as it opens, and notes its class.
class ModalCloser : public QObject
{
public:
    ModalCloser() { startTimer(5); }

    QStringList closed;

protected:
    void timerEvent(QTimerEvent*) override;
};
