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
    //! nothing more is known than that it failed. theLosses: what a written
    //! file lost of the model, in the writer's words; empty when nothing.
    TornavellGui_ExportFinishedEvent (bool theIsSucceeded, const QString& theFilePath, const QString& theReason = QString(),
                                      const QString& theLosses = QString())
        : QEvent (TheType),
          myIsSucceeded (theIsSucceeded),
          myFilePath (theFilePath),
          myReason (theReason),
          myLosses (theLosses)
    {}

public:
    bool myIsSucceeded;
    QString myFilePath;
    QString myReason;
    QString myLosses;
};

} // namespace velto

#endif
