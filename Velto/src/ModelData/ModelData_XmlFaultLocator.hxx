#ifndef _ModelData_XmlFaultLocator_HeaderFile
#define _ModelData_XmlFaultLocator_HeaderFile

#include <Base_Macro.hxx>

#include <istream>
#include <string>

namespace velto {
namespace internal {

//! Finds where a document the XML parser refused breaks its markup, which
//! the parser does not say: the first tag left without its ">" (a "<" or
//! the end of the data comes first), an attribute value without quotes, an
//! end tag that closes another element than the one open, or one that
//! closes none. One pass over the bytes, keeping only the names of the open
//! elements; run only after the parser failed.
class VELTO_EXPORT ModelData_XmlFaultLocator
{
public:
    //! "line 3, byte 57: ..." with what was found and what was expected
    //! there (bytes counted from 0 at the stream's position); empty when the
    //! markup shows no such fault. The stream is read to the fault.
    static std::string Locate (std::istream& theStream);
};

} // namespace internal
} // namespace velto

#endif
