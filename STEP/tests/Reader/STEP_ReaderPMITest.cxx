// PMI of parts: semantic items (tolerances, datums, dimensions) with their
// attributes, annotations on planes, saved views and the links of PMI to
// faces, against XCAF on a real file and on small hand-written files.

#include <STEPTestPMI.hxx>
#include <STEPTestTree.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <STEP_Reader.hxx>

#include <Base_Settings.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Interface_Static.hxx>
#include <STEPCAFControl_Controller.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <XCAFDimTolObjects_DatumObject.hxx>
#include <XCAFDimTolObjects_GeomToleranceObject.hxx>
#include <XCAFDoc_Datum.hxx>
#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_GeomTolerance.hxx>
#include <XCAFDoc_View.hxx>
#include <XCAFDoc_ViewTool.hxx>
#include <XCAFView_Object.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDimTolObjects_DimensionObject.hxx>
#include <TCollection_HAsciiString.hxx>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace STEP_ReaderPMITestLocal {

using namespace STEPTestPMI;

//! Sets a static of OCCT's translators for the scope's life.
class StaticValue
{
public:
    StaticValue (const char* theName, const char* theValue) : myName (theName), myOld (Interface_Static::CVal (theName))
    {
        Interface_Static::SetCVal (theName, theValue);
    }
    ~StaticValue() { Interface_Static::SetCVal (myName.c_str(), myOld.c_str()); }

private:
    std::string myName, myOld;
};

//! "view (x,y,z) up (x,y,z)", rounded.
std::string Directions (const gp_Dir& theView, const gp_Dir& theUp)
{
    auto aText = [] (const gp_Dir& theDir) {
        return "(" + Number (std::round (theDir.X() * 1e6) / 1e6 + 0.) + "," + Number (std::round (theDir.Y() * 1e6) / 1e6 + 0.) + ","
             + Number (std::round (theDir.Z() * 1e6) / 1e6 + 0.) + ")";
    };
    return "view " + aText (theView) + " up " + aText (theUp);
}

//! The PMI of every part of a model.
struct PMIView
{
    std::vector<std::string> Data, Planes, Views;
    std::vector<std::string> Cameras; //!< view and up directions
    int                      Dimensions = 0, Tolerances = 0, Datums = 0;
    int                      LinkedShapes = 0; //!< subshapes with PMI attached
};

class PMICollector : public velto::ModelData_Model::VoidElementVisitor
{
public:
    void operator() (const velto::ModelData_Part& thePart) override
    {
        if (!myIsBRepFirst) {
            Collect (thePart);
        }
        const velto::ModelData_BRepRepresentation aRep = thePart.BRepRepresentation();
        if (aRep.IsNull()) {
            if (myIsBRepFirst) {
                Collect (thePart);
            }
            return;
        }
        aRep.Get();
        if (myIsBRepFirst) {
            Collect (thePart);
        }
        for (velto::ModelData_BRepRepresentation::SubshapeIterator anIt (aRep); anIt.HasNext();) {
            velto::ModelData_BRepRepresentation::PMIDataIterator aPMI (anIt.Next(), aRep);
            myView.LinkedShapes += aPMI.HasNext() ? 1 : 0;
        }
    }
    bool VisitEnter (const velto::ModelData_Assembly& theAssembly) override
    {
        Collect (theAssembly);
        return true;
    }

    PMIView myView;
    bool    myIsBRepFirst = false;

private:
    void Collect (const velto::ModelData_SceneGraphElement& theElement)
    {
        const velto::ModelData_PMITable aTable = theElement.PMI();
        if (aTable.IsNull()) {
            return;
        }
        ComponentText aCounts;
        for (velto::ModelData_PMITable::PMIDataIterator anIt (aTable); anIt.HasNext();) {
            myView.Data.push_back (DataText (anIt.Next(), aCounts));
        }
        myView.Dimensions += aCounts.myCounts[0];
        myView.Tolerances += aCounts.myCounts[1];
        myView.Datums += aCounts.myCounts[2];
        for (velto::ModelData_PMITable::PlaneIterator anIt (aTable); anIt.HasNext();) {
            myView.Planes.push_back (Utf8 (anIt.Next().Name()));
        }
        for (velto::ModelData_PMITable::SavedViewIterator anIt (aTable); anIt.HasNext();) {
            const velto::ModelData_PMISavedView& aView = anIt.Next();
            const velto::ModelData_PMICamera      aCamera = aView.Camera();
            int                                  anElements = 0;
            for (velto::ModelData_PMISavedView::GraphicalElementIterator anEl (aView); anEl.HasNext(); anEl.Next()) {
                ++anElements;
            }
            const gp_Pnt aLocation = aCamera.Location(), aTarget = aCamera.TargetPoint();
            myView.Cameras.push_back (Directions (gp_Dir (gp_Vec (aLocation, aTarget)), aCamera.UpDirection()));
            myView.Views.push_back (Utf8 (aView.Name()) + " at " + Number (aCamera.Location().X()) + "," + Number (aCamera.Location().Y()) + ","
                                    + Number (aCamera.Location().Z()) + " to " + Number (aCamera.TargetPoint().X()) + ","
                                    + Number (aCamera.TargetPoint().Y()) + "," + Number (aCamera.TargetPoint().Z()) + " up "
                                    + Number (aCamera.UpDirection().X()) + "," + Number (aCamera.UpDirection().Y()) + ","
                                    + Number (aCamera.UpDirection().Z()) + ", " + std::to_string (anElements) + " elements");
        }
    }
};

//! How a test reads: with or without threads, converting at once or when
//! first asked (the PMI tables or the B-rep first), the reader gone or not.
struct ReadMode
{
    bool IsConcurrent = false;
    bool IsDelayed    = false;
    bool IsBRepFirst  = false;
};

PMIView ReadPMI (const std::string& thePath, bool theReadPMI = true, const ReadMode& theMode = ReadMode())
{
    velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, theMode.IsConcurrent);
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    {
        velto::STEP_Reader aReader;
        aReader.Parameters().ReadPMI()           = theReadPMI;
        aReader.Parameters().DelayedConversion() = theMode.IsDelayed;
        EXPECT_TRUE (aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())));
        EXPECT_TRUE (aReader.Transfer (aModel));
    }
    velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, true);
    PMICollector aCollector;
    aCollector.myIsBRepFirst = theMode.IsBRepFirst;
    aModel.Accept (aCollector);
    return aCollector.myView;
}

struct XcafCounts
{
    int                      Dimensions = 0, Tolerances = 0, Datums = 0;
    std::vector<std::string> Views; //!< view and up directions
};

XcafCounts ReadXcaf (const std::string& thePath)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    aReader.SetNameMode (true);
    aReader.SetGDTMode (true);
    aReader.SetViewMode (true);
    XcafCounts aCounts;
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        ADD_FAILURE() << "XCAF cannot read " << thePath;
        return aCounts;
    }
    const Handle (XCAFDoc_DimTolTool) aTool = XCAFDoc_DocumentTool::DimTolTool (aDoc->Main());
    TDF_LabelSequence aLabels;
    aTool->GetDimensionLabels (aLabels);
    aCounts.Dimensions = aLabels.Length();
    aLabels.Clear();
    aTool->GetGeomToleranceLabels (aLabels);
    aCounts.Tolerances = aLabels.Length();
    aLabels.Clear();
    aTool->GetDatumLabels (aLabels);
    aCounts.Datums = aLabels.Length();
    aLabels.Clear();
    XCAFDoc_DocumentTool::ViewTool (aDoc->Main())->GetViewLabels (aLabels);
    for (TDF_LabelSequence::Iterator anIt (aLabels); anIt.More(); anIt.Next()) {
        Handle (XCAFDoc_View) aView;
        if (anIt.Value().FindAttribute (XCAFDoc_View::GetID(), aView)) {
            const Handle (XCAFView_Object) anObject = aView->GetObject();
            aCounts.Views.push_back (Directions (anObject->ViewDirection(), anObject->UpDirection()));
        }
    }
    anApp->Close (aDoc);
    return aCounts;
}

// The file's PMI is dimensions only, shown by tessellated annotations on
// two annotation planes and by placeholder callouts on two more, with two
// saved views.
TEST (STEP_ReaderPMI, Bug32745AsXcaf)
{
    const std::string aPath  = VeltoTest::DataPath ("step/bug32745_pmi1.stp");
    const PMIView     anOurs = ReadPMI (aPath);
    const XcafCounts  aPeer  = ReadXcaf (aPath);
    EXPECT_EQ (anOurs.Tolerances, aPeer.Tolerances);
    EXPECT_EQ (anOurs.Datums, aPeer.Datums);
    // XCAF makes 7 dimensions of the file's 10 (two of them without a value):
    // it does not know the complex instance of the oriented one (a directed
    // location with path), and drops the two diameters of hole patterns,
    // whose members reach their faces through ITEM_IDENTIFIED_REPRESENTATION_
    // USAGE of a set of items, which it does not follow. We read all 10.
    std::vector<std::string> aDimensions;
    int                      aTessellated = 0;
    for (const std::string& aText : anOurs.Data) {
        if (aText.find (" N(") != std::string::npos) {
            aDimensions.push_back (aText);
        } else if (aText.find ("{plane outline(poly") != std::string::npos && aText.find (" triangles ") != std::string::npos) {
            ++aTessellated;
        }
    }
    std::sort (aDimensions.begin(), aDimensions.end());
    const std::vector<std::string> anExpected = {
        "1 'Dimension.1' {plane} N(5: mod auxiliary, unit mm)",   "1 'Dimension.2' {plane} N(5: mod auxiliary, unit mm)",
        "1 'Dimension.3' {plane} N(15: mod auxiliary, unit mm)",  "1 'Linear Size.1' {plane} N(25: unit mm, pm 0.2/-0.2)",
        "1 'Linear Size.2' {plane} N(10: unit mm, pm -0.02/-0.04)", "1 'Linear Size.3' {plane} N(6.5: unit mm, pm 0.2/-0.2)",
        "1 'Linear Size.4' {plane} N(3.4: unit mm, pm 0.1/-0.1)",  "1 'Linear Size.5' {plane} N(3.4: unit mm, pm 0.1/-0.1)",
        "1 'Linear Size.6' {plane} N(6: unit mm, pm 0.1/-0.1)",   "1 'Oriented Linear Dimension.1' {plane} N(20: unit mm, pm 0.2/-0.2)",
    };
    EXPECT_EQ (aDimensions, anExpected);
    EXPECT_EQ (aTessellated, 10);
    // The plane '01' holds no annotation and gives none.
    EXPECT_EQ (anOurs.Planes, (std::vector<std::string> { "02", "03", "02", "03" }));
    // Cameras look and stand as XCAF's views do.
    EXPECT_EQ (anOurs.Cameras, aPeer.Views);
    EXPECT_EQ (anOurs.Views.size(), 2u);
    EXPECT_GT (anOurs.LinkedShapes, 0);

    const PMIView aWithout = ReadPMI (aPath, false);
    EXPECT_TRUE (aWithout.Data.empty());
    EXPECT_EQ (aWithout.LinkedShapes, 0);
}

// An INVISIBILITY added for one annotation: the model has no hidden PMI, so
// a callout, or the tessellated occurrence that draws it, is read as shown,
// as before, and is now told with its own kind (the occurrence was told as a
// body). A placeholder occurrence is not drawn, and without PMI nothing is
// read: then nothing is told. The PMI read stays the same, and so do the
// dimensions XCAF reads.
TEST (STEP_ReaderPMI, InvisibleAnnotationsAreToldAsShown)
{
    const std::string aPath = VeltoTest::DataPath ("step/bug32745_pmi1.stp");
    std::ifstream     aSource (aPath, std::ios::binary);
    const std::string aText ((std::istreambuf_iterator<char> (aSource)), std::istreambuf_iterator<char>());
    ASSERT_NE (aText.find ("#847=DRAUGHTING_CALLOUT('Oriented Linear Dimension.1',(#846))"), std::string::npos);
    ASSERT_NE (aText.find ("#846=TESSELLATED_ANNOTATION_OCCURRENCE('Oriented Linear Dimension.1',"), std::string::npos);
    ASSERT_NE (aText.find ("#1604=DRAUGHTING_CALLOUT('Linear Size.1',(#1607))"), std::string::npos);
    ASSERT_NE (aText.find ("#1607=ANNOTATION_PLACEHOLDER_OCCURRENCE("), std::string::npos);
    const size_t anEnd = aText.rfind ("ENDSEC;");
    ASSERT_NE (anEnd, std::string::npos);
    const struct
    {
        const char* myListed;
        const char* myTold; //!< with PMI; nullptr: nothing told
    } THE_CASES[] = {
        { "#847", "STEP: 1 invisible draughting callout(s) are read as shown, the first \"Oriented Linear Dimension.1\"" },
        { "#846", "STEP: 1 invisible annotation(s) are read as shown, the first \"Oriented Linear Dimension.1\"" },
        { "#1607", nullptr },
    };
    const PMIView aShown[] = { ReadPMI (aPath, true), ReadPMI (aPath, false) };
    const int     aDimensions = ReadXcaf (aPath).Dimensions;
    for (const auto& aCase : THE_CASES) {
        std::string aHidden = aText;
        aHidden.insert (anEnd, std::string ("#99999=INVISIBILITY((") + aCase.myListed + "));\n");
        const std::string aFile = VeltoTest::TempDir() + "/invisible-annotation.stp";
        std::ofstream (aFile, std::ios::binary) << aHidden;
        for (const bool isPMIRead : { true, false }) {
            SCOPED_TRACE (std::string (aCase.myListed) + (isPMIRead ? " with PMI" : " without PMI"));
            const bool            isTold = isPMIRead && aCase.myTold;
            VeltoTest::LogCapture aLog;
            const PMIView         anOurs = ReadPMI (aFile, isPMIRead);
            EXPECT_EQ (aLog.Count ("invisible"), isTold ? 1u : 0u) << aLog.All();
            if (isTold) {
                EXPECT_EQ (aLog.Count (aCase.myTold), 1u) << aLog.All();
            }
            EXPECT_EQ (anOurs.Data, aShown[isPMIRead ? 0 : 1].Data);
        }
        EXPECT_EQ (ReadXcaf (aFile).Dimensions, aDimensions);
    }
}

// Threads and delayed conversion change nothing: the PMI tables feed the
// faces' links whichever is asked first, also after the reader is gone.
TEST (STEP_ReaderPMI, SameWhateverTheOrder)
{
    const std::string aPath      = VeltoTest::DataPath ("step/bug32745_pmi1.stp");
    const PMIView     aReference = ReadPMI (aPath);
    ReadMode          aModes[4];
    aModes[0].IsConcurrent = true;
    aModes[1].IsDelayed    = true;
    aModes[2].IsDelayed    = true;
    aModes[2].IsBRepFirst  = true;
    aModes[3].IsDelayed    = true;
    aModes[3].IsConcurrent = true;
    aModes[3].IsBRepFirst  = true;
    for (const ReadMode& aMode : aModes) {
        const PMIView aView = ReadPMI (aPath, true, aMode);
        const std::string aName = std::string (aMode.IsConcurrent ? "threads" : "one thread") + (aMode.IsDelayed ? ", delayed" : "")
                                + (aMode.IsBRepFirst ? ", B-rep first" : "");
        EXPECT_EQ (aView.Data, aReference.Data) << aName;
        EXPECT_EQ (aView.Planes, aReference.Planes) << aName;
        EXPECT_EQ (aView.Views, aReference.Views) << aName;
        EXPECT_EQ (aView.LinkedShapes, aReference.LinkedShapes) << aName;
    }
}

//! A box with a datum, a flatness and a position tolerance and a distance
//! written by OCCT's XCAF writer with its GD&T, each with a presentation
//! (a segment on a plane), as AP242.
std::string OcctGdtFile (const std::string& thePath)
{
    STEPCAFControl_Controller::Init();
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    const Handle (XCAFDoc_ShapeTool)  aShapes = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    const Handle (XCAFDoc_DimTolTool) aGdt    = XCAFDoc_DocumentTool::DimTolTool (aDoc->Main());
    const TopoDS_Shape aBox  = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    const TDF_Label    aPart = aShapes->AddShape (aBox, false);
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (aBox, TopAbs_FACE, aFaces);
    TDF_Label aFaceLabels[6];
    for (int i = 0; i < 6; ++i) {
        aFaceLabels[i] = aShapes->AddSubShape (aPart, aFaces (i + 1));
    }
    auto aPresentation = [] (double theZ) {
        return BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., theZ), gp_Pnt (5., 0., theZ)).Shape();
    };
    const gp_Ax2 aPlane (gp_Pnt (0., 0., 40.), gp::DZ());

    const TDF_Label aDatumLabel = aGdt->AddDatum();
    Handle (XCAFDimTolObjects_DatumObject) aDatum = new XCAFDimTolObjects_DatumObject();
    aDatum->SetName (new TCollection_HAsciiString ("A"));
    aDatum->SetPosition (1);
    aDatum->SetPlane (aPlane);
    aDatum->SetPresentation (aPresentation (40.), new TCollection_HAsciiString ("Datum A"));
    XCAFDoc_Datum::Set (aDatumLabel)->SetObject (aDatum);
    TDF_LabelSequence aDatumFaces;
    aDatumFaces.Append (aFaceLabels[4]);
    aGdt->SetDatum (aDatumFaces, aDatumLabel);

    const XCAFDimTolObjects_GeomToleranceType aKinds[] = { XCAFDimTolObjects_GeomToleranceType_Flatness,
                                                           XCAFDimTolObjects_GeomToleranceType_Position };
    for (int i = 0; i < 2; ++i) {
        const TDF_Label aLabel = aGdt->AddGeomTolerance();
        Handle (XCAFDimTolObjects_GeomToleranceObject) aTolerance = new XCAFDimTolObjects_GeomToleranceObject();
        aTolerance->SetType (aKinds[i]);
        aTolerance->SetValue (i == 0 ? 0.05 : 0.1);
        aTolerance->SetPlane (aPlane);
        aTolerance->SetPresentation (aPresentation (41. + i), new TCollection_HAsciiString (i == 0 ? "Flatness.1" : "Position.1"));
        XCAFDoc_GeomTolerance::Set (aLabel)->SetObject (aTolerance);
        aGdt->SetGeomTolerance (aFaceLabels[i], aLabel);
        if (i == 1) {
            aGdt->SetDatumToGeomTol (aDatumLabel, aLabel);
        }
    }

    const TDF_Label aDimensionLabel = aGdt->AddDimension();
    Handle (XCAFDimTolObjects_DimensionObject) aDimension = new XCAFDimTolObjects_DimensionObject();
    aDimension->SetType (XCAFDimTolObjects_DimensionType_Location_LinearDistance);
    aDimension->SetValue (30.);
    aDimension->SetUpperTolValue (0.1);
    aDimension->SetLowerTolValue (-0.2);
    aDimension->SetPlane (aPlane);
    aDimension->SetPresentation (aPresentation (43.), new TCollection_HAsciiString ("Dimension.1"));
    XCAFDoc_Dimension::Set (aDimensionLabel)->SetObject (aDimension);
    aGdt->SetDimension (aFaceLabels[4], aFaceLabels[5], aDimensionLabel);

    StaticValue        aSchema ("write.step.schema", "AP242DIS");
    STEPCAFControl_Writer aWriter;
    aWriter.SetDimTolMode (true);
    EXPECT_TRUE (aWriter.Transfer (aDoc, STEPControl_AsIs));
    EXPECT_EQ (aWriter.Write (thePath.c_str()), IFSelect_RetDone);
    anApp->Close (aDoc);
    return thePath;
}

// A file OCCT writes from XCAF's GD&T reads to the same datums, tolerances
// and dimensions, each joined to its annotation; the datum's face and the
// faces the distance runs between carry PMI.
TEST (STEP_ReaderPMI, OcctGdtAsXcaf)
{
    const std::string aPath  = OcctGdtFile (VeltoTest::TempDir() + "/gdt.stp");
    const PMIView     anOurs = ReadPMI (aPath);
    const XcafCounts  aPeer  = ReadXcaf (aPath);
    EXPECT_EQ (anOurs.Dimensions, aPeer.Dimensions);
    EXPECT_EQ (anOurs.Tolerances, aPeer.Tolerances);
    EXPECT_EQ (anOurs.Datums, aPeer.Datums);
    const std::vector<std::string> anExpected = {
        "7 'Datum A' {plane outline(poly 1)} D(A)",
        "1 'Dimension.1' {plane outline(poly 1)} N(30: unit mm, pm 0.1/0.2)",
        "2 'Flatness.1' {plane outline(poly 1)} T(0.05: unit mm)",
        "2 'Position.1' {plane outline(poly 1)} T(0.1: unit mm, [ref 1A])",
    };
    EXPECT_EQ (anOurs.Data, anExpected);
    EXPECT_EQ (anOurs.LinkedShapes, 2);
}

} // namespace STEP_ReaderPMITestLocal
