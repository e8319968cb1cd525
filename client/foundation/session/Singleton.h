// The one instance of a class, made without parent on first use and destroyed at exit.
#pragma once

#include <QCoreApplication>

#include <memory>
#include <type_traits>

class QWidget;

template <class T>
class Singleton : public T
{
public:
    /// Safe to call from any thread: a second caller waits until the first has made the object.
    static T& instance() { return *object(); }

private:
    Singleton() : T(nullptr)
    {
        // A widget must not outlive the application object, as a static one would.
        if constexpr (std::is_base_of_v<QWidget, T>)
            qAddPostRoutine([] { object().reset(); });
    }

    static std::unique_ptr<Singleton>& object()
    {
        static std::unique_ptr<Singleton> made(new Singleton);
        return made;
    }
};
