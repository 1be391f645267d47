/*
 * Turns an X3D point set into kernel marker groups, one for each distinct colour. Compute asks
 * ComputePointArrays for the points sorted by colour and gives each array its own presentation
 * group; the arrays are rebuilt from the node on every call. The node and its appearance are
 * handed to the base class, and a null node leads to an empty presentation and no picks. Colours
 * come from the node's colour list if it has one, otherwise from the material, otherwise from the
 * drawer.
 */
#include <X3DAIS_PointSet.hxx>

#include <X3DAIS_Helper.hxx>

#include <Graphic3d_AspectMarker3d.hxx>
#include <Graphic3d_Group.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_Presentation.hxx>
#include <SelectMgr_Selection.hxx>

#include <algorithm>
#include <map>

namespace velto {
namespace internal {

namespace {

// Read once during static initialisation, then used for every coordinate.
const double X3DAIS_PS_UnitCoef = X3DAIS_Helper::UnitCoef();

Graphic3d_Vec3 X3DAIS_PS_Position (const ModelData_Point& thePoint)
{
    // The scaling is done in double, and only the scaled value is narrowed to float.
    return Graphic3d_Vec3 (X3DAIS_Helper::ToFloat (thePoint.X() * X3DAIS_PS_UnitCoef),
                           X3DAIS_Helper::ToFloat (thePoint.Y() * X3DAIS_PS_UnitCoef),
                           X3DAIS_Helper::ToFloat (thePoint.Z() * X3DAIS_PS_UnitCoef));
}

//! Red first, then green, blue and alpha.
struct X3DAIS_PS_ColorLess
{
    bool operator() (const ModelData_Color& theLeft, const ModelData_Color& theRight) const
    {
        // The first channel that differs decides: (0.2, 0.9, 0, 1) sorts before (0.3, 0, 0, 1) on
        // red alone. Equal colours give false both ways, so the map treats them as one key.
        for (int i = 0; i < 4; ++i) {
            if (theLeft.Value (i) != theRight.Value (i)) {
                return theLeft.Value (i) < theRight.Value (i);
            }
        }
        return false;
    }
};

} // namespace

IMPLEMENT_STANDARD_RTTIEXT (X3DAIS_PointSet, X3DAIS_Geometry)

X3DAIS_PointSet::X3DAIS_PointSet (const opencascade::handle<X3DRendering_PointSet>& theNode,
                                  const opencascade::handle<X3DShape_Appearance>&  theAppearance)
: X3DAIS_Geometry (theNode, theAppearance)
{
}

opencascade::handle<X3DRendering_PointSet> X3DAIS_PointSet::Node() const
{
    // DownCast gives null for a missing geometry and for one of another type, so callers test the
    // result.
    return opencascade::handle<X3DRendering_PointSet>::DownCast (Geometry());
}

std::vector<X3DAIS_PointSet::PointArray> X3DAIS_PointSet::ComputePointArrays() const
{
    std::vector<PointArray>                          aResult;
    const opencascade::handle<X3DRendering_PointSet> aNode = Node();
    if (aNode.IsNull() || aNode->NumberOfVertices() == 0) {
        return aResult;
    }
    const int aNbPoints = aNode->NumberOfVertices();
    if (aNode->ColorNode().IsNull()) {
        PointArray anArray;
        // A false result leaves HasColor unset, and Compute then draws with the drawer's own
        // marker aspect.
        anArray.HasColor = X3DAIS_Helper::EmissiveColor (
            Appearance().IsNull() ? opencascade::handle<X3DShape_X3DMaterialNode>() : Appearance()->Material(),
            anArray.Color);
        anArray.Points = new Graphic3d_ArrayOfPoints (aNbPoints, Graphic3d_ArrayFlags_None);
        for (int i = 0; i < aNbPoints; ++i) {
            anArray.Points->AddVertex (X3DAIS_PS_Position (aNode->Coordinate (i)));
        }
        aResult.push_back (anArray);
        return aResult;
    }
    // A colour node without colours draws nothing.
    const int aNbColors = aNode->NumberOfColors();
    if (aNbColors == 0) {
        return aResult;
    }
    std::map<ModelData_Color, std::vector<int>, X3DAIS_PS_ColorLess> aByColor;
    // When there are fewer colours than points, the last colour is repeated: 5 points with 3
    // colours take colours 0, 1, 2, 2, 2. The return above for an empty list keeps aNbColors - 1
    // from becoming -1.
    for (int i = 0; i < aNbPoints; ++i) {
        // Keyed by the colour as drawn: NaN would break the map's order.
        const ModelData_Color& aColor = aNode->Color (std::min (i, aNbColors - 1));
        const ModelData_Color  aKey (X3DAIS_Helper::Clamp01 (aColor.R()), X3DAIS_Helper::Clamp01 (aColor.G()),
                                     X3DAIS_Helper::Clamp01 (aColor.B()), X3DAIS_Helper::Clamp01 (aColor.A()));
        // Indices arrive in ascending order, so points of one colour keep their order from the
        // node.
        aByColor[aKey].push_back (i);
    }
    for (const auto& anEntry : aByColor) {
        PointArray anArray;
        anArray.HasColor = true;
        anArray.Color    = anEntry.first;
        anArray.Points   = new Graphic3d_ArrayOfPoints (static_cast<int> (anEntry.second.size()), Graphic3d_ArrayFlags_None);
        for (const int anIndex : anEntry.second) {
            anArray.Points->AddVertex (X3DAIS_PS_Position (aNode->Coordinate (anIndex)));
        }
        aResult.push_back (anArray);
    }
    return aResult;
}

void X3DAIS_PointSet::Compute (const opencascade::handle<PrsMgr_PresentationManager>&,
                               const opencascade::handle<Prs3d_Presentation>& thePrs,
                               const Standard_Integer)
{
    // Cleared before the null test, so that a missing node does not leave the previous drawing in
    // place.
    thePrs->Clear (true);
    if (Node().IsNull()) {
        return;
    }
    const opencascade::handle<Graphic3d_AspectMarker3d>& aMarker = Attributes()->PointAspect()->Aspect();
    // Each colour gets a group and an aspect of its own: one group whose
    // aspect changes between arrays would show every array in the last colour.
    for (const PointArray& anArray : ComputePointArrays()) {
        opencascade::handle<Graphic3d_AspectMarker3d> anAspect = aMarker;
        if (anArray.HasColor) {
            // The drawer's aspect may be shared, so the colour is set on a copy; setting it on
            // aMarker would recolour everything else that uses it.
            anAspect = new Graphic3d_AspectMarker3d (*aMarker);
            Quantity_Color aColor;
            X3DAIS_Helper::Convert (anArray.Color, aColor);
            anAspect->SetColor (aColor);
        }
        const opencascade::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
        aGroup->SetGroupPrimitivesAspect (anAspect);
        aGroup->AddPrimitiveArray (anArray.Points);
    }
}

void X3DAIS_PointSet::ComputeSelection (const opencascade::handle<SelectMgr_Selection>& theSelection,
                                        const Standard_Integer)
{
    // The selection mode is ignored: points are picked the same way in each mode.
    if (!Node().IsNull()) {
        AddVertexPicks (theSelection);
    }
}

} // namespace internal
} // namespace velto
