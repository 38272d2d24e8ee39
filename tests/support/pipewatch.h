#pragma once
// A named pipe (mkfifo) in a file's place, and a watchdog over it. Code that
// opens the pipe to read waits there until a writer comes, that is, for ever;
// the watchdog keeps trying to open the pipe's other end without waiting,
// which succeeds only once someone holds it open to read. It then closes it
// again at once (the reader sees an empty file and goes on) and records the
// fact, so that such code fails its test instead of hanging it.
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class PipeWatch {
public:
    explicit PipeWatch(const QString &path)
        : m_path(QFile::encodeName(path)), m_made(::mkfifo(m_path.constData(), 0600) == 0)
    {
        if (m_made)
            m_watchdog = std::thread([this] { watch(); });
    }
    ~PipeWatch()
    {
        m_stop = true;
        if (m_watchdog.joinable())
            m_watchdog.join();
    }
    PipeWatch(const PipeWatch &) = delete;
    PipeWatch &operator=(const PipeWatch &) = delete;

    // Whether the pipe was made.
    bool made() const { return m_made; }
    // Whether someone opened the pipe to read (and was let go by the watchdog).
    bool openedToRead() const { return m_opened; }

private:
    void watch()
    {
        while (!m_stop) {
            const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                m_opened = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    QByteArray m_path;
    bool m_made;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_opened{false};
    std::thread m_watchdog;
};
