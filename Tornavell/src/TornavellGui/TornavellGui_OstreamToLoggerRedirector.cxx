/*
 * Takes over a stream's buffer and hands what is written to the core logger, and does the same for
 * Qt's messages. No put area is set, so a single character arrives in overflow and a block in
 * xsputn; both append to myLine under myMutex and call Flush when it is due. The stream must
 * outlive the redirector, whose destructor still writes to it.
 */
#include <TornavellGui_OstreamToLoggerRedirector.hxx>

#include <Base_Logger.hxx>

#include <QStringList>

#include <cstdio>

namespace velto {

TornavellGui_OstreamToLoggerRedirector::TornavellGui_OstreamToLoggerRedirector (std::ostream& theStream)
    : myStream (theStream),
      myPreviousBuffer (theStream.rdbuf())
{
    myStream.rdbuf (this);
}

TornavellGui_OstreamToLoggerRedirector::~TornavellGui_OstreamToLoggerRedirector()
{
    // Redirectors stacked on one stream must go in reverse order of their making, as each puts
    // back the buffer it found.
    myStream.rdbuf (myPreviousBuffer);
}

void TornavellGui_OstreamToLoggerRedirector::Flush()
{
    if (Base_Logger::GlobalInstance().CanAccept (Base_Logger::DEBUG)) {
        VELTO_LOG_DEBUG (myLine);
    }
    // Emptied even when the logger refuses DEBUG, or the buffer would keep growing.
    myLine.clear();
}

TornavellGui_OstreamToLoggerRedirector::int_type TornavellGui_OstreamToLoggerRedirector::overflow (int_type theChar)
{
    if (traits_type::eq_int_type (theChar, traits_type::eof())) {
        // The end-of-file value brings no character to store, and returning it unchanged would
        // report a failure to the stream.
        return traits_type::not_eof (theChar);
    }
    std::lock_guard<std::mutex> aLock (myMutex);
    if (traits_type::to_char_type (theChar) == '\n') {
        Flush();
    } else {
        myLine += traits_type::to_char_type (theChar);
        // 65536 characters still wait; one more logs them all.
        if (myLine.size() > THE_MAX_LINE) {
            Flush();
        }
    }
    return theChar;
}

std::streamsize TornavellGui_OstreamToLoggerRedirector::xsputn (const char* theText, std::streamsize theLength)
{
    if (theLength <= 0) {
        return 0;
    }
    std::lock_guard<std::mutex> aLock (myMutex);
    myLine.append (theText, static_cast<size_t> (theLength));
    if (myLine.size() > THE_MAX_LINE) {
        Flush();
    }
    return theLength;
}

void QMessageToLoggerRedirector (QtMsgType theType, const QMessageLogContext&, const QString& theMessage)
{
    QString aText;
    switch (theType) {
        case QtDebugMsg: aText = QStringLiteral ("qDebug(): %1").arg (theMessage); break;
        case QtWarningMsg: aText = QStringLiteral ("qWarning(): %1").arg (theMessage); break;
        case QtCriticalMsg: aText = QStringLiteral ("qCritical(): %1").arg (theMessage); break;
        case QtFatalMsg: aText = QStringLiteral ("qFatal(): %1").arg (theMessage); break;
        case QtInfoMsg: aText = QStringLiteral ("qInfo(): %1").arg (theMessage); break;
    }
    // Empty parts are kept, so a blank line inside a message stays a blank log line.
    for (const QString& aLine : aText.split (QLatin1Char ('\n'), Qt::KeepEmptyParts)) {
        if (Base_Logger::GlobalInstance().CanAccept (Base_Logger::DEBUG)) {
            VELTO_LOG_DEBUG (aLine.toUtf8().constData());
        }
    }
    if (theType == QtFatalMsg) {
        // The process aborts next, before the log's writer may run: the
        // reason goes straight to the error output too.
        std::fprintf (stderr, "%s\n", aText.toLocal8Bit().constData());
        std::fflush (stderr);
    }
}

} // namespace velto
