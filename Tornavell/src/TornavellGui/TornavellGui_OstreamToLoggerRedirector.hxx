#ifndef _TornavellGui_OstreamToLoggerRedirector_HeaderFile
#define _TornavellGui_OstreamToLoggerRedirector_HeaderFile

#include <Base_Macro.hxx>

#include <QString>
#include <QtGlobal>

#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>

namespace velto {

//! Turns a standard stream into DEBUG lines of the core logger while it
//! lives. A line ends with a single-character write of a newline (endl,
//! put); text written in blocks stays in the buffer, newlines and all,
//! until then. Writers on several threads share the buffer under a lock,
//! and a buffer that grows past 64 KiB without such a newline is logged
//! and emptied.
class VELTO_EXPORT TornavellGui_OstreamToLoggerRedirector : public std::streambuf
{
public:
    static const size_t THE_MAX_LINE = 64 * 1024;

    explicit TornavellGui_OstreamToLoggerRedirector (std::ostream& theStream);
    ~TornavellGui_OstreamToLoggerRedirector() override;

    TornavellGui_OstreamToLoggerRedirector (const TornavellGui_OstreamToLoggerRedirector&)            = delete;
    TornavellGui_OstreamToLoggerRedirector& operator= (const TornavellGui_OstreamToLoggerRedirector&) = delete;

protected:
    int_type        overflow (int_type theChar) override;
    std::streamsize xsputn (const char* theText, std::streamsize theLength) override;

private:
    //! Logs the buffer as one line and empties it; the lock is held.
    void Flush();

private:
    std::ostream&   myStream;
    std::streambuf* myPreviousBuffer;
    std::string     myLine;
    std::mutex      myMutex;
};

//! Qt's message handler of the desktop program: every Qt message becomes
//! DEBUG lines of the core logger, one per line of text, the first with the
//! kind's prefix ("qDebug(): " and so on).
VELTO_EXPORT void QMessageToLoggerRedirector (QtMsgType theType, const QMessageLogContext& theContext,
                                              const QString& theMessage);

} // namespace velto

#endif
