#include "cli/drawingthread.h"

#include "cli/command.h"
#include "cli/shownname.h"
#include "cli/streams.h"
#include "model/fileerror.h"

#include <QThread>
#include <QThreadPool>

#include <exception>
#include <memory>

#include <sys/mman.h>

namespace kelvane::cli {

using namespace Qt::StringLiterals;

namespace {

// Qt Gui, its platform plugin, fontconfig's caches, the fonts and the pool's thread with its
// malloc arena: 140 MiB measured above the start of an A4 sheet, with room to spare.
constexpr qint64 SessionBytes = 150 * 1024 * 1024;

[[noreturn]] void needsMemory(const QString &path)
{
    throw FileTrouble{outputName(path), u"drawing it needs more memory than the process may have "
                                      u"(ulimit -v); nothing was written"_s};
}

// Reserved and given back at once: only whether the limit leaves that much is asked.
bool addressSpaceLeft(qint64 bytes)
{
    void *room = ::mmap(nullptr, size_t(bytes), PROT_NONE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (room == MAP_FAILED)
        return false;
    ::munmap(room, size_t(bytes));
    return true;
}

// A thread of the pool's stack size started and joined: glibc keeps its stack for the next
// thread, so the pool's own thread, started next, needs no new memory for it.
bool threadStarts()
{
    const std::unique_ptr<QThread> probe(QThread::create([] {}));
    probe->setStackSize(QThreadPool::globalInstance()->stackSize());
    probe->start();
    const bool started = probe->isRunning() || probe->isFinished();
    probe->wait();
    return started;
}

} // namespace

void requireDrawingRoom(const QString &path, qint64 imageBytes)
{
    // The image, and half as much again for its PNG bytes and their copies.
    if (!addressSpaceLeft(SessionBytes + imageBytes * 3 / 2))
        needsMemory(path);
}

QByteArray drawOnOneThread(const QString &path, const std::function<QByteArray()> &draw)
{
    if (!threadStarts())
        needsMemory(path);
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1); // the one thread stays, so no second one is ever started
    QByteArray bytes;
    std::exception_ptr failure;
    pool->start([&] {
        try {
            bytes = draw();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    pool->waitForDone();
    if (failure)
        std::rethrow_exception(failure);
    return bytes;
}

} // namespace kelvane::cli
