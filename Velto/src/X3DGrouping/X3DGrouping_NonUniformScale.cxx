/*
 * Rewrites a scene graph so that its transforms hold only a rotation, one positive factor and a
 * translation. The walk starts in place; where a transform's map does not fit those fields,
 * Normalize leaves the translation in the node and returns the remaining linear map as a residual.
 * Children under a residual are replaced by copies that pass it on through nested groups until a
 * shape's geometry absorbs it, or until a nested transform combines with it into a similarity and
 * the walk in place resumes. One applier serves a whole scene, and its visited set, two caches and
 * copy counter are shared by both walks.
 */
#include <X3DGrouping_NonUniformScale.hxx>

#include <Base_Logger.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyShapeFactory.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DBase_MFVec3f.hxx>
#include <X3DGeometry3D_Box.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>
#include <X3DGrouping_Group.hxx>
#include <X3DGrouping_Switch.hxx>
#include <X3DGrouping_Transform.hxx>
#include <X3DNavigation_LOD.hxx>
#include <X3DRendering_IndexedLineSet.hxx>
#include <X3DRendering_IndexedTriangleSet.hxx>
#include <X3DRendering_LineSet.hxx>
#include <X3DRendering_Normal.hxx>
#include <X3DRendering_PointSet.hxx>
#include <X3DShape_Shape.hxx>

#include <gp_Ax1.hxx>
#include <gp_GTrsf.hxx>
#include <gp_Mat.hxx>
#include <gp_Quaternion.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace velto {
namespace internal {

namespace {

// Builds a rotation matrix from the axis in the first three values. The angle is a separate
// argument so that one stored axis can give both a rotation and its inverse. When IsRotation
// refuses the values the result is the identity, and gp_Dir, which raises on a zero-length axis,
// is not constructed.
gp_Mat X3DGrouping_NUS_Rotation (const double theRotation[4], double theAngle)
{
    gp_Trsf aRotation;
    if (X3DGrouping_Transform::IsRotation (theRotation)) {
        aRotation.SetRotation (gp_Ax1 (gp::Origin(), gp_Dir (theRotation[0], theRotation[1], theRotation[2])), theAngle);
    }
    return aRotation.VectorialPart();
}

//! The whole map of a transform's fields: T C R SR S -SR -C.
gp_GTrsf X3DGrouping_NUS_Map (const X3DGrouping_Transform& theNode)
{
    const double* c  = theNode.Center();
    const double* t  = theNode.Translation();
    const double* s  = theNode.Scale();
    gp_Mat        aS (s[0], 0., 0., 0., s[1], 0., 0., 0., s[2]);
    const gp_Mat  aR   = X3DGrouping_NUS_Rotation (theNode.Rotation(), theNode.Rotation()[3]);
    const gp_Mat  aSR  = X3DGrouping_NUS_Rotation (theNode.ScaleOrientation(), theNode.ScaleOrientation()[3]);
    const gp_Mat  aSRi = X3DGrouping_NUS_Rotation (theNode.ScaleOrientation(), -theNode.ScaleOrientation()[3]);
    // The rightmost factor acts first: turn into the scale axes, scale along them, turn back, then
    // rotate.
    const gp_Mat  aLinear = aR * aSR * aS * aSRi;
    const gp_XYZ  aCenter (c[0], c[1], c[2]);
    // x -> L (x - c) + c + t
    gp_GTrsf aMap;
    aMap.SetVectorialPart (aLinear);
    // Subtracting L c keeps the centre fixed apart from t. With centre (1, 0, 0), uniform scale 2
    // and no translation the stored part is 1 - 2 = -1 in x, so the point at x = 1 maps to 2 - 1 =
    // 1.
    aMap.SetTranslationPart (aCenter - aLinear * aCenter + gp_XYZ (t[0], t[1], t[2]));
    return aMap;
}

//! The factor when theLinear is a rotation times one positive factor; 0
//! otherwise (a scale that differs by direction, a shear or a mirror).
double X3DGrouping_NUS_Similarity (const gp_Mat& theLinear)
{
    // For a rotation times s this product is s * s on the diagonal and zero elsewhere, so the mean
    // of the diagonal is the squared factor. Scale (2, 2, 2) gives 4, 4, 4 and the answer 2; scale
    // (1, 1, 2) gives 1, 1, 4 with mean 2, which the entries miss by far more than the tolerance,
    // so the answer is 0.
    const gp_Mat aGram   = theLinear.Transposed() * theLinear;
    const double aFactor = (aGram (1, 1) + aGram (2, 2) + aGram (3, 3)) / 3.;
    // Written as a negation so that a NaN factor is refused too. The determinant test is needed
    // because a mirror yields the same product as a rotation.
    if (!(aFactor > 0.) || theLinear.Determinant() <= 0.) {
        return 0.;
    }
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            // The tolerance is relative to the squared factor, so very small and very large scenes
            // are judged alike.
            if (std::abs (aGram (i, j) - (i == j ? aFactor : 0.)) > 1e-9 * aFactor) {
                return 0.;
            }
        }
    }
    return std::sqrt (aFactor);
}

// Tells whether a residual is spent. The tolerance is absolute, and Normalize returns an exact
// identity whenever a transform could hold its whole map.
bool X3DGrouping_NUS_IsIdentity (const gp_Mat& theLinear)
{
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            if (std::abs (theLinear (i, j) - (i == j ? 1. : 0.)) > 1e-12) {
                return false;
            }
        }
    }
    return true;
}

// Cache key from the node's address and the nine matrix entries. Seventeen significant digits tell
// any two different doubles apart, so maps that differ only by rounding get separate copies.
std::string X3DGrouping_NUS_Key (const Standard_Transient* theNode, const gp_Mat& theLinear)
{
    // An entry takes at most 24 characters plus its separator, 225 for nine, which leaves ample
    // space for the pointer.
    char aKey[320];
    std::snprintf (aKey, sizeof (aKey), "%p|%.17g|%.17g|%.17g|%.17g|%.17g|%.17g|%.17g|%.17g|%.17g", static_cast<const void*> (theNode),
                   theLinear (1, 1), theLinear (1, 2), theLinear (1, 3), theLinear (2, 1), theLinear (2, 2), theLinear (2, 3),
                   theLinear (3, 1), theLinear (3, 2), theLinear (3, 3));
    return aKey;
}

// Carries the state of one pass over one scene. Apply handles nodes under no residual and edits
// them; Copy handles nodes under a residual and builds new ones. Each calls the other as residuals
// appear and vanish.
class X3DGrouping_NUS_Applier
{
public:
    explicit X3DGrouping_NUS_Applier (const char* theFormat) : myFormat (theFormat) {}

    //! A subtree under no residual: changed in place, once.
    void Apply (const opencascade::handle<X3DCore_X3DNode>& theNode)
    {
        X3DGrouping_X3DGroupingNode* aGroup = dynamic_cast<X3DGrouping_X3DGroupingNode*> (theNode.get());
        // Null handles and nodes that are not groups end here, since without a residual they need
        // no change. The visited set keeps a shared group from being processed again, and also
        // stops the recursion if a group is reachable from itself.
        if (aGroup == nullptr || !myVisited.insert (aGroup).second) {
            return;
        }
        gp_Mat aResidual;
        aResidual.SetIdentity();
        X3DGrouping_Transform* aTransform = dynamic_cast<X3DGrouping_Transform*> (aGroup);
        // A transform that is already a similarity keeps its fields exactly as read, including its
        // centre and scale orientation; only its children are walked.
        if (aTransform != nullptr && X3DGrouping_NUS_Similarity (X3DGrouping_NUS_Map (*aTransform).VectorialPart()) == 0.) {
            aResidual = Normalize (*aTransform, gp_GTrsf());
        }
        for (X3DGrouping_X3DGroupingNode::ChildType& aChild : aGroup->ChangeChildren()) {
            if (X3DGrouping_NUS_IsIdentity (aResidual)) {
                Apply (aChild);
            } else {
                // The child slot is redirected to the copy, so other parents of the same child
                // still see the original.
                aChild = opencascade::handle<X3DCore_X3DChildNode>::DownCast (Copy (aChild, aResidual));
            }
        }
    }

private:
    //! Sets the transform's fields to the placement of theOuter followed by
    //! its own map when that is a similarity, else to the translation of
    //! that map alone; gives the linear residual its children take.
    static gp_Mat Normalize (X3DGrouping_Transform& theNode, const gp_GTrsf& theOuter)
    {
        gp_GTrsf aMap = X3DGrouping_NUS_Map (theNode);
        // The outer map is applied after the node's own. Under an outer diag(1, 1, 2), a node with
        // translation (0, 0, 3) and scale (2, 2, 1) gets move (0, 0, 6) and linear part diag(2, 2,
        // 2): it becomes a uniform scale of 2 and nothing is left for its children.
        aMap.PreMultiply (theOuter);
        const gp_Mat  aLinear = aMap.VectorialPart();
        const gp_XYZ  aMove   = aMap.TranslationPart();
        const double  aFactor = X3DGrouping_NUS_Similarity (aLinear);
        gp_Mat        aResidual;
        aResidual.SetIdentity();
        // The centre is already folded into aMove and the scale orientation into aLinear, so both
        // must be reset or they would count twice.
        theNode.SetCenter (0., 0., 0.);
        theNode.SetScaleOrientation (0., 0., 1., 0.);
        theNode.SetTranslation (aMove.X(), aMove.Y(), aMove.Z());
        if (aFactor > 0.) {
            // Dividing by the factor leaves a pure rotation, which the quaternion needs in order
            // to give a valid axis and angle.
            gp_Quaternion aQuaternion (aLinear / aFactor);
            gp_Vec        anAxis;
            double        anAngle = 0.;
            aQuaternion.GetVectorAndAngle (anAxis, anAngle);
            theNode.SetRotation (anAxis.X(), anAxis.Y(), anAxis.Z(), anAngle);
            theNode.SetScale (aFactor, aFactor, aFactor);
        } else {
            theNode.SetRotation (0., 0., 1., 0.);
            theNode.SetScale (1., 1., 1.);
            // The residual carries no translation: the node now only moves by aMove, so a child
            // point x mapped to L x first still lands on L x + aMove.
            aResidual = aLinear;
        }
        return aResidual;
    }

    // Counts a copy against the limit and answers whether it may be made. Exactly THE_MAX_COPIES
    // calls succeed; after that each call fails, but the error is logged only once.
    bool HasRoom()
    {
        if (++myCopies > X3DGrouping_NonUniformScale::THE_MAX_COPIES) {
            if (!myIsFull) {
                myIsFull = true;
                VELTO_LOG_ERROR (myFormat << ": scales that differ by direction would copy more than "
                                          << X3DGrouping_NonUniformScale::THE_MAX_COPIES
                                          << " shared nodes; the rest keeps only its placement");
            }
            return false;
        }
        return true;
    }

    //! The node as seen through the linear map theLinear: a copy, made once
    //! per node and map.
    opencascade::handle<X3DCore_X3DNode> Copy (const opencascade::handle<X3DCore_X3DNode>& theNode, const gp_Mat& theLinear)
    {
        if (theNode.IsNull()) {
            return theNode;
        }
        // The lookup comes before HasRoom, so reusing a known copy costs nothing and still works
        // after the limit is reached.
        const std::string aKey   = X3DGrouping_NUS_Key (theNode.get(), theLinear);
        const auto        aKnown = myCopies_.find (aKey);
        if (aKnown != myCopies_.end()) {
            return aKnown->second;
        }
        if (!HasRoom()) {
            // The shared original is returned without being cached, and its subtree does not
            // receive the residual.
            return theNode;
        }
        // A node that is neither a shape nor a group stands for itself, yet is cached and counted
        // like the others.
        opencascade::handle<X3DCore_X3DNode> aCopy = theNode;
        if (const auto aShape = opencascade::handle<X3DShape_Shape>::DownCast (theNode)) {
            const opencascade::handle<X3DShape_Shape> aNew = new X3DShape_Shape();
            aNew->SetDEF (aShape->DEF());
            aNew->SetAppearance (aShape->Appearance());
            // The appearance is shared with the source shape; only the geometry takes the map.
            aNew->SetGeometry (Geometry (aShape->Geometry(), theLinear));
            aCopy = aNew;
        } else if (const auto aGroup = opencascade::handle<X3DGrouping_X3DGroupingNode>::DownCast (theNode)) {
            aCopy = CopyGroup (aGroup, theLinear);
        }
        myCopies_.emplace (aKey, aCopy);
        return aCopy;
    }

    // Builds a new group of the matching kind and hands the residual on to its children. Only a
    // transform can change the residual; other groups pass on theLinear as it came.
    opencascade::handle<X3DCore_X3DNode> CopyGroup (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theGroup,
                                                    const gp_Mat&                                           theLinear)
    {
        opencascade::handle<X3DGrouping_X3DGroupingNode> aNew;
        gp_Mat                                           aResidual = theLinear;
        if (const auto aTransform = opencascade::handle<X3DGrouping_Transform>::DownCast (theGroup)) {
            // Normalize overwrites the fields it is given, so it works on a duplicate; the source
            // transform may be reached by another path with a different residual.
            const opencascade::handle<X3DGrouping_Transform> aCopy = new X3DGrouping_Transform();
            const double *c = aTransform->Center(), *r = aTransform->Rotation(), *sc = aTransform->Scale(),
                         *so = aTransform->ScaleOrientation(), *t = aTransform->Translation();
            aCopy->SetCenter (c[0], c[1], c[2]);
            aCopy->SetRotation (r[0], r[1], r[2], r[3]);
            aCopy->SetScale (sc[0], sc[1], sc[2]);
            aCopy->SetScaleOrientation (so[0], so[1], so[2], so[3]);
            aCopy->SetTranslation (t[0], t[1], t[2]);
            gp_GTrsf anOuter;
            // The outer map is purely linear, because the translation was already left in the
            // transform that produced the residual.
            anOuter.SetVectorialPart (theLinear);
            aResidual = Normalize (*aCopy, anOuter);
            aNew      = aCopy;
        } else if (const auto aSwitch = opencascade::handle<X3DGrouping_Switch>::DownCast (theGroup)) {
            const opencascade::handle<X3DGrouping_Switch> aCopy = new X3DGrouping_Switch();
            aCopy->SetWhichChoice (aSwitch->WhichChoice());
            aNew = aCopy;
        } else if (opencascade::handle<X3DNavigation_LOD>::DownCast (theGroup)) {
            aNew = new X3DNavigation_LOD(); // read for its first child only
        } else {
            // Other kinds of group become a plain group that carries the name and the children.
            aNew = new X3DGrouping_Group();
        }
        aNew->SetDEF (theGroup->DEF());
        // The original children are added first and then replaced slot by slot, which leaves the
        // source group's own list alone.
        for (const X3DGrouping_X3DGroupingNode::ChildType& aChild : theGroup->Children()) {
            aNew->AddChildren (aChild);
        }
        for (X3DGrouping_X3DGroupingNode::ChildType& aChild : aNew->ChangeChildren()) {
            if (X3DGrouping_NUS_IsIdentity (aResidual)) {
                // The nested transform took up the whole residual, so its children need no copies
                // and are edited in place, once for all their parents.
                Apply (aChild);
            } else {
                aChild = opencascade::handle<X3DCore_X3DChildNode>::DownCast (Copy (aChild, aResidual));
            }
        }
        return aNew;
    }

    //! A copy of the geometry with its points mapped (and its normals by the
    //! inverse transpose); primitives whose shape changes become meshes.
    opencascade::handle<X3DRendering_X3DGeometryNode> Geometry (const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry,
                                                                const gp_Mat&                                            theLinear)
    {
        if (theGeometry.IsNull()) {
            return theGeometry;
        }
        // Geometry has its own cache because several shapes may share one geometry node; equal
        // maps then give them one common result. These copies do not count against the limit.
        const std::string aKey   = X3DGrouping_NUS_Key (theGeometry.get(), theLinear);
        const auto        aKnown = myGeometries.find (aKey);
        if (aKnown != myGeometries.end()) {
            return aKnown->second;
        }
        opencascade::handle<X3DRendering_X3DGeometryNode> aCopy;
        // Off-diagonal entries must vanish for a box to stay aligned with its axes; otherwise it
        // falls through to Mesh below.
        bool isDiagonal = true;
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 3; ++j) {
                isDiagonal = isDiagonal && (i == j || std::abs (theLinear (i, j)) <= 1e-12);
            }
        }
        const auto aBox = opencascade::handle<X3DGeometry3D_Box>::DownCast (theGeometry);
        if (!aBox.IsNull() && isDiagonal) {
            const opencascade::handle<X3DGeometry3D_Box> aNew = new X3DGeometry3D_Box();
            const float* aSize = aBox->Size();
            // A size has no sign and a box is symmetric about its centre, so a mirror only needs
            // the absolute value: size (2, 2, 2) under diag(1, 1, -3) becomes (2, 2, 6).
            aNew->SetSize (aSize[0] * static_cast<float> (std::abs (theLinear (1, 1))),
                           aSize[1] * static_cast<float> (std::abs (theLinear (2, 2))),
                           aSize[2] * static_cast<float> (std::abs (theLinear (3, 3))));
            aCopy = aNew;
        } else if (const auto aFaces = opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (theGeometry)) {
            const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aNew = new X3DGeometry3D_IndexedFaceSet();
            // Mapping moves points but neither adds nor reorders them, so the index lists stay
            // valid.
            aNew->SetCoordIndex (aFaces->CoordIndex());
            aNew->SetNormalIndex (aFaces->NormalIndex());
            aNew->SetColorIndex (aFaces->ColorIndex());
            aNew->SetTexCoordIndex (aFaces->TexCoordIndex());
            aNew->SetAttributes (aFaces->Attributes());
            aCopy = aNew;
        } else if (const auto aTriangles = opencascade::handle<X3DRendering_IndexedTriangleSet>::DownCast (theGeometry)) {
            const opencascade::handle<X3DRendering_IndexedTriangleSet> aNew = new X3DRendering_IndexedTriangleSet();
            aNew->SetIndex (aTriangles->Index());
            aCopy = aNew;
        } else if (const auto aLines = opencascade::handle<X3DRendering_LineSet>::DownCast (theGeometry)) {
            const opencascade::handle<X3DRendering_LineSet> aNew = new X3DRendering_LineSet();
            aNew->SetVertexCount (aLines->VertexCount());
            aCopy = aNew;
        } else if (const auto anIndexedLines = opencascade::handle<X3DRendering_IndexedLineSet>::DownCast (theGeometry)) {
            const opencascade::handle<X3DRendering_IndexedLineSet> aNew = new X3DRendering_IndexedLineSet();
            aNew->SetCoordIndex (anIndexedLines->CoordIndex());
            aNew->SetColorIndex (anIndexedLines->ColorIndex());
            aCopy = aNew;
        } else if (opencascade::handle<X3DRendering_PointSet>::DownCast (theGeometry)) {
            aCopy = new X3DRendering_PointSet();
        } else {
            aCopy = Mesh (theGeometry);
        }
        // A set created above has no points yet and takes the shared fields here. A face set from
        // Mesh already has points and a name, and must not have them replaced by the primitive's
        // fields.
        if (!aCopy.IsNull() && aCopy != theGeometry && aCopy->Coord().IsNull()) {
            // The fields the sets share: points (mapped below), colours.
            aCopy->SetDEF (theGeometry->DEF());
            aCopy->SetCoord (theGeometry->Coord());
            aCopy->SetColorNode (theGeometry->ColorNode());
            const auto aFrom = opencascade::handle<X3DRendering_X3DComposedGeometryNode>::DownCast (theGeometry);
            const auto aTo   = opencascade::handle<X3DRendering_X3DComposedGeometryNode>::DownCast (aCopy);
            if (!aFrom.IsNull() && !aTo.IsNull()) {
                aTo->SetNormalNode (aFrom->NormalNode());
                aTo->SetTexCoordNode (aFrom->TexCoordNode());
                aTo->SetCcw (aFrom->Ccw());
                aTo->SetColorPerVertex (aFrom->ColorPerVertex());
                aTo->SetNormalPerVertex (aFrom->NormalPerVertex());
                aTo->SetSolid (aFrom->Solid());
            }
        }
        if (!aCopy.IsNull() && !aCopy->Coord().IsNull()) {
            // The points are moved in a duplicate that then replaces the shared field, since the
            // source geometry may also be drawn elsewhere with another map.
            const opencascade::handle<X3DBase_MFVec3d> aMoved = new X3DBase_MFVec3d (*aCopy->Coord());
            for (ModelData_Point& aPoint : aMoved->Array()) {
                gp_XYZ aXYZ (aPoint.X(), aPoint.Y(), aPoint.Z());
                aXYZ = theLinear * aXYZ;
                aPoint.SetCoord (aXYZ.X(), aXYZ.Y(), aXYZ.Z());
            }
            aCopy->SetCoord (aMoved);
        }
        if (const auto aComposed = opencascade::handle<X3DRendering_X3DComposedGeometryNode>::DownCast (aCopy)) {
            if (theLinear.Determinant() < 0.) {
                aComposed->SetCcw (!aComposed->Ccw()); // a mirror turns the faces over
            }
            // A map that flattens space has no inverse, so the normals are then kept as they are.
            if (aComposed->HasNormals() && std::abs (theLinear.Determinant()) > 0.) {
                // Normals must stay perpendicular to the stretched surface, which the plain map
                // would not ensure. Under diag(1, 1, 2) the normal (0, 0.707, 0.707) becomes (0,
                // 0.707, 0.354), and (0, 0.894, 0.447) once rescaled to unit length.
                const gp_Mat aNormalMap = theLinear.Inverted().Transposed();
                const opencascade::handle<X3DBase_MFVec3f> aNormals = new X3DBase_MFVec3f (*aComposed->NormalNode()->Field());
                for (ModelData_BaseVector<float>& aNormal : aNormals->Array()) {
                    gp_XYZ       aXYZ = aNormalMap * gp_XYZ (aNormal.X(), aNormal.Y(), aNormal.Z());
                    const double aLength = aXYZ.Modulus();
                    // A zero normal stays zero instead of being divided by its length.
                    aXYZ                 = aLength > 0. ? aXYZ / aLength : aXYZ;
                    aNormal.SetCoord (static_cast<float> (aXYZ.X()), static_cast<float> (aXYZ.Y()), static_cast<float> (aXYZ.Z()));
                }
                aComposed->SetNormalNode (new X3DRendering_Normal (aNormals));
            }
        }
        // Geometry that Mesh could not turn into triangles is kept unmapped, and cached so that
        // meshing is not tried again for the same map.
        if (aCopy.IsNull()) {
            aCopy = theGeometry;
        }
        myGeometries.emplace (aKey, aCopy);
        return aCopy;
    }

    //! A primitive as a face set of its mesh; null when it gives none.
    static opencascade::handle<X3DRendering_X3DGeometryNode> Mesh (const opencascade::handle<X3DRendering_X3DGeometryNode>& theGeometry)
    {
        const ModelData_PolyVertexSet aSet = ModelData_PolyShapeFactory::Create (theGeometry);
        // The static_cast below relies on this exact type check.
        if (aSet.IsNull() || aSet.TypeId() != ModelData_IndexedTriangleSet::GetTypeId()) {
            return opencascade::handle<X3DRendering_X3DGeometryNode>();
        }
        const ModelData_IndexedTriangleSet& aTriangles = static_cast<const ModelData_IndexedTriangleSet&> (aSet);
        std::vector<ModelData_Point>        aPoints;
        // Triangles are unfolded, with three points per face and no sharing between neighbours: 12
        // triangles give 36 points.
        aPoints.reserve (3 * static_cast<size_t> (aTriangles.NumberOfFaces()));
        for (int f = 0; f < aTriangles.NumberOfFaces(); ++f) {
            for (int k = 0; k < 3; ++k) {
                aPoints.push_back (aTriangles.Coordinate (f, k));
            }
        }
        const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaces = new X3DGeometry3D_IndexedFaceSet();
        aFaces->AddCoordinates (aPoints.data(), aPoints.size(), true);
        aFaces->SetDEF (theGeometry->DEF());
        // A second handle from the raw pointer is sound here because the reference count lives in
        // the object itself.
        return opencascade::handle<X3DRendering_X3DGeometryNode> (aFaces.get());
    }

    // Not owned; used only for the log message, so the text must outlive the applier.
    const char*                                                     myFormat;
    // Groups already handled by Apply; groups made by CopyGroup are not entered.
    std::unordered_set<const X3DGrouping_X3DGroupingNode*>          myVisited;
    // Results of Copy by node and map. The similarly named myCopies is the counter that HasRoom
    // checks.
    std::unordered_map<std::string, opencascade::handle<X3DCore_X3DNode>>                  myCopies_;
    std::unordered_map<std::string, opencascade::handle<X3DRendering_X3DGeometryNode>>     myGeometries;
    size_t                                                          myCopies = 0;
    bool                                                            myIsFull = false;
};

} // namespace

// Runs one pass with a fresh applier, so caches and the copy limit start anew for each call. A
// null root is ignored.
void X3DGrouping_NonUniformScale::Apply (const opencascade::handle<X3DGrouping_X3DGroupingNode>& theRoot, const char* theFormat)
{
    if (!theRoot.IsNull()) {
        X3DGrouping_NUS_Applier (theFormat).Apply (theRoot);
    }
}

} // namespace internal
} // namespace velto
