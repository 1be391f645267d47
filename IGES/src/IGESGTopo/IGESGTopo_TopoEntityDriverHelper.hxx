#ifndef _IGESGTopo_TopoEntityDriverHelper_HeaderFile
#define _IGESGTopo_TopoEntityDriverHelper_HeaderFile

#include <IGESSchema_BaseEntity.hxx>

#include <Base_Binder.hxx>
#include <Base_GeneratorV2.hxx>

#include <Geom_Curve.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! What the drivers share: converting referenced entities through the
//! generator and turning converted results into shapes.
class VELTO_EXPORT IGESGTopo_TopoEntityDriverHelper
{
public:
    //! Converts the entity asking for the given kind of result; the binder
    //! comes back for the drivers that lock it.
    static bool Convert (const IGESSchema_EntityPtr&              theEntity,
                         Base_GeneratorV2&                        theGenerator,
                         int                                      theKind,
                         opencascade::handle<Standard_Transient>& theResult,
                         boost::intrusive_ptr<Base_Binder>&       theBinder,
                         bool                                     theShare);

    //! The same in a given context.
    static bool Convert (const IGESSchema_EntityPtr&              theEntity,
                         Base_GDriverContext&                     theContext,
                         opencascade::handle<Standard_Transient>& theResult,
                         boost::intrusive_ptr<Base_Binder>&       theBinder,
                         bool                                     theShare);

    //! The shape of any converted result: a shape holder's shape, a face on
    //! a surface's natural bounds, an edge over a bounded curve, a wire of a
    //! curve array, a vertex at a point; null for anything else.
    static TopoDS_Shape WrapWithShape (const opencascade::handle<Standard_Transient>& theResult);

    //! An edge over the whole bounded curve, reversed when asked (the curve
    //! is reversed on a copy); null for an unbounded curve.
    static TopoDS_Edge CreateEdge (const opencascade::handle<Geom_Curve>& theCurve, bool theReversed);

    //! Adds a member to a new container while holding the member's lock: the
    //! member is shared with every other user of its entity.
    static bool AddMember (TopoDS_Shape& theContainer, const TopoDS_Shape& theMember, const boost::intrusive_ptr<Base_Binder>& theBinder);
};

} // namespace internal
} // namespace velto

#endif
