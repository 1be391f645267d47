#ifndef _TornavellGui_ComputeMeshFinishedEvent_HeaderFile
#define _TornavellGui_ComputeMeshFinishedEvent_HeaderFile

#include <QString>

#include <vector>

#include <QEvent>

namespace velto {

//! The outcome of a mesh computation for a new polygonal representation.
class TornavellGui_ComputeMeshFinishedEvent : public QEvent
{
public:
    static constexpr QEvent::Type TheType = static_cast<QEvent::Type> (QEvent::User + 3);

    TornavellGui_ComputeMeshFinishedEvent (const QString& theRepresentationName, const std::vector<QString>& theFailedPartNames, bool theIsMeshProduced, bool theIsOutOfMemory)
        : QEvent (TheType),
          myRepresentationName (theRepresentationName),
          myFailedPartNames (theFailedPartNames),
          myIsMeshProduced (theIsMeshProduced),
          myIsOutOfMemory (theIsOutOfMemory)
    {}

public:
    QString myRepresentationName;
    std::vector<QString> myFailedPartNames;
    bool myIsMeshProduced;
    bool myIsOutOfMemory;
};

} // namespace velto

#endif
