#ifndef _ParaBase_EntityHelper_HeaderFile
#define _ParaBase_EntityHelper_HeaderFile

#include <ParaBase_Entity.hxx>

namespace velto {
namespace internal {

//! Reference mapping for the node types' CopyFrom.
class VELTO_EXPORT ParaBase_EntityHelper
{
public:
    //! Makes theTarget refer to the clone of the node theSource refers to,
    //! creating and queueing the clone when the node is met for the first
    //! time. A source without a node leaves theTarget as it is.
    static void AddForCloning (const ParaBase_EntityRef& theSource, ParaBase_EntityRef& theTarget,
                               ParaBase_CloneMap& theMap, ParaBase_CloneList& theList);

    //! AddForCloning element by element.
    static void CopyFrom (const ParaBase_EntityRef* theSource, ParaBase_EntityRef* theTarget, size_t theCount,
                          ParaBase_CloneMap& theMap, ParaBase_CloneList& theList);

    //! Sizes theTarget as theSource (new elements empty, surplus released),
    //! then AddForCloning element by element.
    static void CopyFrom (const ParaBase_EntityRefVector& theSource, ParaBase_EntityRefVector& theTarget,
                          ParaBase_CloneMap& theMap, ParaBase_CloneList& theList);

    template <size_t N>
    static void CopyFrom (const std::array<ParaBase_EntityRef, N>& theSource, std::array<ParaBase_EntityRef, N>& theTarget,
                          ParaBase_CloneMap& theMap, ParaBase_CloneList& theList)
    {
        CopyFrom (theSource.data(), theTarget.data(), N, theMap, theList);
    }
};

} // namespace internal
} // namespace velto

#endif
