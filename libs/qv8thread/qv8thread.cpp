/*
 * Wraps SDL's handles in objects that own them. Mutexes and semaphores are created and destroyed
 * with their objects, and the calls in between go straight to SDL. A thread has a handle only from
 * start() to quit(), which joins it.
 */
#include "qv8thread/qv8thread.h"

#include <SDL_mutex.h>
#include <SDL_thread.h>

qv8mutex::qv8mutex() : m_handle(SDL_CreateMutex()) {}

qv8mutex::~qv8mutex()
{
    SDL_DestroyMutex(m_handle);
}

int qv8mutex::lock()
{
    return SDL_LockMutex(m_handle);
}

int qv8mutex::try_lock()
{
    return SDL_TryLockMutex(m_handle);
}

int qv8mutex::unlock()
{
    return SDL_UnlockMutex(m_handle);
}

qv8mutex_lock::qv8mutex_lock(qv8mutex& mutex) : m_mutex(mutex)
{
    m_mutex.lock();
}

qv8mutex_lock::~qv8mutex_lock()
{
    m_mutex.unlock();
}

qv8semaphore::qv8semaphore() : m_handle(SDL_CreateSemaphore(0)) {}

qv8semaphore::~qv8semaphore()
{
    SDL_DestroySemaphore(m_handle);
}

int qv8semaphore::post()
{
    return SDL_SemPost(m_handle);
}

int qv8semaphore::wait()
{
    return SDL_SemWait(m_handle);
}

int qv8semaphore::wait(unsigned int ms)
{
    return SDL_SemWaitTimeout(m_handle, ms);
}

int qv8semaphore::try_wait()
{
    return SDL_SemTryWait(m_handle);
}

unsigned int qv8semaphore::value()
{
    return SDL_SemValue(m_handle);
}

lthread::lthread() = default;

lthread::~lthread()
{
    // Finds no handle when the derived destructor has joined already.
    quit();
}

int lthread::start()
{
    if (m_running)
        return 0;
    m_running = true; // before the body can ask
    // Calls a virtual method on the new thread, so the derived object must be complete before
    // start() and last until quit() returns.
    const SDL_ThreadFunction entry = [](void* self) { return static_cast<lthread*>(self)->run(); };
    m_handle = SDL_CreateThread(entry, "qv8thread", this);
    if (m_handle)
        return 0;
    m_running = false;
    return -1;
}

void lthread::quit()
{
    if (!m_handle)
        return;
    // The wait also frees SDL's thread, so the handle is cleared and a second quit() returns at
    // once.
    SDL_WaitThread(m_handle, nullptr);
    m_handle = nullptr;
    m_running = false;
}

bool lthread::is_runing()
{
    return m_running;
}
