#ifndef _ParaTopo_EDGEHelper_HeaderFile
#define _ParaTopo_EDGEHelper_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class EDGE;

//! The check the writer offers on each edge it makes.
class VELTO_EXPORT ParaTopo_EDGEHelper
{
public:
    //! Every edge passes: the writer makes none that could fail.
    static bool Check (const EDGE& theEdge);
};

} // namespace internal
} // namespace velto

#endif
