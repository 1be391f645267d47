/*
 * Converts referenced entities through the generator and turns the results into shapes a driver
 * can put in a container. Both forms of Convert end in the generator's Paste, and WrapWithShape
 * then picks a shape by the dynamic type of the result, calling itself for array members that are
 * not plain curves. Two edge builders serve it: CreateEdge gives an edge its own vertices, while
 * the joined variant reuses vertices handed over from neighbouring edges, so that a wire is
 * connected through shared vertices. Failure is reported by a null shape or false. No state is
 * kept between calls; the binder from Convert is what AddMember later locks.
 */
#include <IGESGTopo_TopoEntityDriverHelper.hxx>

#include <IGESG_DriverContext.hxx>

#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Precision.hxx>
#include <TColStd_HArray1OfTransient.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_HShape.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <cmath>

namespace velto {
namespace internal {

// Builds a context of the requested kind on the stack for this one conversion and leaves the rest
// to the overload that takes a context.
bool IGESGTopo_TopoEntityDriverHelper::Convert (const IGESSchema_EntityPtr&              theEntity,
                                                Base_GeneratorV2&                        theGenerator,
                                                int                                      theKind,
                                                opencascade::handle<Standard_Transient>& theResult,
                                                boost::intrusive_ptr<Base_Binder>&       theBinder,
                                                bool                                     theShare)
{
    IGESG_DriverContext aContext (&theGenerator, theKind);
    return Convert (theEntity, aContext, theResult, theBinder, theShare);
}

// The generator comes from the context, so the context must have one. With a null entity the
// result is false and theBinder keeps whatever it held before the call.
bool IGESGTopo_TopoEntityDriverHelper::Convert (const IGESSchema_EntityPtr&              theEntity,
                                                Base_GDriverContext&                     theContext,
                                                opencascade::handle<Standard_Transient>& theResult,
                                                boost::intrusive_ptr<Base_Binder>&       theBinder,
                                                bool                                     theShare)
{
    // Cleared before the early return, so that a caller reusing one handle for several entities
    // does not take the previous entity's result for this one.
    theResult.Nullify();
    if (!theEntity) {
        return false;
    }
    return theContext.Generator()->Impl().Paste (Base_GeneratorSource::Of (theEntity), theResult, theBinder, theContext, theShare);
}

TopoDS_Edge IGESGTopo_TopoEntityDriverHelper::CreateEdge (const opencascade::handle<Geom_Curve>& theCurve, bool theReversed)
{
    if (theCurve.IsNull()) {
        return TopoDS_Edge();
    }
    opencascade::handle<Geom_Curve> aCurve = theCurve;
    if (theReversed) {
        aCurve = theCurve->Reversed();
    }
    // The range is read after the reversal, because reversing can change it: a line trimmed to [2,
    // 5] runs over [-5, -2] once reversed.
    const double aFirst = aCurve->FirstParameter();
    const double aLast = aCurve->LastParameter();
    // Written as a negated comparison so that a NaN bound is refused as well as an empty or
    // backward range.
    if (Precision::IsInfinite (aFirst) || Precision::IsInfinite (aLast) || !(aLast > aFirst)) {
        return TopoDS_Edge();
    }
    BRepBuilderAPI_MakeEdge aMaker (aCurve, aFirst, aLast);
    return aMaker.IsDone() ? aMaker.Edge() : TopoDS_Edge();
}

namespace {

//! An edge on the whole of theCurve that starts at theStart when that
//! vertex lies on the curve's start, and ends at theEnd when it lies on
//! the curve's end (either may be null); null when no edge can be made.
TopoDS_Edge IGESGTopo_TopoEntityDriverHelper_JoinedEdge (const opencascade::handle<Geom_Curve>& theCurve,
                                                         const TopoDS_Vertex&                   theStart,
                                                         const TopoDS_Vertex&                   theEnd)
{
    if (theCurve.IsNull()) {
        return TopoDS_Edge();
    }
    const double aFirst = theCurve->FirstParameter();
    const double aLast = theCurve->LastParameter();
    if (Precision::IsInfinite (aFirst) || Precision::IsInfinite (aLast) || !(aLast > aFirst)) {
        return TopoDS_Edge();
    }
    const gp_Pnt aStart = theCurve->Value (aFirst);
    const gp_Pnt anEnd = theCurve->Value (aLast);
    // Reusing the vertex itself, not a new one at the same point, is what makes two edges
    // topologically connected. A candidate farther than Precision::Confusion() (1e-7) from the
    // curve's end is ignored, and a new vertex is made on the curve.
    auto aVertexAt = [] (const TopoDS_Vertex& theVertex, const gp_Pnt& thePoint) {
        if (!theVertex.IsNull() && BRep_Tool::Pnt (theVertex).Distance (thePoint) <= Precision::Confusion()) {
            return theVertex;
        }
        TopoDS_Vertex aVertex;
        BRep_Builder().MakeVertex (aVertex, thePoint, Precision::Confusion());
        return aVertex;
    };
    const TopoDS_Vertex aFirstVertex = aVertexAt (theStart, aStart);
    TopoDS_Vertex       aLastVertex = aFirstVertex; // a closed curve has one vertex
    if (aStart.Distance (anEnd) > Precision::Confusion()) {
        aLastVertex = aVertexAt (theEnd, anEnd);
        // An open curve must not get one vertex for both ends. This can happen on a very short
        // curve: with its ends 1.5e-7 apart and a candidate vertex midway, both distances are
        // 0.75e-7 and both ends accept it. Passing a null vertex forces a new one at the end
        // point.
        if (aLastVertex.IsSame (aFirstVertex)) {
            aLastVertex = aVertexAt (TopoDS_Vertex(), anEnd);
        }
    }
    BRepBuilderAPI_MakeEdge aMaker (theCurve, aFirstVertex, aLastVertex, aFirst, aLast);
    return aMaker.IsDone() ? aMaker.Edge() : TopoDS_Edge();
}

//! A face on the surface's own bounds; null where a bound is infinite (no
//! face can be built over an unbounded surface).
TopoDS_Shape IGESGTopo_FaceOnBounds (const opencascade::handle<Geom_Surface>& theSurface)
{
    double u1, u2, v1, v2;
    theSurface->Bounds (u1, u2, v1, v2);
    if (Precision::IsInfinite (u1) || Precision::IsInfinite (u2) || Precision::IsInfinite (v1) || Precision::IsInfinite (v2)) {
        return TopoDS_Shape();
    }
    // A trimmed surface gives a face on its basis limited to the trim, so
    // that the face keeps the basis' own (often analytic) surface.
    const opencascade::handle<Geom_RectangularTrimmedSurface> aTrimmed =
        opencascade::handle<Geom_RectangularTrimmedSurface>::DownCast (theSurface);
    BRepBuilderAPI_MakeFace aMaker = aTrimmed.IsNull() ? BRepBuilderAPI_MakeFace (theSurface, 1e-7)
                                                       : BRepBuilderAPI_MakeFace (aTrimmed->BasisSurface(), u1, u2, v1, v2, 1e-7);
    return aMaker.IsDone() ? TopoDS_Shape (aMaker.Face()) : TopoDS_Shape();
}

} // namespace

TopoDS_Shape IGESGTopo_TopoEntityDriverHelper::WrapWithShape (const opencascade::handle<Standard_Transient>& theResult)
{
    // A null result fails this cast and the ones below, so it falls through to the null shape at
    // the end.
    if (const TopoDS_HShape* aHolder = dynamic_cast<const TopoDS_HShape*> (theResult.get())) {
        return aHolder->Shape();
    }
    if (const BaseGGeom_Curve* aCurve = dynamic_cast<const BaseGGeom_Curve*> (theResult.get())) {
        return CreateEdge (aCurve->Curve(), false);
    }
    if (const BaseGGeom_Surface* aSurface = dynamic_cast<const BaseGGeom_Surface*> (theResult.get())) {
        if (aSurface->Surface().IsNull()) {
            return TopoDS_Shape();
        }
        TopoDS_Shape aFace = IGESGTopo_FaceOnBounds (aSurface->Surface());
        // The reversed normal is carried by the face's orientation; the surface itself, which
        // others may share, is not changed.
        if (!aFace.IsNull() && aSurface->IsNormalReversed()) {
            aFace.Reverse();
        }
        return aFace;
    }
    if (const opencascade::handle<Geom_Surface> aSurface = opencascade::handle<Geom_Surface>::DownCast (theResult)) {
        return IGESGTopo_FaceOnBounds (aSurface);
    }
    if (const TColStd_HArray1OfTransient* aMembers = dynamic_cast<const TColStd_HArray1OfTransient*> (theResult.get())) {
        // The members in array order; what is not an edge is left out. A
        // curve whose start lies on the previous edge's end starts at that
        // vertex (and the last one ends at the first vertex when they
        // meet): the wire comes out connected where the file's curves
        // meet, and healing has no junction to mend one by one (thousands
        // of lines took minutes).
        TopoDS_Wire  aWire;
        BRep_Builder aBuilder;
        // The wire exists from here on, so an empty array, or one without a usable member, returns
        // a wire with no edges and not a null shape. Callers can't detect that case with IsNull().
        aBuilder.MakeWire (aWire);
        TopoDS_Vertex aWireStart, aPreviousEnd;
        for (int i = aMembers->Lower(); i <= aMembers->Upper(); ++i) {
            if (aMembers->Value (i).IsNull()) {
                continue;
            }
            TopoDS_Shape aMember;
            if (const BaseGGeom_Curve* aCurve = dynamic_cast<const BaseGGeom_Curve*> (aMembers->Value (i).get())) {
                // Only the member at the upper index is offered the wire's first vertex. Four
                // lines forming a square thus give four vertices: the first line makes two, the
                // second and third add one each, and the fourth starts at the third's end and
                // closes on the first's start. An earlier curve that touches the start point still
                // gets a vertex of its own there.
                aMember = IGESGTopo_TopoEntityDriverHelper_JoinedEdge (aCurve->Curve(), aPreviousEnd,
                                                                       i == aMembers->Upper() ? aWireStart : TopoDS_Vertex());
            } else {
                // Other members keep the vertices they come with and are not joined to the
                // previous edge. A nested array becomes a wire here and is dropped by the edge
                // test below.
                aMember = WrapWithShape (aMembers->Value (i));
            }
            if (aMember.IsNull() || aMember.ShapeType() != TopAbs_EDGE) {
                continue;
            }
            aBuilder.Add (aWire, aMember);
            TopoDS_Vertex aStart, anEnd;
            // The last argument takes the edge's orientation into account: for a reversed edge the
            // vertices come swapped, so anEnd is where the wire leaves the edge and the next curve
            // can join there.
            TopExp::Vertices (TopoDS::Edge (aMember), aStart, anEnd, Standard_True);
            if (aWireStart.IsNull()) {
                aWireStart = aStart;
            }
            // Skipped members do not reach this line, so the next curve is still compared with the
            // end of the last edge actually added.
            aPreviousEnd = anEnd;
        }
        return aWire;
    }
    if (const Geom_CartesianPoint* aPoint = dynamic_cast<const Geom_CartesianPoint*> (theResult.get())) {
        TopoDS_Vertex aVertex;
        BRep_Builder().MakeVertex (aVertex, aPoint->Pnt(), 1e-7);
        return aVertex;
    }
    return TopoDS_Shape();
}

// Returns false only for a null member, leaving the container as it was. The container itself is
// not locked here, so it must still belong to the calling thread alone.
bool IGESGTopo_TopoEntityDriverHelper::AddMember (TopoDS_Shape& theContainer, const TopoDS_Shape& theMember,
                                                  const boost::intrusive_ptr<Base_Binder>& theBinder)
{
    if (theMember.IsNull()) {
        return false;
    }
    BRep_Builder aBuilder;
    if (theBinder) {
        // Adding also writes to the member: the builder clears the free flag on its shared TShape,
        // which is why the lock is the member's. The scoped lock is released even if the builder
        // throws because the container can't hold this type of shape.
        Base_Binder::Mutex::scoped_lock aLock (theBinder->GetMutex());
        aBuilder.Add (theContainer, theMember);
    } else {
        aBuilder.Add (theContainer, theMember);
    }
    return true;
}

} // namespace internal
} // namespace velto
