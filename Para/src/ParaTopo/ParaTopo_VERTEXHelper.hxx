#ifndef _ParaTopo_VERTEXHelper_HeaderFile
#define _ParaTopo_VERTEXHelper_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class VERTEX;

//! The check the writer offers on each vertex it makes.
class VELTO_EXPORT ParaTopo_VERTEXHelper
{
public:
    //! Every vertex passes: the writer makes none that could fail.
    static bool Check (const VERTEX& theVertex);
};

} // namespace internal
} // namespace velto

#endif
