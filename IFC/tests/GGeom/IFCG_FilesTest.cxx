// Every item of a "Body" shape representation of the shared IFC files
// converts through a fresh generator with the file's unit coefficients, and
// extruded profiles have the volume of their area times their depth; the
// products of small files per driver family agree with web-ifc's meshes.

#include <IFCGTest.hxx>

#include <IFCG_Helper.hxx>
#include <IFCGGeom_Helper.hxx>

#include <IFCSchema_IfcArbitraryClosedProfileDef.hxx>
#include <IFCSchema_IfcCircleProfileDef.hxx>
#include <IFCSchema_IfcCartesianPoint.hxx>
#include <IFCSchema_IfcDirection.hxx>
#include <IFCSchema_IfcExtrudedAreaSolid.hxx>
#include <IFCSchema_IfcFacetedBrep.hxx>
#include <IFCSchema_IfcPolyline.hxx>
#include <IFCSchema_IfcRectangleProfileDef.hxx>
#include <IFCSchema_IfcShapeRepresentation.hxx>
#include <IFCSchema_IfcUnitAssignment.hxx>
#include <IFCSchema_IfcProduct.hxx>
#include <IFCSchema_IfcProductRepresentation.hxx>
#include <IFCSchema_IfcRepresentation.hxx>
#include <IFCSchema_IfcRepresentationItem.hxx>
#include <IFCTestSchema.hxx>

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <Bnd_Box.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>

namespace IFCG_FilesTestLocal {

namespace vi = velto::internal;

//! The area of a profile whose area a closed form gives; 0 otherwise.
double ProfileArea (const vi::IFCSchema_IfcProfileDef* theProfile)
{
    // The exact type is compared because IFC derives rounded and hollow rectangles from this type,
    // and their area is not XDim times YDim. Those give 0, which the caller takes as "no expected
    // volume" and skips.
    if (const auto* aRectangle = dynamic_cast<const vi::IFCSchema_IfcRectangleProfileDef*> (theProfile)) {
        return typeid (*aRectangle) == typeid (vi::IFCSchema_IfcRectangleProfileDef) ? aRectangle->XDim * aRectangle->YDim : 0.;
    }
    const auto* aClosed = dynamic_cast<const vi::IFCSchema_IfcArbitraryClosedProfileDef*> (theProfile);
    // A profile with voids derives from this type but keeps its holes outside OuterCurve, so the
    // outer curve alone would overstate its area. The exact type check turns it away with 0.
    if (!aClosed || typeid (*aClosed) != typeid (vi::IFCSchema_IfcArbitraryClosedProfileDef)) {
        return 0.;
    }
    const auto* aPolyline = dynamic_cast<const vi::IFCSchema_IfcPolyline*> (aClosed->OuterCurve.get());
    if (!aPolyline) {
        return 0.;
    }
    // Twice the signed area, by the shoelace sum over consecutive points. No term joins the last
    // point to the first, so the polyline has to repeat its first point at the end. For (0,0),
    // (2,0), (2,3), (0,3), (0,0) the terms are 0, 6, 6 and 0, and the area is 12 / 2 = 6.
    double aTwice = 0.;
    // Written as i + 1 < size so that an empty list does not wrap the unsigned count. Lists of no
    // point or one point give 0.
    for (size_t i = 0; i + 1 < aPolyline->Points.size(); ++i) {
        const auto& p = aPolyline->Points[i]->Coordinates;
        const auto& q = aPolyline->Points[i + 1]->Coordinates;
        aTwice += p[0] * q[1] - q[0] * p[1];
    }
    // A clockwise outline sums to a negative value, hence the absolute value.
    return std::abs (aTwice) / 2.;
}

//! Whether every face of the shape is valid on its own.
bool FacesValid (const TopoDS_Shape& theShape)
{
    // Each face is analysed alone, so gaps between neighbouring faces of a shell do not count
    // here, unlike in a check of the whole solid.
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        if (!BRepCheck_Analyzer (anExp.Current()).IsValid()) {
            return false;
        }
    }
    return true;
}

} // namespace IFCG_FilesTestLocal

// Repeating this alias in another unit of a unity batch is allowed: same target.
namespace vi = velto::internal;

// The parameter is the name of a file in the "ifc/" data directory. The fixture holds no state of
// its own.
class IFCG_Files : public ::testing::TestWithParam<std::string>
{};


// One pass over the model gathers the units and the body items, and a second loop converts the
// items. The order matters: a unit assignment may stand after the shapes it applies to.
TEST_P (IFCG_Files, BodyItemsConvert)
{
    const std::string aPath = VeltoTest::DataPath ("ifc/" + GetParam());
    VELTO_REQUIRE_DATA (aPath);
    IFCTest::Model aModel;
    ASSERT_TRUE (aModel.ReadFile (IFCTest::ReadText (aPath)));

    // These values stay when the file has no unit assignment: lengths taken as they are, and
    // angles in degrees. If there are several assignments, the last one met wins.
    std::pair<double, double> aCoefficients (1.0, M_PI / 180.);
    std::vector<boost::intrusive_ptr<vi::IFCSchema_IfcRepresentationItem>> anItems;
    for (const vi::P21Base_Model::Entry& anEntry : aModel.Data()) {
        if (const auto* aUnits = dynamic_cast<const vi::IFCSchema_IfcUnitAssignment*> (anEntry.Entity.get())) {
            aCoefficients = vi::IFCG_Helper::LengthAndAngleCoefficients (*aUnits);
        } else if (const auto* aShape = dynamic_cast<const vi::IFCSchema_IfcShapeRepresentation*> (anEntry.Entity.get())) {
            // The identifier is optional, so it is tested before it is read. The comparison is
            // exact, and representations with another identifier or with none are passed over.
            if (aShape->RepresentationIdentifier && std::string (aShape->RepresentationIdentifier->c_str()) == "Body") {
                anItems.insert (anItems.end(), aShape->Items.begin(), aShape->Items.end());
            }
        }
    }
    const double c = aCoefficients.first;
    // Failures counted by message text, so that the summary prints a repeated cause once with its
    // number.
    std::map<std::string, int> aFails;
    int aConverted = 0, aSolids = 0, aValidSolids = 0, aValidFaces = 0, aChecked = 0;
    for (const auto& anItem : anItems) {
        // A new generator for each item keeps results and messages of earlier items out of this
        // one, so an item has to convert on its own.
        auto aGenerator = vi::IFCG_GeneratorHelper::Create (velto::Base_UTF16String(), IFCTest::ReaderParameters (false),
                                                            std::make_shared<vi::Base_RWInfo>(), c, aCoefficients.second);
        opencascade::handle<Standard_Transient> aResult;
        const boost::intrusive_ptr<vi::Base_HandledObject> aSource (anItem.get());
        // A failed item is recorded and the loop goes on, so that one run reports all items that
        // fail.
        if (!aGenerator->Paste (aSource, aResult, true)) {
            const auto aBinder = aGenerator->Impl().Result (aSource);
            // This text stays when the item has no binder, or when its binder holds no failure
            // message.
            std::string aText = std::string ("no driver for the item type");
            if (aBinder && aBinder->HasMessages (Message_Fail)) {
                aText = TCollection_AsciiString (aBinder->Messages (Message_Fail).First()).ToCString();
            }
            ++aFails[aText];
            // The number is the entity's own in the file, which lets the item be looked up there.
            ADD_FAILURE() << GetParam() << ": #" << aModel.Data().FindNumber (anItem.get()) << ": " << aText;
            continue;
        }
        ++aConverted;
        const TopoDS_Shape aShape = opencascade::handle<TopoDS_HShape>::DownCast (aResult)->Shape();
        if (aShape.ShapeType() == TopAbs_SOLID) {
            ++aSolids;
            // Shells the file leaves open (T-junctions, points a little more
            // than the merge distance apart) are mended by the healing that
            // follows conversion; they are counted here, not failed.
            aValidSolids += BRepCheck_Analyzer (aShape).IsValid() ? 1 : 0;
            // Counted apart from whole-solid validity: a solid that fails above but passes here
            // has sound faces that do not join up, while one failing both has a bad face.
            aValidFaces += IFCG_FilesTestLocal::FacesValid (aShape) ? 1 : 0;
        }
        // The only check of size in this test. Other kinds of item, and extrusions of profiles
        // without a closed-form area, are only required to convert.
        if (const auto* anExtrusion = dynamic_cast<const vi::IFCSchema_IfcExtrudedAreaSolid*> (anItem.get())) {
            const double anArea = IFCG_FilesTestLocal::ProfileArea (anExtrusion->SweptArea.get());
            if (anArea > 0.) {
                gp_Dir aDirection;
                // A fatal assertion leaves the whole test: the remaining items are not converted
                // and the summary is not printed.
                ASSERT_TRUE (vi::IFCGGeom_Helper::TryConvert3DDirection (*anExtrusion->ExtrudedDirection, aDirection));
                GProp_GProps aProps;
                BRepGProp::VolumeProperties (aShape, aProps);
                // Depth runs along the unit direction, so the height above the profile's plane is
                // Depth times |Z|. Area and depth are in file units, hence the cube of c. A 2 x 3
                // profile swept by 4 along (0, 0.6, 0.8) in metres gives 6 * 4 * 0.8 * 1000³ =
                // 1.92e10 cubic millimetres.
                const double anExpected = anArea * anExtrusion->Depth * std::abs (aDirection.Z()) * c * c * c;
                // A solid whose faces point inwards has negative mass, so only the size is
                // compared. The tolerance is relative, as volumes differ by orders of magnitude
                // between files.
                EXPECT_NEAR (std::abs (aProps.Mass()), anExpected, anExpected * 1e-9) << GetParam();
                ++aChecked;
            }
        }
    }
    std::cout << GetParam() << ": " << anItems.size() << " body items, " << aConverted << " converted, " << aSolids
              << " solids (" << aValidSolids << " valid as they are, " << aValidFaces << " with every face valid), " << aChecked << " extrusions checked by volume\n";
    for (const auto& aFail : aFails) {
        std::cout << "  " << aFail.second << " x " << aFail.first << "\n";
    }
}

INSTANTIATE_TEST_SUITE_P (Shared, IFCG_Files,
                          ::testing::Values ("AC14-FZK-Haus.ifc", "House.ifc", "Roof-01_BCAD.ifc", "SmallModelIfc2x3.ifc"),
                          [] (const ::testing::TestParamInfo<std::string>& theInfo) {
                              // The name is cut at the first dot and other characters are
                              // replaced, because GoogleTest accepts only letters, digits and
                              // underscores: "AC14-FZK-Haus.ifc" becomes "AC14_FZK_Haus".
                              std::string aName = theInfo.param.substr (0, theInfo.param.find ('.'));
                              for (char& c : aName) {
                                  // The cast is needed because isalnum is undefined for negative
                                  // values, which a plain char may hold.
                                  c = std::isalnum (static_cast<unsigned char> (c)) ? c : '_';
                              }
                              return aName;
                          });

// web-ifc as a second opinion: every product of a small file per driver
// family (identity placements) has the volume and box of web-ifc's mesh.
// web-ifc's meshes of curved solids are inscribed polygons of a dozen or so
// sides: there the mesh must lie within the solid and take at least 93 % of
// its volume.
TEST (IFCG_Oracle, ItemsMatchWebIfcMeshes)
{
    // Without the variable the path is relative, so the test then has to run from the directory
    // that contains IFC/tests.
    const char* aTests = std::getenv ("VELTO_TESTS_DIR");
    for (const char* aFile : {"ifcg_swept.ifc", "ifcg_surfacesweep.ifc", "ifcg_csg.ifc", "ifcg_clipping.ifc", "ifcg_brep.ifc"}) {
        const std::string aPath = std::string (aTests ? aTests : "IFC/tests") + "/data/geometry/" + aFile;
        const IFCTest::Run aRun = IFCTest::Oracle ("meshes '" + aPath + "'");
        ASSERT_EQ (aRun.Status, 0) << aRun.Output;
        IFCTest::Model aModel;
        ASSERT_TRUE (aModel.ReadFile (IFCTest::ReadText (aPath))) << aFile;
        // Each of these files has to keep its unit assignment as entity #6, since the pointer is
        // dereferenced unchecked.
        const std::pair<double, double> aCoefficients =
            vi::IFCG_Helper::LengthAndAngleCoefficients (*aModel.Get<vi::IFCSchema_IfcUnitAssignment> (6));
        // Our model is in millimetres, web-ifc's in metres.
        const double k = 1. / aCoefficients.first;
        size_t aCompared = 0;
        for (const std::vector<std::string>& aLine : IFCTest::Words (aRun.Output)) {
            // A line holds the product's entity number, the mesh volume, then the minimum and the
            // maximum corner as x, y, z.
            ASSERT_EQ (aLine.size(), 8u) << aFile << ": " << aRun.Output;
            const auto aProduct = aModel.Get<vi::IFCSchema_IfcProduct> (std::stoull (aLine[0]));
            ASSERT_TRUE (aProduct && aProduct->Representation && aProduct->Name) << aFile << " #" << aLine[0];
            // The product's name in the file selects the comparison: "base corner", "curved", or
            // any other name for the exact one.
            const std::string aKind (aProduct->Name->c_str());
            const bool        isCurved = aKind == "curved";
            // Volume and box gather over all items of the product, so overlapping items would
            // count twice in the volume.
            double aVolume = 0.;
            Bnd_Box aBox;
            for (const auto& aRepresentation : (*aProduct->Representation)->Representations) {
                for (const auto& anItem : aRepresentation->Items) {
                    auto aGenerator = vi::IFCG_GeneratorHelper::Create (velto::Base_UTF16String(), IFCTest::ReaderParameters (false),
                                                                        std::make_shared<vi::Base_RWInfo>(), aCoefficients.first,
                                                                        aCoefficients.second);
                    opencascade::handle<Standard_Transient> aResult;
                    ASSERT_TRUE (aGenerator->Paste (boost::intrusive_ptr<vi::Base_HandledObject> (anItem.get()), aResult, true))
                        << aFile << " #" << aLine[0];
                    const TopoDS_Shape aShape = opencascade::handle<TopoDS_HShape>::DownCast (aResult)->Shape();
                    EXPECT_TRUE (BRepCheck_Analyzer (aShape).IsValid()) << aFile << " #" << aLine[0];
                    GProp_GProps aProps;
                    BRepGProp::VolumeProperties (aShape, aProps);
                    // The sign is kept here, so a solid turned inside out does not pass for a
                    // positive mesh volume.
                    aVolume += aProps.Mass() * k * k * k;
                    // The box is computed from the exact geometry and not enlarged by shape
                    // tolerances. A looser box would miss the 1e-6 comparison of corners below.
                    BRepBndLib::AddOptimal (aShape, aBox, false, false);
                }
            }
            const double aMeshVolume = std::stod (aLine[1]);
            const gp_Pnt aMin (std::stod (aLine[2]), std::stod (aLine[3]), std::stod (aLine[4]));
            const gp_Pnt aMax (std::stod (aLine[5]), std::stod (aLine[6]), std::stod (aLine[7]));
            const gp_Pnt aOurMin (aBox.CornerMin().XYZ() * k), aOurMax (aBox.CornerMax().XYZ() * k);
            // The box's diagonal, which makes the tolerances on corners relative to the size of
            // the product.
            const double aSize = aOurMin.Distance (aOurMax);
            if (aKind == "base corner") {
                // web-ifc centres a pyramid's base on its Position; IFC puts
                // a corner there: only the volume and the box's size agree.
                EXPECT_NEAR (aMeshVolume, aVolume, std::abs (aVolume) * 1e-6) << aFile << " #" << aLine[0];
                // Differences of corners are compared, so a shift of the whole body cancels out.
                EXPECT_LT ((aMax.XYZ() - aMin.XYZ() - (aOurMax.XYZ() - aOurMin.XYZ())).Modulus(), 1e-6 * aSize) << aFile << " #" << aLine[0];
            } else if (isCurved) {
                EXPECT_LE (aMeshVolume, aVolume * (1. + 1e-6)) << aFile << " #" << aLine[0];
                // A regular polygon of 12 sides covers about 95.5 % of its circle and one of 10
                // about 93.5 %, so the bound admits these but not one of 9, at about 92 %.
                EXPECT_GE (aMeshVolume, aVolume * 0.93) << aFile << " #" << aLine[0];
                // The corners of an inscribed polygon may miss the extreme points of the curve, so
                // the boxes agree only roughly.
                EXPECT_LT (aMin.Distance (aOurMin), 0.05 * aSize) << aFile << " #" << aLine[0];
                EXPECT_LT (aMax.Distance (aOurMax), 0.05 * aSize) << aFile << " #" << aLine[0];
            } else {
                // web-ifc meshes in single precision.
                EXPECT_NEAR (aMeshVolume, aVolume, std::abs (aVolume) * 1e-6) << aFile << " #" << aLine[0];
                EXPECT_LT (aMin.Distance (aOurMin), 1e-6 * aSize) << aFile << " #" << aLine[0];
                EXPECT_LT (aMax.Distance (aOurMax), 1e-6 * aSize) << aFile << " #" << aLine[0];
            }
            ++aCompared;
        }
        // If the mesher prints nothing, the loop above never runs. This keeps such a file from
        // passing unnoticed.
        EXPECT_GT (aCompared, 0u) << aFile << ": web-ifc meshed no product";
    }
}
