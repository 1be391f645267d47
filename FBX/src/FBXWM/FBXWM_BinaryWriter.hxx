#ifndef _FBXWM_BinaryWriter_HeaderFile
#define _FBXWM_BinaryWriter_HeaderFile

#include <FBXBase_Record.hxx>

#include <functional>
#include <ostream>

namespace velto {
namespace internal {

//! Writes records as a binary FBX file: magic and version, node records
//! with 32-bit fields below version 7500 and 64-bit fields from 7500, a null
//! record closing every nested list (and the records that have neither
//! values nor children), and the footer. Arrays of 128 bytes or more are
//! deflated (at zlib's fastest level: a third of the time of the default
//! level for a tenth more bytes), all of them first and in parallel when
//! allowed, so that every end offset is known before the first byte is
//! written.
class VELTO_EXPORT FBXWM_BinaryWriter
{
public:
    FBXWM_BinaryWriter (int theVersion, bool theParallel);

    //! Writes theRoot's children as the file's top-level records. theProgress
    //! is called with the share written (0 to 1); false from it stops the
    //! writing. False when stopped or when the stream fails; throws
    //! FBXBase_Error when a 32-bit file would pass 4 GB.
    bool Write (const FBXBase_Record& theRoot, std::ostream& theStream, const std::function<bool (double)>& theProgress);

private:
    int  myVersion;
    bool myParallel;
};

} // namespace internal
} // namespace velto

#endif
