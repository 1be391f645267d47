#ifndef _ParaSchema_Hooks_HeaderFile
#define _ParaSchema_Hooks_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class ASSEMBLY;
class LOOP;
class ParaBase_EntityVisitor;

//! The visits the field rules of the node types cannot say.
class VELTO_EXPORT ParaSchema_Hooks
{
public:
    //! The instances of an assembly: from "sub_instance" along each
    //! instance's "next_in_part", up to an empty reference, a node that is no
    //! instance, or an instance walked before.
    static void InstanceRing (const ASSEMBLY& theAssembly, ParaBase_EntityVisitor& theVisitor);

    //! The halfedges of a loop: from "halfedge" along each halfedge's
    //! "forward", up to an empty reference, a node that is no halfedge, or a
    //! halfedge walked before.
    static void HalfedgeRing (const LOOP& theLoop, ParaBase_EntityVisitor& theVisitor);
};

} // namespace internal
} // namespace velto

#endif
