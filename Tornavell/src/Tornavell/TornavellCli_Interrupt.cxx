#include <TornavellCli_Interrupt.hxx>

#include <Base_Logger.hxx>
#include <Base_TemporaryFolder.hxx>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace velto {

namespace {

// Read by the handler and by every thread that polls a progress status:
// lock-free atomics only.
std::atomic<int> THE_SIGNAL (0);
std::atomic<int> THE_COUNT (0);
int              THE_PIPE[2] = { -1, -1 };

void TornavellCli_Interrupt_Handler (int theSignal)
{
    const int anError = errno;
    int       aNone   = 0;
    THE_SIGNAL.compare_exchange_strong (aNone, theSignal);
    THE_COUNT.fetch_add (1);
    // The watcher does what a handler may not (remove folders, publish the
    // log); a write to a pipe is all a handler may do to wake it.
    const char aByte = 1;
    if (::write (THE_PIPE[1], &aByte, 1) < 0) {
        // Nothing to do: the flag is set.
    }
    errno = anError;
}

//! A write past the size the process may write: it fails with EFBIG, and
//! the export that made it learns why.
void TornavellCli_Interrupt_TooLarge (int)
{
    const int anError = errno;
    internal::Base_TemporaryFolder::NoteFileTooLarge();
    errno = anError;
}

//! The time the run has, after the first signal, to end on its own: a
//! kernel step that never looks at the cancelled progress (the mesher's
//! healing of an edge far off its face runs for minutes) must not hold
//! the user's Ctrl+C.
const int THE_GRACE_MS = 1500;

//! Waits for the second signal, or for the grace after the first to run
//! out: the run asked to stop ends now, whatever its threads are doing,
//! with its temporary folders removed.
void TornavellCli_Interrupt_Watch()
{
    for (;;) {
        if (THE_COUNT.load() >= 1) {
            struct pollfd aPoll;
            aPoll.fd      = THE_PIPE[0];
            aPoll.events  = POLLIN;
            aPoll.revents = 0;
            const int aReady = ::poll (&aPoll, 1, THE_GRACE_MS);
            if (aReady < 0 && errno == EINTR) {
                continue;
            }
            if (aReady == 0) {
                THE_COUNT.fetch_add (1);
            }
        }
        if (THE_COUNT.load() < 2) {
            char          aByte = 0;
            const ssize_t aRead = ::read (THE_PIPE[0], &aByte, 1);
            if (aRead < 0 && errno == EINTR) {
                continue;
            }
            if (aRead <= 0) {
                return;
            }
            continue;
        }
        Base_Logger::PublishFile();
        internal::Base_TemporaryFolder::DiscardAll();
        const char aText[] = "\nInterrupted\n";
        if (TornavellCli_Interrupt::ClaimTelling() && ::write (STDERR_FILENO, aText, sizeof (aText) - 1) < 0) {
            // The status says it too.
        }
        ::_exit (128 + THE_SIGNAL.load());
    }
}

class TornavellCli_Interrupt_Checker : public Base_ProgressStatus::CancellationChecker
{
public:
    bool operator()() const override { return THE_SIGNAL.load (std::memory_order_relaxed) != 0; }
};

} // namespace

void TornavellCli_Interrupt::Install()
{
    static std::once_flag anOnce;
    std::call_once (anOnce, []() {
        if (::pipe2 (THE_PIPE, O_CLOEXEC) != 0) {
            return;
        }
        const auto aCatch = [] (int theSignal, void (*theHandler) (int)) {
            struct sigaction anAction;
            std::memset (&anAction, 0, sizeof (anAction));
            anAction.sa_handler = theHandler;
            anAction.sa_flags   = SA_RESTART;
            sigemptyset (&anAction.sa_mask);
            ::sigaction (theSignal, &anAction, nullptr);
        };
        aCatch (SIGINT, &TornavellCli_Interrupt_Handler);
        aCatch (SIGTERM, &TornavellCli_Interrupt_Handler);
        // A file grown past the size the process may write (ulimit -f) would
        // end it by SIGXFSZ, its folders left, nothing said: caught, the
        // write fails with EFBIG like any other, and the export says so.
        aCatch (SIGXFSZ, &TornavellCli_Interrupt_TooLarge);
        std::thread (&TornavellCli_Interrupt_Watch).detach();
    });
}

bool TornavellCli_Interrupt::ClaimTelling()
{
    static std::atomic<bool> THE_IS_TOLD (false);
    return !THE_IS_TOLD.exchange (true);
}

int TornavellCli_Interrupt::Signal()
{
    return THE_SIGNAL.load();
}

void TornavellCli_Interrupt::Close()
{
    internal::Base_TemporaryFolder::Close();
}

const Base_ProgressStatus::CancellationChecker& TornavellCli_Interrupt::Checker()
{
    static const TornavellCli_Interrupt_Checker aChecker;
    return aChecker;
}

} // namespace velto
