/*
 * Removes from a model the faces that cannot be seen in any of their placements. Perform has
 * SetSourceModel gather the placed faces, mesh them and put their triangles into one bounding
 * volume hierarchy, then runs a visibility test for each face against that hierarchy. The answers
 * are merged per face, the meshes made only for the test are dropped, and a filter builds the
 * resulting model. These steps share the Impl's fields and depend on their order: the spacing is
 * computed from the stored source model, and the tests need the finished hierarchy. The public
 * class holds the settings and forwards to the Impl.
 */
#include <ModelAlgo_InternalFacesRemover.hxx>
#include <ModelAlgo_InternalFacesRemoverImpl.hxx>

#include <Base_Allocator.hxx>
#include <ModelAlgo_BoundingBox.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelSimplifier_FaceVisibilityTester.hxx>
#include <ModelSimplifier_Helper.hxx>
#include <ModelSimplifier_InvisibleFaceFilter.hxx>
#include <ModelSimplifier_ModelProcessor.hxx>
#include <ModelSimplifier_PlacementVisitor.hxx>
#include <ModelSimplifier_TriangleBVHWrapper.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BVH_BinnedBuilder.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <unordered_set>

namespace velto {

namespace internal {

namespace {

//! Records every face of every part occurrence, placed: first the faces of
//! the shells (with whether the shell is closed), then the faces outside
//! every shell.
class FaceCollector : public ModelSimplifier_PlacementVisitor
{
public:
    // Keeps a pointer to the caller's deque, which has to outlive the collector.
    explicit FaceCollector (std::deque<ModelSimplifier_FaceData>& theFaces) : myFaces (&theFaces) {}

    void operator() (const ModelData_Part& thePart) override
    {
        const ModelData_BRepRepresentation aRep = thePart.BRepRepresentation();
        if (aRep.IsNull()) {
            return;
        }
        const ModelData_BodyList& aBodies = aRep.Get();
        const TopLoc_Location aPlacement (static_cast<const gp_Trsf&> (Placement()));
        // Remembers the faces reached through shells, so that the second loop, which meets all
        // faces of the body, does not record them again as lying outside a closed shell.
        std::unordered_set<TopoDS_Shape, OrientedShapeMapHash, OrientedShapeMapEqual> inShells;
        for (size_t i = 0; i < aBodies.Size(); ++i) {
            const ModelData_Body& aBody = aBodies.Element (i);
            for (ModelData_Shape::Iterator aShells (aBody, ModelData_ST_Shell); aShells.HasNext();) {
                const ModelData_Shape aShell = aShells.Next();
                const bool isClosed = BRep_Tool::IsClosed (static_cast<const TopoDS_Shape&> (aShell));
                for (ModelData_Shape::Iterator aFaces (aShell, ModelData_ST_Face); aFaces.HasNext();) {
                    const ModelData_Shape aNext = aFaces.Next();
                    const TopoDS_Face     aFace = TopoDS::Face (static_cast<const TopoDS_Shape&> (aNext));
                    inShells.insert (aFace);
                    Record (aFace, aPlacement, isClosed);
                }
            }
            for (ModelData_Shape::Iterator aFaces (aBody, ModelData_ST_Face); aFaces.HasNext();) {
                const ModelData_Shape aNext = aFaces.Next();
                const TopoDS_Face     aFace = TopoDS::Face (static_cast<const TopoDS_Shape&> (aNext));
                if (inShells.count (aFace) == 0) {
                    Record (aFace, aPlacement, false);
                }
            }
        }
    }

private:
    void Record (const TopoDS_Face& theFace, const TopLoc_Location& thePlacement, bool theInClosedShell)
    {
        ModelSimplifier_FaceData aData;
        // The occurrence's placement goes on the left, so it applies after the face's own
        // location. The located face still shares its underlying shape, and thus its
        // triangulation, with the source. Passing false keeps Located from throwing on a placement
        // with scaling.
        aData.Face = TopoDS::Face (theFace.Located (thePlacement * theFace.Location(), false));
        aData.InClosedShell = theInClosedShell;
        TopLoc_Location aLocation;
        // Noted before any meshing, as Perform later drops only the meshes that were not there at
        // this point.
        aData.HadTriangulation = !BRep_Tool::Triangulation (aData.Face, aLocation).IsNull();
        myFaces->push_back (aData);
    }

    std::deque<ModelSimplifier_FaceData>* myFaces;
};

} // namespace

void ModelAlgo_InternalFacesRemoverImpl::SetSourceModel (const ModelData_Model& theModel)
{
    // Results of an earlier run are cleared, so that one object can perform on several models in
    // turn.
    myFaces.clear();
    myVisibility.clear();
    myHierarchy.reset();
    mySourceModel = theModel;
    FaceCollector aCollector (myFaces);
    // All faces are collected before the loop below meshes the first one. Occurrences share
    // triangulations, so with the two steps mixed a second occurrence would take the mesh made for
    // the first as one the model came with.
    theModel.Accept (aCollector);

    std::unique_ptr<BVH_Geometry<double, 3> > aHierarchy (new BVH_Geometry<double, 3>());
    for (const ModelSimplifier_FaceData& aFace : myFaces) {
        const Handle (Poly_Triangulation) aMesh = ModelSimplifier_Helper::GetFaceMesh (aFace.Face);
        if (aMesh.IsNull()) {
            continue;
        }
        TopLoc_Location aLocation;
        // Called for the location it fills in: the mesh nodes are in the face's local frame, and
        // this transformation brings them into the model's.
        BRep_Tool::Triangulation (aFace.Face, aLocation);
        const gp_Trsf aPlacement = aLocation.Transformation();
        // Triangles of a Poly_Triangulation are numbered from 1.
        for (int i = 1; i <= aMesh->NbTriangles(); ++i) {
            aHierarchy->Objects().Append (new ModelSimplifier_TriangleBVHWrapper (aFace.Face, *aMesh, aPlacement, i));
        }
    }
    // The triangles were appended directly to the object list, so the geometry must be told that
    // its tree is out of date; otherwise BVH() would not build one.
    aHierarchy->MarkDirty();
    // 32 bins per split, at most 5 triangles wanted in a leaf, a depth of at most 32, and a single
    // thread.
    aHierarchy->SetBuilder (new BVH_BinnedBuilder<double, 3, 32> (5, 32, false, 1));
    aHierarchy->BVH();
    myHierarchy = std::move (aHierarchy);
}

// The linear tolerance as a length. When relative, it is a fraction of the diagonal of the model's
// box: a box of 30 x 40 x 120 has a diagonal of 130, so 0.01 gives 1.3.
double ModelAlgo_InternalFacesRemoverImpl::Spacing() const
{
    if (!myIsLinearToleranceRelative) {
        return myLinearTolerance;
    }
    ModelData_Box aBox;
    // Forced, so that representations still pending count towards the size.
    ModelAlgo_BoundingBox::Compute (mySourceModel, aBox, true);
    // An infinite box has no usable diagonal, and 0 is returned for it.
    if (aBox.IsInfinite()) {
        return 0.;
    }
    const double dx = aBox.MaxCorner().X() - aBox.MinCorner().X();
    const double dy = aBox.MaxCorner().Y() - aBox.MinCorner().Y();
    const double dz = aBox.MaxCorner().Z() - aBox.MinCorner().Z();
    return std::sqrt (dx * dx + dy * dy + dz * dz) * myLinearTolerance;
}

ModelData_Model ModelAlgo_InternalFacesRemoverImpl::Perform (const ModelData_Model& theModel)
{
    SetSourceModel (theModel);
    const double aSpacing = Spacing();
    myNbTracedRays = 0;
    for (const ModelSimplifier_FaceData& aFace : myFaces) {
        ModelSimplifier_FaceVisibilityTester aTester (aFace, *myHierarchy, myAngularTolerance, aSpacing);
        aTester.Perform();
        myNbTracedRays += aTester.NbTracedRays();
        // The same placed face can be recorded more than once, for instance when two shells share
        // it. emplace keeps the first answer, and the line below turns it to visible if any later
        // one is.
        const auto anInserted = myVisibility.emplace (aFace.Face, aTester.IsVisible());
        if (!anInserted.second) {
            anInserted.first->second = anInserted.first->second || aTester.IsVisible();
        }
    }

    // A face stays when any of its placements can be seen.
    ModelSimplifier_InvisibleFaceFilter::VisibilityMap aByFace;
    for (const auto& anEntry : myVisibility) {
        const auto anInserted = aByFace.emplace (anEntry.first, anEntry.second);
        if (!anInserted.second) {
            // For a face placed twice, hidden in one place and seen in the other, false || true
            // gives true and the face is kept.
            anInserted.first->second = anInserted.first->second || anEntry.second;
        }
    }

    // The faces are shared with the result: the meshes made for the test go.
    BRep_Builder aBuilder;
    for (const ModelSimplifier_FaceData& aFace : myFaces) {
        TopLoc_Location aLocation;
        // Only after all tests are done. Occurrences sharing a face find its mesh already gone on
        // their turn and are skipped, while meshes that came with the model stay.
        if (!aFace.HadTriangulation && !BRep_Tool::Triangulation (aFace.Face, aLocation).IsNull()) {
            aBuilder.UpdateFace (aFace.Face, Handle (Poly_Triangulation)());
        }
    }

    ModelSimplifier_InvisibleFaceFilter aFilter (aByFace);
    ModelSimplifier_ModelProcessor      aProcessor (aFilter);
    mySourceModel.Accept (aProcessor);
    return aProcessor.Result();
}

} // namespace internal

ModelAlgo_InternalFacesRemover::ModelAlgo_InternalFacesRemover()
    : myImpl (std::allocate_shared<internal::ModelAlgo_InternalFacesRemoverImpl> (Base_Allocator<internal::ModelAlgo_InternalFacesRemoverImpl>()))
{
}

double ModelAlgo_InternalFacesRemover::AngularTolerance() const           { return myImpl->myAngularTolerance; }
// The setters only store their value, which takes effect at the next Perform.
void   ModelAlgo_InternalFacesRemover::SetAngularTolerance (double theValue) { myImpl->myAngularTolerance = theValue; }
double ModelAlgo_InternalFacesRemover::LinearTolerance() const            { return myImpl->myLinearTolerance; }
void   ModelAlgo_InternalFacesRemover::SetLinearTolerance (double theValue)  { myImpl->myLinearTolerance = theValue; }
bool   ModelAlgo_InternalFacesRemover::IsLinearToleranceRelative() const  { return myImpl->myIsLinearToleranceRelative; }
// Decides how the linear tolerance is read: as a fraction of the model's diagonal when true, as a
// length when false.
void   ModelAlgo_InternalFacesRemover::SetIsLinearToleranceRelative (bool theValue) { myImpl->myIsLinearToleranceRelative = theValue; }

// Const for the remover only: the call rewrites the faces, answers and hierarchy in the Impl, so
// calls on one object have to follow one another.
ModelData_Model ModelAlgo_InternalFacesRemover::Perform (const ModelData_Model& theModel) const
{
    return myImpl->Perform (theModel);
}

} // namespace velto
