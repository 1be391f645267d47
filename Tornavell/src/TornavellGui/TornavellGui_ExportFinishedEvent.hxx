#ifndef _TornavellGui_ExportFinishedEvent_HeaderFile
#define _TornavellGui_ExportFinishedEvent_HeaderFile

#include <QString>

#include <QEvent>

namespace velto {

//! The outcome of an export task.
class TornavellGui_ExportFinishedEvent : public QEvent
{
public:
    static constexpr QEvent::Type TheType = static_cast<QEvent::Type> (QEvent::User + 2);

    //! theReason: why the export failed, in the user's words; empty when
    //! nothing more is known than that it failed.
    TornavellGui_ExportFinishedEvent (bool theIsSucceeded, const QString& theFilePath, const QString& theReason = QString())
        : QEvent (TheType),
          myIsSucceeded (theIsSucceeded),
          myFilePath (theFilePath),
          myReason (theReason)
    {}

public:
    bool myIsSucceeded;
    QString myFilePath;
    QString myReason;
};

} // namespace velto

#endif
