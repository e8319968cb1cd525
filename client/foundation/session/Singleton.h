// The one instance of a class, made without parent on first use and destroyed at exit.
#pragma once

template <class T>
class Singleton : public T
{
public:
    /// Safe to call from any thread: a second caller waits until the first has made the object.
    static T& instance()
    {
        static Singleton object;
        return object;
    }

private:
    Singleton() : T(nullptr) {}
};
