#ifndef _Base_StreamProgressStatusHelper_HeaderFile
#define _Base_StreamProgressStatusHelper_HeaderFile

#include <Base_ProgressScope.hxx>

#include <cstddef>
#include <istream>

namespace velto {
namespace internal {

//! Progress of a parser that reads a stream record by record: the stream
//! position is read once every N records and advances a scope over the
//! stream's bytes.
class VELTO_EXPORT Base_StreamProgressStatusHelper
{
public:
    //! theRecordsPerUpdate must not be 0.
    Base_StreamProgressStatusHelper (std::istream& theStream, const Base_ProgressStatus& theStatus,
                                     size_t theRecordsPerUpdate);

    //! After each record. False when an update found the status cancelled.
    bool CheckAndUpdate();

private:
    std::istream&       myStream;
    Base_ProgressStatus myStatus;
    Base_ProgressScope  myScope;
    std::streamoff      myLastPos;
    size_t              myCount;
    std::streamoff      myEnd;
    size_t              myRecordsPerUpdate;
};

} // namespace internal
} // namespace velto

#endif
