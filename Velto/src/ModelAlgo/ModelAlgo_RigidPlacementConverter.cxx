/*
 * Rebuilds a scene graph so that scale and mirror factors move out of instance placements and into
 * the geometry. A first pass, NeedsChange, finds the elements with a non-rigid placement at or
 * below them; if there are none, the source model itself is the result. Otherwise Convert walks
 * down from the roots with an accumulated factor, each instance keeps its rigid motion, and parts
 * receive the factor in copied bodies or meshes. Copies also join the source's layers, and the
 * destructor takes them out again, so the result has to be written while the converter is alive.
 */
#include <ModelAlgo_RigidPlacementConverter.hxx>

#include <Algo_Transform.hxx>
#include <Base_Logger.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Transformation.hxx>

#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace {

//! The factor tolerance of a rigid motion (that of Algo_Transform::IsSimple).
const double THE_ModelAlgo_RPC_ScaleTolerance = 1e-7;

// The origin is the fixed point, so the result has no translation and can be multiplied in front
// of a placement as a pure factor.
gp_Trsf ModelAlgo_RPC_Scaling (double theScale)
{
    gp_Trsf aTrsf;
    aTrsf.SetScale (gp_Pnt (0., 0., 0.), theScale);
    return aTrsf;
}

//! theValue (face, corner) for every corner of every face, the corners of
//! each face in theOrder.
template <typename T, typename F>
std::vector<T> ModelAlgo_RPC_PerCorner (int theNbFaces, const int* theOrder, const F& theValue)
{
    // Values come out face by face, so corner k of face f is at 3 * f + k. With the order {0, 2,
    // 1}, face 1 fills places 3, 4 and 5 from its source corners 0, 2 and 1.
    std::vector<T> aValues;
    aValues.reserve (3 * static_cast<size_t> (theNbFaces));
    for (int f = 0; f < theNbFaces; ++f) {
        for (int k = 0; k < 3; ++k) {
            aValues.push_back (theValue (f, theOrder[k]));
        }
    }
    return aValues;
}

//! The triangles scaled by theScale about the origin; under a mirror (a
//! negative factor) each triangle's corners run the other way and the
//! normals turn, so that the outside stays outside. Normals, colours and
//! texture coordinates go one per corner.
ModelData_IndexedTriangleSet ModelAlgo_RPC_ScaledTriangles (const ModelData_IndexedTriangleSet& theSet, double theScale)
{
    const int                    aNbFaces = theSet.NumberOfFaces();
    // The second row swaps the last two corners, which reverses the winding. A face on vertices 4,
    // 7, 9 becomes 4, 9, 7 under a factor of -1.
    const int                    aCorners[2][3] = {{0, 1, 2}, {0, 2, 1}};
    const int*                   anOrder  = aCorners[theScale < 0. ? 1 : 0];
    std::vector<ModelData_Point> aPoints (static_cast<size_t> (theSet.NumberOfVertices()));
    // Vertices keep their positions in the array, so the source's coordinate indices stay valid
    // for the copy.
    for (size_t i = 0; i < aPoints.size(); ++i) {
        const ModelData_Point& p = theSet.Coordinate (static_cast<int> (i));
        aPoints[i]               = ModelData_Point (p.X() * theScale, p.Y() * theScale, p.Z() * theScale);
    }
    std::vector<int> aCoordIndices, aCornerIndices;
    aCoordIndices.reserve (3 * static_cast<size_t> (aNbFaces));
    aCornerIndices.reserve (aCoordIndices.capacity());
    for (int f = 0; f < aNbFaces; ++f) {
        for (int k = 0; k < 3; ++k) {
            aCoordIndices.push_back (theSet.CoordinateIndex (f, anOrder[k]));
            // The size before the push is the next running number, so two faces give 0 to 5. This
            // matches the layout of ModelAlgo_RPC_PerCorner, and normals, colours and texture
            // coordinates can all use the same index array.
            aCornerIndices.push_back (static_cast<int> (aCornerIndices.size()));
        }
    }
    ModelData_IndexedTriangleSet aResult (ModelData_BaseObject::initialized{});
    aResult.AddCoordinates (aPoints.data(), aPoints.size(), aCoordIndices.data(), aCoordIndices.size());
    // A uniform factor leaves the direction of a normal alone apart from its sign, so only the
    // sign is applied and the length is kept.
    const float aSign = theScale < 0. ? -1.f : 1.f;
    if (theSet.HasNormals()) {
        // The corner handed to the lambda is already the reordered source corner, so each normal
        // stays with its vertex after the winding is reversed.
        const auto aNormals = ModelAlgo_RPC_PerCorner<internal::ModelData_BaseVector<float>> (aNbFaces, anOrder, [&] (int f, int c) {
            const internal::ModelData_BaseVector<float>& n = theSet.VertexNormal (f, c);
            return internal::ModelData_BaseVector<float> (aSign * n.X(), aSign * n.Y(), aSign * n.Z());
        });
        aResult.AddNormals (aNormals.data(), aNormals.size(), aCornerIndices.data(), aCornerIndices.size());
    }
    if (theSet.HasColors()) {
        const auto aColors =
            ModelAlgo_RPC_PerCorner<ModelData_Color> (aNbFaces, anOrder, [&] (int f, int c) { return theSet.VertexColor (f, c); });
        aResult.AddColors (aColors.data(), aColors.size(), aCornerIndices.data(), aCornerIndices.size());
    }
    if (theSet.HasUVCoordinates()) {
        const auto anUVs =
            ModelAlgo_RPC_PerCorner<ModelData_Point2d> (aNbFaces, anOrder, [&] (int f, int c) { return theSet.UVCoordinate (f, c); });
        aResult.AddUVCoordinates (anUVs.data(), anUVs.size(), aCornerIndices.data(), aCornerIndices.size());
    }
    return aResult;
}

//! The points of a vertex set scaled by theScale.
std::vector<ModelData_Point> ModelAlgo_RPC_ScaledPoints (const ModelData_PolyVertexSet& theSet, int theFirst, int theCount, double theScale)
{
    std::vector<ModelData_Point> aPoints;
    // A negative count cast to size_t would ask for a huge reserve; it is clamped to zero, and the
    // loop below does not run for it either.
    aPoints.reserve (static_cast<size_t> (std::max (theCount, 0)));
    for (int i = theFirst; i < theFirst + theCount; ++i) {
        const ModelData_Point& p = theSet.Coordinate (i);
        aPoints.emplace_back (p.X() * theScale, p.Y() * theScale, p.Z() * theScale);
    }
    return aPoints;
}

//! A copy of the shape scaled by theScale about the origin; a null shape
//! for a kind of shape this does not know.
ModelData_PolyVertexSet ModelAlgo_RPC_ScaledShape (const ModelData_PolyVertexSet& theShape, double theScale)
{
    ModelData_PolyVertexSet aResult;
    const int               aType = theShape.TypeId();
    if (aType == ModelData_IndexedTriangleSet::GetTypeId()) {
        aResult = ModelAlgo_RPC_ScaledTriangles (static_cast<const ModelData_IndexedTriangleSet&> (theShape), theScale);
    } else if (aType == ModelData_PolyLineSet::GetTypeId()) {
        const ModelData_PolyLineSet& aSource = static_cast<const ModelData_PolyLineSet&> (theShape);
        ModelData_PolyLineSet        aLines (ModelData_BaseObject::initialized{});
        // Index of the current line's first vertex in the numbering of the whole set. Lines of 3
        // and 2 vertices start at 0 and 3, so the offset has to grow by the full count of each
        // line.
        int                          aFirst = 0;
        for (int i = 0; i < aSource.NumberOfPolyLines(); ++i) {
            const int                          aCount  = aSource.NumberOfVertices (i);
            const std::vector<ModelData_Point> aPoints = ModelAlgo_RPC_ScaledPoints (aSource, aFirst, aCount, theScale);
            aLines.AddPolyLine (aPoints.data(), aPoints.size());
            aFirst += aCount;
        }
        aResult = aLines;
    } else if (aType == ModelData_PolyPointSet::GetTypeId()) {
        ModelData_PolyPointSet             aSet (ModelData_BaseObject::initialized{});
        const std::vector<ModelData_Point> aPoints = ModelAlgo_RPC_ScaledPoints (theShape, 0, theShape.NumberOfVertices(), theScale);
        aSet.Add (aPoints.data(), aPoints.size());
        aResult = aSet;
    } else {
        // Still null here, which tells ConvertMeshes to keep the source shape.
        return aResult;
    }
    // The branches above build geometry and per-corner data only, so the appearance of the whole
    // shape is carried over once for all kinds.
    aResult.SetAppearance (theShape.Appearance());
    return aResult;
}

} // namespace

// The sign counts: a factor of -1 is 2 away from 1, so a pure mirror is not a unit scale and its
// geometry is copied.
bool ModelAlgo_RigidPlacementConverter::IsUnitScale (double theScale)
{
    return std::abs (theScale - 1.) <= THE_ModelAlgo_RPC_ScaleTolerance;
}

gp_Trsf ModelAlgo_RigidPlacementConverter::SplitScale (const gp_Trsf& theTrsf, double& theScale)
{
    // The kernel keeps x -> s * M * x + t with M a rotation and the sign of
    // the determinant in s: the rigid part is M and t, the rest is s.
    theScale           = theTrsf.ScaleFactor();
    // HVectorialPart is the matrix without the scale factor; VectorialPart would include it and
    // bring the scale back into the rigid part.
    const gp_Mat& aMat = theTrsf.HVectorialPart();
    const gp_XYZ& aTr  = theTrsf.TranslationPart();
    gp_Trsf       aRigid;
    // SetValues works out a scale from the determinant of the matrix. That of a rotation is 1, so
    // the returned motion has factor 1 even when theScale is negative.
    aRigid.SetValues (aMat (1, 1), aMat (1, 2), aMat (1, 3), aTr.X(),
                      aMat (2, 1), aMat (2, 2), aMat (2, 3), aTr.Y(),
                      aMat (3, 1), aMat (3, 2), aMat (3, 3), aTr.Z());
    return aRigid;
}

// Starts with the source as the result and replaces it only if some placement needs a change, so a
// model of rigid placements costs one search and no copy.
ModelAlgo_RigidPlacementConverter::ModelAlgo_RigidPlacementConverter (const ModelData_Model& theModel)
    : myResult (theModel), myNbCopiedParts (0), myNbUnscaledMeshes (0)
{
    bool isNeeded = false;
    for (ModelData_Model::ElementIterator aRoots (theModel); aRoots.HasNext();) {
        // The call stands on the left of the || because it also advances the iterator. The other
        // way round, the first true would stop the calls to Next and the loop would not end.
        isNeeded = NeedsChange (aRoots.Next()) || isNeeded;
    }
    if (!isNeeded) {
        return;
    }
    // The new model takes the source's name and layers, then the converted roots; roots that need
    // no change are added as they are.
    myResult = ModelData_Model (theModel.Name());
    for (ModelData_Model::LayerIterator aLayers (theModel); aLayers.HasNext();) {
        myResult.AddLayer (aLayers.Next());
    }
    for (ModelData_Model::ElementIterator aRoots (theModel); aRoots.HasNext();) {
        // Nothing lies above a root, so the accumulated factor starts at 1.
        myResult.AddRoot (Convert (aRoots.Next(), 1.));
    }
    if (myNbUnscaledMeshes > 0) {
        VELTO_LOG_WARNING (myNbUnscaledMeshes << " part(s) under a scaling or mirroring placement hold a kind of mesh that is written unscaled");
    }
}

// Undoes the joins recorded by JoinLayer and ConvertPart. Both lists hold the layer first; for a
// subshape the second member is the new representation paired with the shape in it. After this the
// result model no longer has these layer memberships.
ModelAlgo_RigidPlacementConverter::~ModelAlgo_RigidPlacementConverter()
{
    for (auto& aJoined : myJoinedElements) {
        aJoined.first.Remove (aJoined.second);
    }
    for (auto& aJoined : myJoinedSubshapes) {
        aJoined.second.first.RemoveFromLayer (aJoined.second.second, aJoined.first);
    }
}

// True if the element is an instance with a non-rigid placement or has one somewhere below it. The
// answer is kept per element, so a subtree shared by many instances is searched once.
bool ModelAlgo_RigidPlacementConverter::NeedsChange (const ModelData_SceneGraphElement& theElement)
{
    if (theElement.IsNull()) {
        return false;
    }
    const auto aFound = myNeeds.find (theElement);
    if (aFound != myNeeds.end()) {
        return aFound->second;
    }
    bool isNeeded = false;
    if (theElement.TypeId() == ModelData_Instance::GetTypeId()) {
        const ModelData_Instance& anInstance = static_cast<const ModelData_Instance&> (theElement);
        isNeeded = anInstance.HasTransformation() && !Algo_Transform::IsSimple (anInstance.Transformation());
    }
    for (ModelData_Model::ElementIterator aChildren (theElement); aChildren.HasNext();) {
        // Called before the || for the same reason as in the constructor: each child must be taken
        // from the iterator, even when the answer is already true.
        isNeeded = NeedsChange (aChildren.Next()) || isNeeded;
    }
    myNeeds.emplace (theElement, isNeeded);
    return isNeeded;
}

// Returns the element as it should appear under the accumulated factor theScale. A non-unit factor
// forces a copy of parts, instances and assemblies even if everything below is rigid, since the
// factor has to reach the geometry.
ModelData_SceneGraphElement ModelAlgo_RigidPlacementConverter::Convert (const ModelData_SceneGraphElement& theElement,
                                                                        double                              theScale)
{
    // At factor 1 a subtree without non-rigid placements is returned as it is, which keeps it
    // shared with the source.
    if (theElement.IsNull() || (IsUnitScale (theScale) && !NeedsChange (theElement))) {
        return theElement;
    }
    CopyList& aCopies = myCopies[theElement];
    for (const auto& aCopy : aCopies) {
        // The tolerance is relative to the factor: at 1000 two factors may differ by 1e-4 and
        // still share a copy, at 0.001 by only 1e-10. Factors of 2 and -2 stay apart, so a part
        // used both plain and mirrored gets two copies.
        if (std::abs (aCopy.first - theScale) <= THE_ModelAlgo_RPC_ScaleTolerance * std::abs (theScale)) {
            return aCopy.second;
        }
    }
    ModelData_SceneGraphElement aResult;
    const int                   aType = theElement.TypeId();
    if (aType == ModelData_Part::GetTypeId()) {
        aResult = ConvertPart (static_cast<const ModelData_Part&> (theElement), theScale);
    } else if (aType == ModelData_Instance::GetTypeId()) {
        aResult = ConvertInstance (static_cast<const ModelData_Instance&> (theElement), theScale);
    } else if (aType == ModelData_Assembly::GetTypeId()) {
        ModelData_Assembly anAssembly (theElement.Name());
        for (ModelData_Model::ElementIterator aChildren (theElement); aChildren.HasNext();) {
            const ModelData_SceneGraphElement& aChild = aChildren.Next();
            if (aChild.TypeId() == ModelData_Instance::GetTypeId()) {
                // An assembly has no geometry, so the factor passes unchanged to its instances.
                // Convert gives back an instance for an instance, which the cast below depends on.
                const ModelData_SceneGraphElement aCopy = Convert (aChild, theScale);
                anAssembly.AddInstance (static_cast<const ModelData_Instance&> (aCopy));
            }
        }
        CopyAttributes (theElement, anAssembly);
        aResult = anAssembly;
    } else {
        // An element of another kind is returned unchanged and is not entered among the copies.
        return theElement;
    }
    // Entered after the subtree is complete, so that the next occurrence under the same factor
    // finds a finished copy.
    myCopies[theElement].emplace_back (theScale, aResult);
    return aResult;
}

ModelData_SceneGraphElement ModelAlgo_RigidPlacementConverter::ConvertInstance (const ModelData_Instance& theInstance,
                                                                                double                    theScale)
{
    // scale * (s * M * x + t) is (scale * s) * M * x + scale * t: the rigid
    // motion keeps M and takes the scaled translation, the factor goes down.
    gp_Trsf aTrsf = ModelAlgo_RPC_Scaling (theScale);
    if (theInstance.HasTransformation()) {
        // Multiply applies its argument first, so the instance's own placement acts before the
        // factor from above. The other order would leave the translation unscaled.
        aTrsf.Multiply (theInstance.Transformation());
    }
    double        aScale = 1.;
    const gp_Trsf aRigid = SplitScale (aTrsf, aScale);
    // Factors can cancel out: 2 from above and 0.5 here pass 1 down, and a reference that needs no
    // change is then shared instead of copied.
    const ModelData_SceneGraphElement aReference = Convert (theInstance.Reference(), aScale);
    ModelData_Instance                anInstance (theInstance.Name());
    if (!aReference.IsNull()) {
        anInstance.SetReference (aReference);
    }
    // An instance that had a placement keeps one, even if only the identity is left after the
    // factor is split off.
    if (theInstance.HasTransformation() || !Algo_Transform::IsIdentity (aRigid)) {
        anInstance.SetTransformation (ModelData_Transformation (aRigid));
    }
    CopyAttributes (theInstance, anInstance);
    return anInstance;
}

// Copies a part with its geometry scaled. A B-rep is preferred: its bodies are transformed and the
// attributes of its subshapes are moved to their images. Only a part without a B-rep goes through
// ConvertMeshes.
ModelData_SceneGraphElement ModelAlgo_RigidPlacementConverter::ConvertPart (const ModelData_Part& thePart, double theScale)
{
    ModelData_Part aPart (thePart.Name());
    CopyAttributes (thePart, aPart);
    const ModelData_BRepRepresentation aSource = thePart.BRepRepresentation();
    if (aSource.IsNull()) {
        ConvertMeshes (thePart, theScale, aPart);
        return aPart;
    }
    const ModelData_BodyList& aBodies = aSource.Get();
    ModelData_BRepRepresentation aTarget (ModelData_BaseObject::initialized{});
    aTarget.SetName (aSource.Name());
    // With an empty body list there is nothing to transform, and the copy gets an empty B-rep that
    // only carries the name.
    if (aBodies.Size() > 0) {
        // One modification over all bodies keeps what they share shared.
        const TopoDS_Shape aShape = aBodies.ToOCC();
        Transform          aTransform (aShape, ModelAlgo_RPC_Scaling (theScale));
        // A failed transformation ends the conversion with an exception, so that no part is
        // written at the wrong size.
        if (!aTransform.IsDone()) {
            throw Standard_Failure ("A shape under a scaling or mirroring placement could not be transformed");
        }
        for (size_t i = 0; i < aBodies.Size(); ++i) {
            const ModelData_Body& aBody = aBodies.Element (i);
            // The images come from the one transformation made above, and the body type is passed
            // on from the source body.
            aTarget.Add (ModelData_Body (aTransform.ModifiedShape (aBody), aBody.BodyType()));
        }
        // Names, appearances, properties, PMI and layers are tied to particular subshapes, so each
        // has to be attached again to the transformed shape that takes the old one's place.
        for (ModelData_BRepRepresentation::SubshapeIterator aSubshapes (aSource); aSubshapes.HasNext();) {
            const ModelData_Shape& aSubshape = aSubshapes.Next();
            ModelData_Shape        aNew;
            try {
                // ModifiedShape is asked for the image of this subshape under the same
                // transformation, so the attributes land on shapes that belong to the new bodies.
                aNew = ModelData_Shape (aTransform.ModifiedShape (aSubshape));
            } catch (const Standard_Failure&) {
                // An attribute of a shape outside the bodies has nothing to go to.
                continue;
            }
            const Base_UTF16String aName = aSource.Name (aSubshape);
            if (!aName.IsEmpty()) {
                aTarget.SetName (aNew, aName);
            }
            const ModelData_Appearance anAppearance = aSource.Appearance (aSubshape);
            if (!anAppearance.IsNull()) {
                aTarget.SetAppearance (aNew, anAppearance);
            }
            const ModelData_PropertyTable aTable = aSource.PropertyTable (aSubshape);
            if (!aTable.IsNull()) {
                aTarget.SetPropertyTable (aNew, aTable);
            }
            for (ModelData_BRepRepresentation::PMIDataIterator aData (aSubshape, aSource); aData.HasNext();) {
                aTarget.AddPMIData (aNew, aData.Next());
            }
            for (ModelData_BRepRepresentation::LayerIterator aLayers (aSubshape, aSource); aLayers.HasNext();) {
                const ModelData_Layer aLayer = aLayers.Next();
                // Only a join that AddToLayer reports as made is recorded, so the destructor
                // removes just what was added here.
                if (aTarget.AddToLayer (aNew, aLayer)) {
                    myJoinedSubshapes.emplace_back (aLayer, std::make_pair (aTarget, aNew));
                }
            }
        }
    }
    // The meshes are left out: a writer of B-rep meshes the new shapes itself.
    aPart.AddRepresentation (aTarget);
    ++myNbCopiedParts;
    return aPart;
}

// Copies the representations of a part without a B-rep, scaling those that are meshes. The part is
// counted once at the end, however many representations it has.
void ModelAlgo_RigidPlacementConverter::ConvertMeshes (const ModelData_Part& thePart, double theScale, ModelData_Part& theTarget)
{
    bool isCopied = true;
    for (ModelData_Part::RepresentationIterator aReps (thePart); aReps.HasNext();) {
        const ModelData_Representation& aRep = aReps.Next();
        if (aRep.TypeId() != ModelData_PolyRepresentation::GetTypeId()) {
            // Other kinds of representation are handed to the copy unscaled and do not affect the
            // counters.
            theTarget.AddRepresentation (aRep);
            continue;
        }
        const ModelData_PolyShapeList& aShapes = static_cast<const ModelData_PolyRepresentation&> (aRep).Get();
        ModelData_PolyRepresentation   aCopy (ModelData_BaseObject::initialized{});
        aCopy.SetName (aRep.Name());
        // A null shape list skips the loop and gives an empty mesh representation under the same
        // name.
        for (size_t i = 0; !aShapes.IsNull() && i < aShapes.Size(); ++i) {
            const ModelData_PolyVertexSet aShape = ModelAlgo_RPC_ScaledShape (aShapes.Element (i), theScale);
            // A kind of mesh without a scaled form is kept as it is.
            isCopied = isCopied && !aShape.IsNull();
            aCopy.Add (aShape.IsNull() ? aShapes.Element (i) : aShape);
        }
        theTarget.AddRepresentation (aCopy);
    }
    if (isCopied) {
        ++myNbCopiedParts;
    } else {
        // Counts parts, not meshes: one shape that cannot be scaled puts the whole part here,
        // although its other shapes were scaled. The constructor reports this number in its
        // warning.
        ++myNbUnscaledMeshes;
    }
}

// Carries appearance, properties, PMI and layer membership from an element to its copy. Null
// values are skipped, so the copy does not receive empty attributes.
void ModelAlgo_RigidPlacementConverter::CopyAttributes (const ModelData_SceneGraphElement& theSource,
                                                        const ModelData_SceneGraphElement& theTarget)
{
    // The setters need a non-const object, so they go through a second handle; this depends on
    // handles sharing the element behind them.
    ModelData_SceneGraphElement aTarget (theTarget);
    const ModelData_Appearance  anAppearance = theSource.Appearance();
    if (!anAppearance.IsNull()) {
        aTarget.SetAppearance (anAppearance);
    }
    const ModelData_PropertyTable aTable = theSource.Properties();
    if (!aTable.IsNull()) {
        aTarget.AddProperties (aTable);
    }
    const ModelData_PMITable aPMI = theSource.PMI();
    if (!aPMI.IsNull()) {
        aTarget.AddPMI (aPMI);
    }
    for (ModelData_SceneGraphElement::LayerIterator aLayers (theSource); aLayers.HasNext();) {
        JoinLayer (aLayers.Next(), theTarget);
    }
}

// Adds a copy to a layer that belongs to the source model and records the pair, so that the
// destructor can take the copy out again.
void ModelAlgo_RigidPlacementConverter::JoinLayer (const ModelData_Layer& theLayer, const ModelData_SceneGraphElement& theElement)
{
    ModelData_Layer aLayer (theLayer);
    aLayer.Add (theElement);
    myJoinedElements.emplace_back (theLayer, theElement);
}

} // namespace internal
} // namespace velto
