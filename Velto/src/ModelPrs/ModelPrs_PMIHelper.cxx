/*
 * Converts one PMI graphical element into a single label object. CreateAIS() first settles the
 * plane, then sends a collector through the element's components, which sorts them into texts,
 * polylines and triangle sets. The triangle sets are then joined into one, and the label is built
 * from the plane and the three collections. An element that yields nothing gives a null handle.
 */
#include <ModelPrs_PMIHelper.hxx>

#include <ModelData_IndexedTriangleSetImpl.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <ModelData_PMIHelper.hxx>
#include <ModelData_PMIOutlinedComponent.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMITextComponent.hxx>
#include <ModelData_PMITriangulatedComponent.hxx>
#include <ModelData_Plane.hxx>
#include <X3DExp_IndexedFaceSetMerger.hxx>

#include <ElSLib.hxx>
#include <Geom_Plane.hxx>
#include <gp_Pln.hxx>
#include <gp_Trsf.hxx>

namespace velto {
namespace internal {

namespace {

// Visitor with one overload per component kind. It keeps references to the plane and the
// transformation, so both must outlive it; CreateAIS() uses it only within its own scope.
class AISLabelDataCollector : public ModelData_PMIGraphicalElementComponentVisitor
{
public:
    AISLabelDataCollector (const gp_Pln& thePlane, const gp_Trsf& theTrsf) : myPlane (thePlane), myTrsf (theTrsf) {}

    void operator() (const ModelData_PMIOutlinedComponent& theComponent) override
    {
        const ModelData_PMIOutline anOutline = theComponent.Outline();
        if (!anOutline.IsNull()) {
            // The conversion takes the plane and the transformation together, so these polylines
            // need no further placing later.
            myPolyLines.AddPolyLines (ModelData_PMIHelper::Convert (anOutline, myPlane, myTrsf));
        }
    }

    void operator() (const ModelData_PMITextComponent& theComponent) override
    {
        ModelPrs_AISLabel::LabelData aLabel;
        aLabel.Text = theComponent.Text().ToExtendedString();
        const ModelData_Point2d anOrigin = theComponent.TextOrigin();
        // Maps the 2D origin to origin + X * XDirection + Y * YDirection of the plane. On the
        // default plane (3, 4) becomes (3, 4, 0). The transformation is not applied here but
        // travels with the label below.
        aLabel.Position = ElSLib::PlaneValue (anOrigin.X(), anOrigin.Y(), myPlane.Position());
        aLabel.Direction = myPlane.Position().XDirection();
        aLabel.Height = theComponent.FontSize();
        const ModelData_PMIOutline anOutline = theComponent.Outline();
        // The outline of a text is optional; without one the label keeps its default outline and
        // is still added.
        if (!anOutline.IsNull()) {
            aLabel.Outline = ModelData_PMIHelper::Convert (anOutline, myPlane, myTrsf);
        }
        aLabel.Transformation = myTrsf;
        myLabels.push_back (aLabel);
    }

    void operator() (const ModelData_PMITriangulatedComponent& theComponent) override
    {
        const ModelData_IndexedTriangleSet aSet = theComponent.TriangleSet();
        if (!aSet.IsNull()) {
            // Both lists are filled together, one entry per set: the merger needs the X3D face
            // sets, while the fallback in CreateAIS() appends the original triangle sets.
            myFaceSets.push_back (static_cast<ModelData_IndexedTriangleSetImpl*> (aSet.Impl())->X3DIFS());
            myTriangleSets.push_back (aSet);
        }
    }

public:
    ModelPrs_AISLabel::LabelVector              myLabels;
    ModelData_PolyLineSet                       myPolyLines;
    const gp_Pln&                               myPlane;
    const gp_Trsf&                              myTrsf;
    X3DExp_IndexedFaceSetMerger::FaceSetList    myFaceSets;
    std::vector<ModelData_IndexedTriangleSet>   myTriangleSets;
};

} // namespace

Handle(ModelPrs_AISLabel) ModelPrs_PMIHelper::CreateAIS (const ModelData_PMIGraphicalElement& theElement,
                                                         const gp_Trsf& theTrsf)
{
    if (theElement.IsNull()) {
        return Handle(ModelPrs_AISLabel)();
    }
    // Starts as the XY plane through the origin, which stays in use when the element has no plane,
    // the plane has no surface, or the surface has no geometry.
    gp_Pln aPlane;
    const ModelData_PMIPlane aPMIPlane = theElement.Plane();
    if (!aPMIPlane.IsNull()) {
        const ModelData_Plane aSurface = aPMIPlane.Plane();
        if (!aSurface.IsNull()) {
            const Handle(Geom_Plane)& aGeom = aSurface;
            if (!aGeom.IsNull()) {
                aPlane = aGeom->Pln();
            }
        }
    }

    AISLabelDataCollector aCollector (aPlane, theTrsf);
    // The plane must be final by now, because texts and outlines are converted during this call.
    theElement.Accept (aCollector);

    ModelData_IndexedTriangleSet aTriangles;
    if (!aCollector.myFaceSets.empty()) {
        const Handle(X3DGeometry3D_IndexedFaceSet) aMerged = X3DExp_IndexedFaceSetMerger::Merge (aCollector.myFaceSets, true);
        if (!aMerged.IsNull()) {
            aTriangles = ModelData_IndexedTriangleSet (new ModelData_IndexedTriangleSetImpl (aMerged));
        } else {
            // Sets the merger refuses (per-face normals and the like) are
            // appended as they are rather than dropped.
            aTriangles = ModelData_IndexedTriangleSet (ModelData_BaseObject::initialized());
            // Append() is called on the implementation object, which is why the set above is
            // created initialised rather than null.
            for (const ModelData_IndexedTriangleSet& aSet : aCollector.myTriangleSets) {
                static_cast<ModelData_IndexedTriangleSetImpl*> (aTriangles.Impl())->Append (aSet);
            }
        }
    }

    // One text component is enough to get a label, even if its string is empty, since only the
    // number of labels is tested.
    if (aCollector.myLabels.empty() && aCollector.myPolyLines.NumberOfVertices() == 0
        && aTriangles.NumberOfVertices() == 0) {
        return Handle(ModelPrs_AISLabel)();
    }
    return new ModelPrs_AISLabel (aPlane, aCollector.myLabels, aCollector.myPolyLines, aTriangles);
}

} // namespace internal
} // namespace velto
