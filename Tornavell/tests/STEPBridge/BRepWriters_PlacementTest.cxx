// Placements the B-rep formats cannot hold (a scale, a mirror): the
// converter's STEP, IGES and .brep files, read by the kernel's own readers,
// hold the solids of the source model as placed by its instances, and its
// SAT file, read by ezdxf, their box.

#include <BRepWriters_Shapes.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelG_WriterHelper.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellTest.hxx>
#include <TornavellTest_Plugins.hxx>
#include <UZBase_Plugin.hxx>

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QUuid THE_BRepWriters_IFCImporter ("3ECCAEA4-417A-417D-AD53-B8A7EFD4FAF8");

//! The model's solids, each occurrence moved by the kernel's own transform
//! (which copies the geometry under a scale).
TopoDS_Shape BRepWriters_PlacedShape (const velto::ModelData_Model& theModel)
{
    velto::internal::ModelG_WriterHelper::PlacedPartList anOccurrences;
    velto::internal::ModelG_WriterHelper::AccumulateParts (theModel, velto::internal::ModelData_SceneGraphElementAnyFilter(),
                                                           anOccurrences);
    TopoDS_Compound aCompound;
    BRep_Builder().MakeCompound (aCompound);
    for (const auto& anOccurrence : anOccurrences) {
        const velto::ModelData_BRepRepresentation aRep = anOccurrence.first.first.BRepRepresentation();
        if (aRep.IsNull() || aRep.Get().Size() == 0) {
            continue;
        }
        BRep_Builder().Add (aCompound, BRepBuilderAPI_Transform (aRep.Get().ToOCC(), anOccurrence.second.first, true).Shape());
    }
    return aCompound;
}

//! Converts theSource to STEP, IGES, .brep and SAT and compares what the
//! kernel reads from the first three with the expected figures; with
//! theIsPlanar also the box ezdxf reads from the SAT file (it meshes planar
//! faces only).
void BRepWriters_CheckOutputs (const QString& theSource, const BRepWriters::Figures& theExpected, bool theIsPlanar)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QStringList   aNames = { QStringLiteral ("out.step"), QStringLiteral ("out.igs"), QStringLiteral ("out.brep") };
    QStringList         anArgs = { QStringLiteral ("-i"), theSource, QStringLiteral ("-e") };
    for (const QString& aName : aNames) {
        anArgs << aDir.path() + QLatin1Char ('/') + aName;
    }
    const QString aSat = aDir.path() + QStringLiteral ("/out.sat");
    anArgs << aSat;
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), anArgs, aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_FALSE (aResult.myErr.contains (QStringLiteral ("ERROR"))) << aResult.myErr.toStdString();

    for (const QString& aName : aNames) {
        SCOPED_TRACE (aName.toStdString());
        const BRepWriters::Figures aRead = BRepWriters::Measure (BRepWriters::ReadWithKernel (aDir.path() + QLatin1Char ('/') + aName));
        ASSERT_EQ (aRead.myVolumes.size(), theExpected.myVolumes.size()) << aRead.Text();
        for (size_t i = 0; i < aRead.myVolumes.size(); ++i) {
            EXPECT_LE (BRepWriters::Relative (aRead.myVolumes[i], theExpected.myVolumes[i]), 1e-6) << i;
        }
        // Solids turned inside out would count negative.
        EXPECT_LE (BRepWriters::Relative (aRead.myVolume, theExpected.myVolume), 1e-6) << aRead.Text();
        EXPECT_LE (BRepWriters::Relative (aRead.myArea, theExpected.myArea), 1e-6) << aRead.Text() << " / " << theExpected.Text();
        EXPECT_LE (BRepWriters::BoxDeviation (aRead.myBox, theExpected.myBox), 1e-6);
    }

    // The SAT file as ezdxf reads it: the box of its bodies' meshes (their
    // vertices lie on the geometry's edges).
    if (!theIsPlanar) {
        return;
    }
    const QByteArray  aTests  = qgetenv ("VELTO_TESTS_DIR");
    const std::string aScript = (aTests.isEmpty() ? std::string ("Tornavell/tests") : aTests.toStdString())
                              + "/../../ACIS/tests/oracle/acis_oracle.py";
    QProcess anOracle;
    anOracle.start (QStringLiteral ("/usr/bin/python3"), { QString::fromStdString (aScript), QStringLiteral ("box"), aSat });
    ASSERT_TRUE (anOracle.waitForFinished (60000));
    ASSERT_EQ (anOracle.exitCode(), 0) << anOracle.readAllStandardError().toStdString();
    const QList<QByteArray> aValues = anOracle.readAllStandardOutput().simplified().split (' ');
    ASSERT_EQ (aValues.size(), 6);
    const Bnd_Box aSatBox = [&aValues] {
        Bnd_Box aBox;
        aBox.Update (aValues[0].toDouble(), aValues[1].toDouble(), aValues[2].toDouble(), aValues[3].toDouble(),
                     aValues[4].toDouble(), aValues[5].toDouble());
        return aBox;
    }();
    EXPECT_LE (BRepWriters::BoxDeviation (aSatBox, theExpected.myBox), 1e-6) << anOracle.program().toStdString();
}

} // namespace

// Roof-01_BCAD.ifc's Window01 maps its solids through a transformation with
// scale 0.001 (its representation is in metres).
TEST (BRepWriters_PlacementTest, ScaledMappedItemKeepsItsSizeAndPlace)
{
    const auto aPlugin = TornavellTest::LoadPlugin ("libIFCBridge.so");
    ASSERT_TRUE (aPlugin);
    const auto anImporter = std::dynamic_pointer_cast<velto::TornavellLib_Importer> (aPlugin->Create (THE_BRepWriters_IFCImporter));
    ASSERT_TRUE (anImporter);
    const QString              aSource = TornavellTest::DataPath (QStringLiteral ("ifc/Roof-01_BCAD.ifc"));
    velto::ModelData_Model     aModel;
    velto::Base_ProgressStatus aStatus;
    ASSERT_TRUE (anImporter->Transfer (aSource, aModel, aStatus));
    const BRepWriters::Figures anExpected = BRepWriters::Measure (BRepWriters_PlacedShape (aModel));
    ASSERT_GT (anExpected.mySolids, 3);
    // The whole roof stays within 40 m.
    ASSERT_LT (anExpected.Diagonal(), 5e4);
    BRepWriters_CheckOutputs (aSource, anExpected, true);
}

// A native model: one part placed plainly, mirrored, scaled, and mirrored
// with a scale inside an assembly that is itself scaled.
TEST (BRepWriters_PlacementTest, MirroredAndScaledInstances)
{
    const velto::ModelData_Part aPart (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (3., 1., 0.), gp_Dir (0.2, 0., 1.)), 2., 7.).Shape()),
                                       velto::Base_UTF16String ("Peg"));
    gp_Trsf aMirror;
    aMirror.SetMirror (gp_Ax2 (gp_Pnt (10., 0., 0.), gp_Dir (1., 0.5, 0.)));
    gp_Trsf aScale;
    aScale.SetScale (gp_Pnt (0., 20., 0.), 2.5);
    gp_Trsf aMirrorScale;
    aMirrorScale.SetScale (gp_Pnt (-20., 0., 5.), -0.5);
    velto::ModelData_Assembly anInner (velto::Base_UTF16String ("Inner"));
    anInner.AddInstance (aPart, velto::ModelData_Transformation (aMirrorScale), velto::Base_UTF16String ("mirrored small"));
    anInner.AddInstance (aPart, velto::ModelData_Transformation (gp_Trsf()), velto::Base_UTF16String ("plain"));
    velto::ModelData_Assembly aRoot (velto::Base_UTF16String ("Root"));
    aRoot.AddInstance (aPart, velto::Base_UTF16String ("plain"));
    aRoot.AddInstance (aPart, velto::ModelData_Transformation (aMirror), velto::Base_UTF16String ("mirrored"));
    aRoot.AddInstance (aPart, velto::ModelData_Transformation (aScale), velto::Base_UTF16String ("scaled"));
    gp_Trsf anInnerPlacement;
    anInnerPlacement.SetScale (gp_Pnt (0., 0., 0.), 3.);
    anInnerPlacement.SetTranslationPart (gp_Vec (0., 0., 40.));
    aRoot.AddInstance (anInner, velto::ModelData_Transformation (anInnerPlacement), velto::Base_UTF16String ("inner"));
    velto::ModelData_Model aModel;
    aModel.AddRoot (aRoot);
    const BRepWriters::Figures anExpected = BRepWriters::Measure (BRepWriters_PlacedShape (aModel));
    ASSERT_EQ (anExpected.mySolids, 5);

    QTemporaryDir aDir;
    const QString aSource = aDir.path() + QStringLiteral ("/placed.xml");
    ASSERT_TRUE (aModel.Save (velto::Base_UTF16String (aSource.toUtf8().constData())));
    BRepWriters_CheckOutputs (aSource, anExpected, false);
}

// The same roof through a JT file: its placements keep Window01's scale, so
// the STEP file made from the JT file holds what the IFC file's STEP holds.
TEST (BRepWriters_PlacementTest, ScaledMappedItemThroughJT)
{
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    const QString       aSource = TornavellTest::DataPath (QStringLiteral ("ifc/Roof-01_BCAD.ifc"));
    const QString       aJT     = aDir.path() + QStringLiteral ("/roof.jt");
    const QString       aDirect = aDir.path() + QStringLiteral ("/direct.step");
    const QString       aViaJT  = aDir.path() + QStringLiteral ("/via_jt.step");
    const QString       aConv   = TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv");
    for (const QStringList& anArgs : {QStringList {QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), aJT, aDirect},
                                      QStringList {QStringLiteral ("-i"), aJT, QStringLiteral ("-e"), aViaJT}}) {
        const TornavellTest::Result aResult = TornavellTest::Run (aConv, anArgs, aUser.Environment(), aDir.path());
        ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
        // reading the JT file and writing STEP from it say nothing
        EXPECT_TRUE (anArgs[1] != aJT || !(aResult.myOut + aResult.myErr).contains (QStringLiteral ("WARNING"))) << aResult.myErr.toStdString();
    }
    const BRepWriters::Figures anExpected = BRepWriters::Measure (BRepWriters::ReadWithKernel (aDirect));
    const BRepWriters::Figures aRead      = BRepWriters::Measure (BRepWriters::ReadWithKernel (aViaJT));
    ASSERT_GT (anExpected.mySolids, 3);
    ASSERT_LT (anExpected.Diagonal(), 5e4);
    EXPECT_EQ (anExpected.mySolids, aRead.mySolids);
    EXPECT_LE (BRepWriters::BoxDeviation (aRead.myBox, anExpected.myBox), 1e-6) << aRead.Text() << " / " << anExpected.Text();
    EXPECT_LE (BRepWriters::Relative (aRead.myArea, anExpected.myArea), 1e-6) << aRead.Text() << " / " << anExpected.Text();
    EXPECT_LE (BRepWriters::Relative (aRead.myVolume, anExpected.myVolume), 1e-6) << aRead.Text() << " / " << anExpected.Text();
}

// A part that holds only a closed mesh (a 2 x 3 x 4 box, outward triangles),
// placed plainly, scaled, mirrored and mirrored with a scale: the kernel
// reads each copy from the B-rep files at its size and place, none inside
// out.
TEST (BRepWriters_PlacementTest, ScaledAndMirroredMeshes)
{
    const velto::ModelData_Point aCorners[8] = {{0., 0., 0.}, {2., 0., 0.}, {2., 3., 0.}, {0., 3., 0.},
                                         {0., 0., 4.}, {2., 0., 4.}, {2., 3., 4.}, {0., 3., 4.}};
    const int aTriangles[36] = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};
    velto::ModelData_IndexedTriangleSet aMesh (velto::ModelData_BaseObject::initialized {});
    aMesh.AddCoordinates (aCorners, 8, aTriangles, 36);
    const velto::ModelData_Part aPart (velto::ModelData_PolyRepresentation (aMesh), velto::Base_UTF16String ("Brick"));

    gp_Trsf aScale;
    aScale.SetScale (gp_Pnt (0., 20., 0.), 2.5);
    gp_Trsf aMirror;
    aMirror.SetMirror (gp_Ax2 (gp_Pnt (10., 0., 0.), gp_Dir (1., 0.5, 0.)));
    gp_Trsf aMirrorScale;
    aMirrorScale.SetScale (gp_Pnt (-20., 0., 5.), -0.5);
    const gp_Trsf             aPlacements[4] = {gp_Trsf(), aScale, aMirror, aMirrorScale};
    velto::ModelData_Assembly aRoot (velto::Base_UTF16String ("Root"));
    Bnd_Box                   anExpectedBox;
    double                    anExpectedVolume = 0.;
    for (const gp_Trsf& aTrsf : aPlacements) {
        aRoot.AddInstance (aPart, velto::ModelData_Transformation (aTrsf), velto::Base_UTF16String ("brick"));
        for (const velto::ModelData_Point& aCorner : aCorners) {
            anExpectedBox.Add (gp_Pnt (aCorner.X(), aCorner.Y(), aCorner.Z()).Transformed (aTrsf));
        }
        anExpectedVolume += 24. * std::pow (std::abs (aTrsf.ScaleFactor()), 3);
    }
    velto::ModelData_Model aModel;
    aModel.AddRoot (aRoot);
    QTemporaryDir aDir;
    const QString aSource = aDir.path() + QStringLiteral ("/bricks.xml");
    ASSERT_TRUE (aModel.Save (velto::Base_UTF16String (aSource.toUtf8().constData())));

    TornavellTest::User aUser;
    const QStringList   aNames = {QStringLiteral ("out.step"), QStringLiteral ("out.igs"), QStringLiteral ("out.brep")};
    QStringList         anArgs = {QStringLiteral ("-i"), aSource, QStringLiteral ("-e")};
    for (const QString& aName : aNames) {
        anArgs << aDir.path() + QLatin1Char ('/') + aName;
    }
    const TornavellTest::Result aResult =
        TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"), anArgs, aUser.Environment(), aDir.path());
    ASSERT_EQ (aResult.myStatus, 0) << aResult.myOut.toStdString() << aResult.myErr.toStdString();
    EXPECT_FALSE ((aResult.myOut + aResult.myErr).contains (QStringLiteral ("WARNING"))) << aResult.myErr.toStdString();
    for (const QString& aName : aNames) {
        SCOPED_TRACE (aName.toStdString());
        const TopoDS_Shape aShape = BRepWriters::ReadWithKernel (aDir.path() + QLatin1Char ('/') + aName);
        ASSERT_FALSE (aShape.IsNull());
        const BRepWriters::Figures aRead = BRepWriters::Measure (aShape);
        EXPECT_LE (BRepWriters::BoxDeviation (aRead.myBox, anExpectedBox), 1e-6) << aRead.Text();
        // The faces of a faceted B-rep come back unsewn: their signed volume
        // integrals add up to the bricks' volume only when every face of
        // every copy looks outward.
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (aShape, aProps, BRepWriters::THE_BRepWriters_Precision);
        const double aVolume = aProps.Mass();
        EXPECT_LE (BRepWriters::Relative (aVolume, anExpectedVolume), 1e-6) << aRead.Text();
    }
}
