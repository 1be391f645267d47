/*
 * Draws and picks an X3D line set, whose polylines are consecutive runs in one list of
 * coordinates. Each run's length comes from a list of vertex counts, so drawing and selection both
 * walk the counts with a running coordinate index. That walk reads without checks, which is why
 * both first make sure that the counts fit the coordinates. Nothing is kept between calls: the
 * polyline array is built anew from the node whenever it is asked for.
 */
#include <X3DAIS_LineSet.hxx>

#include <Base_Logger.hxx>
#include <X3DAIS_Helper.hxx>

#include <Graphic3d_Group.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_Presentation.hxx>
#include <Select3D_SensitiveCurve.hxx>
#include <Select3D_SensitivePoint.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>
#include <TColgp_HArray1OfPnt.hxx>

#include <algorithm>

namespace velto {
namespace internal {

namespace {

// Shared by drawing and picking through the function below, so both use the same scaled positions.
const double X3DAIS_LS_UnitCoef = X3DAIS_Helper::UnitCoef();

Graphic3d_Vec3 X3DAIS_LS_Position (const ModelData_Point& thePoint)
{
    return Graphic3d_Vec3 (X3DAIS_Helper::ToFloat (thePoint.X() * X3DAIS_LS_UnitCoef),
                           X3DAIS_Helper::ToFloat (thePoint.Y() * X3DAIS_LS_UnitCoef),
                           X3DAIS_Helper::ToFloat (thePoint.Z() * X3DAIS_LS_UnitCoef));
}

} // namespace

IMPLEMENT_STANDARD_RTTIEXT (X3DAIS_LineSet, X3DAIS_Geometry)

X3DAIS_LineSet::X3DAIS_LineSet (const opencascade::handle<X3DRendering_LineSet>&  theNode,
                                const opencascade::handle<X3DShape_Appearance>& theAppearance)
: X3DAIS_Geometry (theNode, theAppearance)
{
}

opencascade::handle<X3DRendering_LineSet> X3DAIS_LineSet::Node() const
{
    return opencascade::handle<X3DRendering_LineSet>::DownCast (Geometry());
}

bool X3DAIS_LineSet::HasUsableColors() const
{
    const opencascade::handle<X3DRendering_LineSet> aNode = Node();
    return !aNode.IsNull() && aNode->NumberOfColors() > 0;
}

// The node is used without a null test, so callers have to check it first.
bool X3DAIS_LineSet::HasValidCounts() const
{
    const opencascade::handle<X3DRendering_LineSet> aNode = Node();
    // Wider than int because the counts come from a file: two counts of 2,000,000,000 sum to
    // 4,000,000,000, which an int cannot hold.
    long long aSum = 0;
    for (int i = 0; i < aNode->NumberOfPolylines(); ++i) {
        const int aCount = aNode->NumberOfVertices (i);
        // Checked one by one, as a negative count could hide an excessive one in the sum: 10 and
        // -5 would pass for 5 points.
        if (aCount < 0) {
            return false;
        }
        aSum += aCount;
    }
    // Fewer is allowed: coordinates after the last polyline are not used.
    return aSum <= aNode->NumberOfVertices();
}

opencascade::handle<Graphic3d_ArrayOfPolylines> X3DAIS_LineSet::ComputePolylines() const
{
    const opencascade::handle<X3DRendering_LineSet> aNode = Node();
    if (aNode.IsNull() || aNode->NumberOfVertices() == 0) {
        return nullptr;
    }
    // Counts come from files: checked once so that the loop reads without checks.
    if (!HasValidCounts()) {
        VELTO_LOG_WARNING ("X3D line set: the vertex counts need more points than the "
                           << aNode->NumberOfVertices() << " coordinates; nothing is drawn");
        return nullptr;
    }
    const bool hasColors = HasUsableColors();
    const int  aNbColors = aNode->NumberOfColors();
    // Sized for all coordinates, an upper bound on the vertices added, since the counts may use
    // fewer.
    opencascade::handle<Graphic3d_ArrayOfPolylines> anArray = new Graphic3d_ArrayOfPolylines (
        aNode->NumberOfVertices(), aNode->NumberOfPolylines(), 0,
        hasColors ? Graphic3d_ArrayFlags_VertexColor : Graphic3d_ArrayFlags_None);
    // Runs on across the polylines and is not reset. Counts of 3 and 2 read coordinates 0 to 2 and
    // then 3 to 4.
    int k = 0;
    for (int i = 0; i < aNode->NumberOfPolylines(); ++i) {
        // Each bound tells the kernel how many of the following vertices belong to one line, so
        // bounds and vertices must be added in the same order.
        anArray->AddBound (aNode->NumberOfVertices (i));
        for (int j = 0; j < aNode->NumberOfVertices (i); ++j, ++k) {
            const int anIndex = anArray->AddVertex (X3DAIS_LS_Position (aNode->Coordinate (k)));
            if (hasColors) {
                // With too few colours the last one is repeated: 2 colours for 4 vertices give 0,
                // 1, 1, 1.
                anArray->SetVertexColor (anIndex, X3DAIS_Helper::ToBytes (aNode->Color (std::min (k, aNbColors - 1))));
            }
        }
    }
    return anArray;
}

void X3DAIS_LineSet::Compute (const opencascade::handle<PrsMgr_PresentationManager>&,
                              const opencascade::handle<Prs3d_Presentation>& thePrs,
                              const Standard_Integer)
{
    thePrs->Clear (true);
    if (Node().IsNull()) {
        return;
    }
    const opencascade::handle<Graphic3d_Group>  aGroup = thePrs->NewGroup();
    opencascade::handle<Graphic3d_AspectLine3d> aLine  = Attributes()->LineAspect()->Aspect();
    X3DAIS_Helper::Convert (Appearance(), HasUsableColors(), aLine, false);
    const opencascade::handle<Graphic3d_ArrayOfPolylines> anArray = ComputePolylines();
    aGroup->SetGroupPrimitivesAspect (aLine);
    // The array can exist and still hold no vertex, namely when the counts are all 0 or there are
    // no polylines.
    if (!anArray.IsNull() && anArray->VertexNumber() > 0) {
        aGroup->AddPrimitiveArray (anArray);
    }
}

void X3DAIS_LineSet::ComputeSelection (const opencascade::handle<SelectMgr_Selection>& theSelection,
                                       const Standard_Integer)
{
    const opencascade::handle<X3DRendering_LineSet> aNode = Node();
    // The null test has to stay in front, because HasValidCounts uses the node directly.
    if (aNode.IsNull() || !HasValidCounts()) {
        return;
    }
    // One owner for the whole set: picking any polyline picks the complete object.
    const opencascade::handle<SelectMgr_EntityOwner> anOwner = new SelectMgr_EntityOwner (this, 0);
    int                                              k       = 0;
    for (int i = 0; i < aNode->NumberOfPolylines(); ++i) {
        const int aCount = aNode->NumberOfVertices (i);
        // Negative counts were ruled out above, so this skips empty polylines. They use no
        // coordinates, and k rightly stays where it is.
        if (aCount < 1) {
            continue;
        }
        opencascade::handle<TColgp_HArray1OfPnt> aPoints = new TColgp_HArray1OfPnt (1, aCount);
        // j counts from 1 for the kernel's array while k follows the node's coordinates from 0.
        for (int j = 1; j <= aCount; ++j, ++k) {
            // Rounded as drawn, so that a pick lands on the visible line.
            const Graphic3d_Vec3 aPosition = X3DAIS_LS_Position (aNode->Coordinate (k));
            aPoints->SetValue (j, gp_Pnt (aPosition.x(), aPosition.y(), aPosition.z()));
        }
        // The kernel's curve raises on a single point: that polyline is a point.
        if (aCount == 1) {
            theSelection->Add (new Select3D_SensitivePoint (anOwner, aPoints->Value (1)));
        } else {
            theSelection->Add (new Select3D_SensitiveCurve (anOwner, aPoints));
        }
    }
}

} // namespace internal
} // namespace velto
