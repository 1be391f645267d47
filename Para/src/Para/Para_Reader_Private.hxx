#ifndef _Para_Reader_Private_HeaderFile
#define _Para_Reader_Private_HeaderFile

#include <Base_Macro.hxx>
#include <Base_ProgressStatus.hxx>

#include <istream>
#include <memory>

namespace velto {
namespace internal {

class ParaBase_Model;

//! The private part of the Parasolid reader: for now the stream reading that
//! other libraries (XT data embedded in JT files) use without the public
//! reader.
class VELTO_EXPORT Para_Reader_Private
{
public:
    //! Parses one transmit file from the stream's position into a new model
    //! handed out through theModel (whatever was built, also after a failure;
    //! the model held before is released). With theSkipHeader the stream
    //! stands at the file data; without it, a stream not starting with '*'
    //! is read as header-less. True when the whole file was read.
    static bool ReadFile (std::istream&                    theStream,
                          std::shared_ptr<ParaBase_Model>& theModel,
                          bool                             theSkipHeader,
                          const Base_ProgressStatus&       theProgress);
};

} // namespace internal
} // namespace velto

#endif
