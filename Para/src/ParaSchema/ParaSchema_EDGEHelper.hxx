#ifndef _ParaSchema_EDGEHelper_HeaderFile
#define _ParaSchema_EDGEHelper_HeaderFile

#include <ParaBase_Entity.hxx>

namespace velto {
namespace internal {

class EDGE;

//! The vertices and faces around an XT edge.
class VELTO_EXPORT ParaSchema_EDGEHelper
{
public:
    //! The vertex of the partner of the edge's halfedge; empty when none.
    static ParaBase_EntityRef StartVertex (const EDGE& theEdge);

    //! The vertex of the edge's halfedge; empty when none.
    static ParaBase_EntityRef EndVertex (const EDGE& theEdge);

    //! How many of the start and end vertices are missing (0 to 2).
    static int NumberOfNullVertices (const EDGE& theEdge);

    //! How many of the edge's two halfedges lie in a loop of a face (0 to 2).
    static int NumberOfParentFaces (const EDGE& theEdge);
};

} // namespace internal
} // namespace velto

#endif
