/*
 * Decides whether a face can be seen by looking for one ray that escapes. Perform generates the
 * face's rays and hands them one at a time to IsBlocked, which walks the triangle hierarchy with
 * its own stack, skips nodes whose box the ray misses and tests the triangles of the leaves. Both
 * loops end early: one blocking triangle settles a ray, one unblocked ray settles the face. An
 * invisible face therefore costs the most, since all its rays are traced.
 */
#include <ModelSimplifier_FaceVisibilityTester.hxx>

#include <ModelSimplifier_FaceData.hxx>
#include <ModelSimplifier_FaceSamplingRayGenerator.hxx>
#include <ModelSimplifier_Helper.hxx>
#include <ModelSimplifier_TriangleBVHWrapper.hxx>

#include <Bnd_Box.hxx>

#include <vector>

namespace velto {
namespace internal {

// Face and hierarchy are held by address and must outlive the tester. Until Perform runs, the face
// reads as visible with no rays traced.
ModelSimplifier_FaceVisibilityTester::ModelSimplifier_FaceVisibilityTester (const ModelSimplifier_FaceData& theFace,
                                                                            BVH_Geometry<double, 3>& theHierarchy,
                                                                            double theAngularTolerance, double theSpacing)
    : myFace (&theFace), myHierarchy (&theHierarchy), myAngularTolerance (theAngularTolerance), mySpacing (theSpacing),
      myIsVisible (true),
      myNbTraced (0)
{
}

bool ModelSimplifier_FaceVisibilityTester::IsBlocked (const gp_Ax1& theRay, const TopoDS_Face& theFace,
                                                      BVH_Geometry<double, 3>& theHierarchy)
{
    const opencascade::handle<BVH_Tree<double, 3> >& aTree = theHierarchy.BVH();
    // With no triangles nothing can block.
    if (aTree.IsNull() || aTree->Length() == 0) {
        return false;
    }
    const BVH_Geometry<double, 3>::BVH_ObjectList& anObjects = theHierarchy.Objects();
    // One entry of value 0, the root node; braces would make two entries, 1 and 0.
    std::vector<int> aStack (1, 0);
    while (!aStack.empty()) {
        const int aNode = aStack.back();
        aStack.pop_back();
        const BVH_Vec3d& aMin = aTree->MinPoint (aNode);
        const BVH_Vec3d& aMax = aTree->MaxPoint (aNode);
        Bnd_Box aBox;
        aBox.Update (aMin.x(), aMin.y(), aMin.z(), aMax.x(), aMax.y(), aMax.z());
        if (!ModelSimplifier_Helper::DoesRayCrossBndBox (theRay, aBox)) {
            continue;
        }
        if (aTree->IsOuter (aNode)) {
            // The primitive range of a leaf is inclusive at both ends and indexes the object list,
            // which the tree's builder has put in leaf order.
            for (int i = aTree->BegPrimitive (aNode); i <= aTree->EndPrimitive (aNode); ++i) {
                const ModelSimplifier_TriangleBVHWrapper& aTriangle =
                    static_cast<const ModelSimplifier_TriangleBVHWrapper&> (*anObjects.Value (i));
                // A face never blocks its own rays; the same face placed
                // elsewhere does.
                const TopoDS_Face& anOther = aTriangle.Face();
                // Orientation is left out of the comparison. Locations compare by their chain of
                // transformations, not by matrix, so the triangles' faces must carry the same
                // location as the tested face.
                if (anOther.TShape() == theFace.TShape() && anOther.Location().IsEqual (theFace.Location())) {
                    continue;
                }
                if (ModelSimplifier_Helper::DoesRayIntersectTriangle (theRay, aTriangle.Triangle())) {
                    // Any hit will do; the nearest one is not needed.
                    return true;
                }
            }
        } else {
            // Child 0 is pushed last and so visited first. The order affects the time taken, not
            // the answer.
            aStack.push_back (aTree->template Child<1> (aNode));
            aStack.push_back (aTree->template Child<0> (aNode));
        }
    }
    return false;
}

void ModelSimplifier_FaceVisibilityTester::Perform()
{
    const std::vector<gp_Ax1> aRays = ModelSimplifier_FaceSamplingRayGenerator (*myFace, myAngularTolerance, mySpacing).Generate();
    myNbTraced = 0;
    if (aRays.empty()) {
        myIsVisible = true;
        return;
    }
    for (const gp_Ax1& aRay : aRays) {
        // Counted before the test, so the escaping ray is included: if the third ray escapes, the
        // count is 3.
        ++myNbTraced;
        if (!IsBlocked (aRay, myFace->Face, *myHierarchy)) {
            myIsVisible = true;
            return;
        }
    }
    myIsVisible = false;
}

} // namespace internal
} // namespace velto
