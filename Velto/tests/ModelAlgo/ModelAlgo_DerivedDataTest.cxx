// Boxes, areas, volumes and centroids of parts and assemblies, checked
// against the kernel's own BRepBndLib and BRepGProp, and the property
// providers that store them.

#include <ModelAlgo_BoundingBox.hxx>
#include <ModelAlgo_ValidationProperty.hxx>
#include <ModelAlgo_ValidationPropertyData.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BoundingBoxProvider.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_ValidationPropertyProvider.hxx>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Trsf.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace ModelAlgo_DerivedDataTest {

using velto::Base_UTF16String;
using velto::ModelData_Assembly;
using velto::ModelData_BaseObject;
using velto::ModelData_BRepRepresentation;
using velto::ModelData_Box;
using velto::ModelData_Part;
using velto::ModelData_Point;
using velto::ModelData_PropertyTable;
using velto::ModelAlgo_BoundingBox;
using velto::ModelAlgo_ValidationProperty;

// The tolerance is relative for large values and absolute for small ones, because the scale never
// drops below 1. An expected volume of 120 allows a difference of 1.2e-7, while an expected
// centroid coordinate of 0 still allows 1e-9 instead of demanding an exact match. A NaN result
// fails, since the comparison is then false.
void ExpectRelative (double theActual, double theExpected, const std::string& theWhat)
{
    EXPECT_LE (std::abs (theActual - theExpected), 1e-9 * std::max (1., std::abs (theExpected)))
        << theWhat << ": " << theActual << " vs " << theExpected;
}

// The shape is held as a factory, not as a finished shape, so no geometry is built during static
// initialisation of the table, only when a test calls myMake.
struct Primitive
{
    const char*                   myName;
    std::function<TopoDS_Shape()> myMake;
};

// The box and the sphere lie off the origin, so a centroid or box that ignored position would show
// up. The box, for example, has volume 4 * 5 * 6 = 120 and its centre at (1, 4.5, 6).
const Primitive THE_PRIMITIVES[] = {
    { "box", [] { return BRepPrimAPI_MakeBox (gp_Pnt (-1., 2., 3.), 4., 5., 6.).Shape(); } },
    { "sphere", [] { return BRepPrimAPI_MakeSphere (gp_Pnt (1., 1., 1.), 2.5).Shape(); } },
    { "cylinder", [] { return BRepPrimAPI_MakeCylinder (1.5, 7.).Shape(); } },
    { "cone", [] { return BRepPrimAPI_MakeCone (3., 1., 4.).Shape(); } },
    { "torus", [] { return BRepPrimAPI_MakeTorus (5., 1.).Shape(); } },
};

//! A part whose B-rep is filled lazily with the shape.
ModelData_Part LazyPart (const TopoDS_Shape& theShape)
{
    // Keeps its own handle to the shape and hands it over only when the representation asks
    // through Feed, so until then the part has geometry pending but not loaded.
    class Provider : public ModelData_BRepRepresentation::Provider
    {
    public:
        explicit Provider (const TopoDS_Shape& theShape) : myShape (theShape) {}
        void Feed (ModelData_BRepRepresentation& theRep) const override { theRep.Add (myShape); }
        TopoDS_Shape myShape;
    };
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    aRep.AddProvider (std::make_shared<Provider> (theShape));
    return ModelData_Part (aRep, Base_UTF16String ("part"));
}

TEST (ModelAlgo_DerivedDataTest, PrimitivesAgreeWithTheKernel)
{
    for (const Primitive& aPrimitive : THE_PRIMITIVES) {
        const TopoDS_Shape aShape = aPrimitive.myMake();
        // The kernel measures aShape directly while the code under test sees it only through the
        // provider, so each comparison also covers loading on demand.
        const ModelData_Part aPart = LazyPart (aShape);

        // Mass() stands for volume in the first object and for area in the second, as each is
        // filled by a different BRepGProp call with unit density.
        GProp_GProps aVolumeProps, aSurfaceProps;
        BRepGProp::VolumeProperties (aShape, aVolumeProps, false, false);
        BRepGProp::SurfaceProperties (aShape, aSurfaceProps, false);
        Bnd_Box aKernelBox;
        BRepBndLib::Add (aShape, aKernelBox, true);

        // With both flags false, values already stored on the element are not used and the result
        // is not stored. The second argument allows reading stored values, the third writes them.
        ExpectRelative (ModelAlgo_ValidationProperty::ComputeVolume (aPart, false, false), aVolumeProps.Mass(),
                        std::string (aPrimitive.myName) + " volume");
        ExpectRelative (ModelAlgo_ValidationProperty::ComputeSurfaceArea (aPart, false, false), aSurfaceProps.Mass(),
                        std::string (aPrimitive.myName) + " area");

        ModelData_Point aCentroid;
        ModelAlgo_ValidationProperty::ComputeCentroid (aPart, aCentroid);
        const gp_Pnt aKernelCentre = aVolumeProps.CentreOfMass();
        for (int i = 1; i <= 3; ++i) {
            ExpectRelative (gp_Pnt (aCentroid).Coord (i), aKernelCentre.Coord (i), std::string (aPrimitive.myName) + " centroid");
        }

        ModelData_Box aBox;
        ModelAlgo_BoundingBox::Compute (aPart, aBox, true);
        double aMin[3], aMax[3];
        // Get returns corners already widened by the kernel box's gap, so the computed box has to
        // carry the same margin to agree within 1e-9; the bare geometric extent is not what is
        // compared.
        aKernelBox.Get (aMin[0], aMin[1], aMin[2], aMax[0], aMax[1], aMax[2]);
        for (int i = 0; i < 3; ++i) {
            ExpectRelative (gp_Pnt (aBox.MinCorner()).Coord (i + 1), aMin[i], std::string (aPrimitive.myName) + " box min");
            ExpectRelative (gp_Pnt (aBox.MaxCorner()).Coord (i + 1), aMax[i], std::string (aPrimitive.myName) + " box max");
        }
    }
}

// One part of volume 1 * 2 * 3 = 6 is placed twice, so the assembly's volume is 12, yet the part
// itself holds a single stored value. The steps depend on each other: the storing call fills the
// tables that the later part of the test edits.
TEST (ModelAlgo_DerivedDataTest, SharedPartCountsOncePerOccurrenceAndStoresOnce)
{
    const TopoDS_Shape aShape = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    const ModelData_Part aPart = LazyPart (aShape);
    ModelData_Assembly anAssembly ("a");
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (10., 0., 0.));
    // This handle is kept so that the first occurrence's stored volume can be checked and later
    // removed without touching the second's.
    const velto::ModelData_Instance aFirst = anAssembly.AddInstance (aPart, Base_UTF16String ("i1"));
    anAssembly.AddInstance (aPart, velto::ModelData_Transformation (aMove), Base_UTF16String ("i2"));

    EXPECT_NEAR (ModelAlgo_ValidationProperty::ComputeVolume (anAssembly, false, true), 12., 1e-9);
    // The casts give the braced list a single element type, which the loop needs to deduce it. The
    // part and the instance are reached through handles made before the computation, so this also
    // shows that values stored while walking the assembly are visible through them.
    for (const velto::ModelData_SceneGraphElement& anElement :
         { static_cast<const velto::ModelData_SceneGraphElement&> (anAssembly),
           static_cast<const velto::ModelData_SceneGraphElement&> (aPart),
           static_cast<const velto::ModelData_SceneGraphElement&> (aFirst) }) {
        ASSERT_FALSE (anElement.Properties().IsNull());
        double aValue = 0.;
        EXPECT_TRUE (anElement.Properties().FindProperty (ModelData_PropertyTable::VolumePropertyName(), aValue));
        EXPECT_EQ (anElement.Properties().Size(), 1u);
    }

    // Stored values are taken without descending: the first instance now
    // reaches the part's (changed) value, the second keeps its own 6.
    aPart.Properties().Add (ModelData_PropertyTable::VolumePropertyName(), 100.);
    // Both removals are needed. A value left on the assembly would be returned at once as 12, and
    // one left on the first instance would hide the part's 100. With both gone the sum is 100 + 6
    // = 106.
    anAssembly.Properties().Remove (ModelData_PropertyTable::VolumePropertyName());
    aFirst.Properties().Remove (ModelData_PropertyTable::VolumePropertyName());
    EXPECT_NEAR (ModelAlgo_ValidationProperty::ComputeVolume (anAssembly, true, false), 106., 1e-9);

    // The centroid uses the placements: two boxes 10 apart along X.
    ModelData_Point aCentroid;
    // The centres lie at X = 0.5 and 10.5, and equal weights give 5.5. The altered volume of 100
    // must not act as a weight here: it would pull the result to about 1.07.
    ModelAlgo_ValidationProperty::ComputeCentroid (anAssembly, aCentroid);
    EXPECT_NEAR (aCentroid.X(), 5.5, 1e-9);
}

// Volume and area report -1 and the centroid reports lowest(), the most negative double, so a
// missing result cannot be mistaken for a measured zero or for a point at the origin.
TEST (ModelAlgo_DerivedDataTest, NothingToComputeGivesTheMarkers)
{
    ModelData_Part anEmpty ("empty");
    EXPECT_EQ (ModelAlgo_ValidationProperty::ComputeVolume (anEmpty, false, false), -1.);
    EXPECT_EQ (ModelAlgo_ValidationProperty::ComputeSurfaceArea (anEmpty, false, false), -1.);
    ModelData_Point aCentroid;
    ModelAlgo_ValidationProperty::ComputeCentroid (anEmpty, aCentroid);
    EXPECT_EQ (aCentroid.X(), std::numeric_limits<double>::lowest());

    // Edges only: linear properties give the centroid, no area or volume.
    TopoDS_Shape anEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (2., 0., 0.)).Shape();
    velto::ModelAlgo_ValidationPropertyData aData;
    // Success means that at least the centroid was found, not that every value is set; callers
    // still have to check volume and area for -1.
    EXPECT_TRUE (ModelAlgo_ValidationProperty::ComputeValidationProperties (velto::ModelData_Shape (anEdge), aData));
    EXPECT_EQ (aData.Volume(), -1.);
    EXPECT_EQ (aData.SurfaceArea(), -1.);
    EXPECT_NEAR (aData.Centroid().X(), 1., 1e-9);
}

TEST (ModelAlgo_DerivedDataTest, ForcingDecidesWhetherPendingGeometryCounts)
{
    const ModelData_Part aPart = LazyPart (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    ModelData_Box aBox;
    // The unforced call runs first, while the provider has not yet been asked for the shape.
    // IsInfinite() is true for a cleared box, so here it means that nothing was added.
    ModelAlgo_BoundingBox::Compute (aPart, aBox, false);
    EXPECT_TRUE (aBox.IsInfinite()); // left as it was: cleared
    ModelAlgo_BoundingBox::Compute (aPart, aBox, true);
    EXPECT_FALSE (aBox.IsInfinite());
}

TEST (ModelAlgo_DerivedDataTest, PropertyProvidersFillTheTableOnDemand)
{
    const TopoDS_Shape aShape = BRepPrimAPI_MakeSphere (3.).Shape();
    ModelData_Part aPart = LazyPart (aShape);
    ModelData_PropertyTable aTable;
    aTable.AddProvider (std::make_shared<velto::ModelData_BoundingBoxProvider> (aPart));
    aTable.AddProvider (std::make_shared<velto::ModelData_ValidationPropertyProvider> (
        aPart, velto::ModelData_ValidationPropertyProvider::All));
    aPart.AddProperties (aTable);
    // Attaching providers does not run them; the table stays empty until a lookup forces it.
    EXPECT_EQ (aTable.Size(), 0u);

    GProp_GProps aProps;
    BRepGProp::VolumeProperties (aShape, aProps, false, false);
    double aVolume = 0.;
    // The final true makes the lookup run the providers. The box and centroid lookups below leave
    // it out and rely on this call having filled the table, so it has to stay first.
    ASSERT_TRUE (aTable.FindProperty (ModelData_PropertyTable::VolumePropertyName(), aVolume, true));
    ExpectRelative (aVolume, aProps.Mass(), "sphere volume");
    ModelData_Box aBox;
    EXPECT_TRUE (aTable.FindProperty (ModelData_PropertyTable::BoundingBoxPropertyName(), aBox));
    ModelData_Point aCentroid;
    EXPECT_TRUE (aTable.FindProperty (ModelData_PropertyTable::CentroidPropertyName(), aCentroid));
    EXPECT_EQ (aTable.Size(), 4u);

    // Unbound providers add nothing; a part without geometry adds an empty box.
    ModelData_PropertyTable anUnbound;
    anUnbound.AddProvider (std::make_shared<velto::ModelData_BoundingBoxProvider>());
    // Forcing is on here, so the absence of the property shows that the provider ran without a
    // part and added nothing, not that it was never asked.
    EXPECT_FALSE (anUnbound.HasProperty (ModelData_PropertyTable::BoundingBoxPropertyName(), true));
    ModelData_Part anEmpty ("empty");
    ModelData_PropertyTable anEmptyTable;
    anEmptyTable.AddProvider (std::make_shared<velto::ModelData_BoundingBoxProvider> (anEmpty));
    anEmptyTable.AddProvider (std::make_shared<velto::ModelData_ValidationPropertyProvider> (anEmpty, 6));
    // This forced lookup comes before the two unforced ones, which then examine a table already
    // filled. For an empty part the volume and centroid are left out altogether; the -1 and
    // lowest() markers do not end up as stored properties.
    EXPECT_TRUE (anEmptyTable.HasProperty (ModelData_PropertyTable::BoundingBoxPropertyName(), true));
    EXPECT_FALSE (anEmptyTable.HasProperty (ModelData_PropertyTable::VolumePropertyName()));
    EXPECT_FALSE (anEmptyTable.HasProperty (ModelData_PropertyTable::CentroidPropertyName()));
}

} // namespace ModelAlgo_DerivedDataTest
