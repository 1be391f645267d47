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

    TornavellGui_ExportFinishedEvent (bool theIsSucceeded, const QString& theFilePath)
        : QEvent (TheType),
          myIsSucceeded (theIsSucceeded),
          myFilePath (theFilePath)
    {}

public:
    bool myIsSucceeded;
    QString myFilePath;
};

} // namespace velto

#endif
