// A native file whose free-form part asks for its validation properties,
// converted to STEP by tornavellconv: the area, volume and centroid it
// computes and writes, read back by OCCT, against the closed forms and
// against OCCT's own adaptive integration of the solid given. Reals are
// written with nine significant digits: they must agree to that. (The solid
// OCCT reads back is no reference: it projects the caps' pcurves anew, 5e-6
// off in area.)

#include <TornavellTest.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_ValidationPropertyProvider.hxx>

#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <GProp_GProps.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_Area.hxx>
#include <XCAFDoc_Centroid.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XCAFDoc_Volume.hxx>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

//! What the written file must say of one solid, converted to B-splines and
//! moved off the origin.
struct STEPBridge_VPCase
{
    const char*                   myName;
    std::function<TopoDS_Shape()> myMake;
    double                        myArea;
    double                        myVolume;
    gp_Pnt                        myCentroid; //!< before the move
};

TopoDS_Shape STEPBridge_VPNurbs (const TopoDS_Shape& theShape)
{
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (10., -5., 2.));
    return BRepBuilderAPI_NurbsConvert (BRepBuilderAPI_Transform (theShape, aMove, true).Shape(), true).Shape();
}

} // namespace

TEST (STEPBridge_ValidationPropertiesTest, FreeFormSolidIsWrittenExact)
{
    const STEPBridge_VPCase THE_CASES[] = {
        { "cylinder", [] { return BRepPrimAPI_MakeCylinder (3., 30.).Shape(); }, 2. * M_PI * 3. * 33., M_PI * 9. * 30., gp_Pnt (0., 0., 15.) },
        { "sphere", [] { return BRepPrimAPI_MakeSphere (2.5).Shape(); }, 4. * M_PI * 6.25, 4. / 3. * M_PI * 2.5 * 6.25, gp_Pnt (0., 0., 0.) },
    };
    TornavellTest::User aUser;
    QTemporaryDir       aDir;
    for (const STEPBridge_VPCase& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.myName);
        const TopoDS_Shape    aSolid = STEPBridge_VPNurbs (aCase.myMake());
        velto::ModelData_Part aPart (velto::ModelData_BRepRepresentation (aSolid), velto::Base_UTF16String (aCase.myName));
        velto::ModelData_PropertyTable aTable (velto::ModelData_BaseObject::initialized{});
        aTable.AddProvider (std::make_shared<velto::ModelData_ValidationPropertyProvider> (aPart, 7));
        aPart.AddProperties (aTable);
        velto::ModelData_Model aModel;
        aModel.AddRoot (aPart);
        const QString aSource = aDir.path() + QStringLiteral ("/%1.xml").arg (QLatin1String (aCase.myName));
        const QString aTarget = aDir.path() + QStringLiteral ("/%1.stp").arg (QLatin1String (aCase.myName));
        ASSERT_TRUE (aModel.Save (velto::Base_UTF16String (aSource.toUtf8().constData())));

        const TornavellTest::Result aRun = TornavellTest::Run (TornavellTest::AppDir() + QStringLiteral ("/bin/tornavellconv"),
                                                               { QStringLiteral ("-i"), aSource, QStringLiteral ("-e"), aTarget },
                                                               aUser.Environment(), aDir.path());
        const std::string aLog = (aRun.myOut + QStringLiteral ("\n--- stderr ---\n") + aRun.myErr).toStdString();
        ASSERT_EQ (aRun.myStatus, 0) << aLog;
        EXPECT_TRUE (aRun.myErr.isEmpty()) << aLog;
        EXPECT_TRUE (aRun.myOut.contains (QStringLiteral ("Importing %1...Done.").arg (aSource))) << aLog;
        EXPECT_TRUE (aRun.myOut.contains (QStringLiteral ("Exporting %1...Done.").arg (aTarget))) << aLog;

        Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
        Handle (TDocStd_Document) aDoc;
        anApp->NewDocument ("MDTV-XCAF", aDoc);
        STEPCAFControl_Reader aReader;
        aReader.SetPropsMode (true);
        ASSERT_EQ (aReader.ReadFile (aTarget.toUtf8().constData()), IFSelect_RetDone);
        ASSERT_TRUE (aReader.Transfer (aDoc));
        TDF_LabelSequence aFree;
        XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aFree);
        ASSERT_EQ (aFree.Length(), 1);
        double anArea = 0., aVolume = 0.;
        gp_Pnt aCentroid;
        ASSERT_TRUE (XCAFDoc_Area::Get (aFree.First(), anArea)) << aLog;
        ASSERT_TRUE (XCAFDoc_Volume::Get (aFree.First(), aVolume)) << aLog;
        ASSERT_TRUE (XCAFDoc_Centroid::Get (aFree.First(), aCentroid)) << aLog;

        // OCCT's finest integration of the solid given, where the fixed
        // order is 2e-3 off.
        GProp_GProps anOcctArea, anOcctVolume;
        BRepGProp::SurfaceProperties (aSolid, anOcctArea, 1e-12);
        BRepGProp::VolumeProperties (aSolid, anOcctVolume, 1e-12);
        for (const double anExpected : { aCase.myArea, anOcctArea.Mass() }) {
            EXPECT_NEAR (anArea, anExpected, 1e-8 * anExpected) << aLog;
        }
        for (const double anExpected : { aCase.myVolume, anOcctVolume.Mass() }) {
            EXPECT_NEAR (aVolume, anExpected, 1e-8 * anExpected) << aLog;
        }
        EXPECT_LT (aCentroid.Distance (aCase.myCentroid.Translated (gp_Vec (10., -5., 2.))), 1e-7);
        EXPECT_LT (aCentroid.Distance (anOcctVolume.CentreOfMass()), 1e-7);
        anApp->Close (aDoc);
    }
}
