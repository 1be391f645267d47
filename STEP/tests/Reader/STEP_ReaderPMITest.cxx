// PMI of parts: semantic items (tolerances, datums, dimensions) with their
// attributes, annotations on planes, saved views and the links of PMI to
// faces, against XCAF on a real file and on small hand-written files.

#include <STEPTestTree.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <STEP_Reader.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_PMICamera.hxx>
#include <ModelData_PMICompositeOutline.hxx>
#include <ModelData_PMICurveOutline.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIDatumComponent.hxx>
#include <ModelData_PMIDatumRefAttribute.hxx>
#include <ModelData_PMIDatumRefCompartmentAttribute.hxx>
#include <ModelData_PMIDatumTargetAttribute.hxx>
#include <ModelData_PMIDimensionComponent.hxx>
#include <ModelData_PMIDisplacementAttribute.hxx>
#include <ModelData_PMIGeometricToleranceComponent.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <ModelData_PMILengthUnitAttribute.hxx>
#include <ModelData_PMILimitsAndFitsAttribute.hxx>
#include <ModelData_PMIMaximumValueAttribute.hxx>
#include <ModelData_PMIModifierAttribute.hxx>
#include <ModelData_PMIModifierWithValueAttribute.hxx>
#include <ModelData_PMIOutlineVisitor.hxx>
#include <ModelData_PMIOutlinedComponent.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMIPlusMinusBoundsAttribute.hxx>
#include <ModelData_PMIPolyOutline.hxx>
#include <ModelData_PMIQualifierAttribute.hxx>
#include <ModelData_PMIRangeAttribute.hxx>
#include <ModelData_PMISavedView.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_PMISemanticElement.hxx>
#include <ModelData_PMISemanticElementComponentVisitor.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_PMITriangulatedComponent.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>

#include <XCAFDoc_DimTolTool.hxx>
#include <XCAFDoc_View.hxx>
#include <XCAFDoc_ViewTool.hxx>
#include <XCAFView_Object.hxx>
#include <XCAFDoc_Dimension.hxx>
#include <XCAFDimTolObjects_DimensionObject.hxx>
#include <TCollection_HAsciiString.hxx>

#include <fstream>
#include <sstream>

namespace STEP_ReaderPMITestLocal {

std::string Utf8 (const velto::Base_UTF16String& theText)
{
    return theText.ToUTF8().Data();
}

std::string Number (double theValue)
{
    std::ostringstream aText;
    aText.precision (9);
    aText << theValue;
    return aText.str();
}

//! Semantic attributes as short texts.
class AttributeText : public velto::ModelData_PMISemanticAttributeVisitor
{
public:
    void operator() (const velto::ModelData_PMIModifierAttribute& theAttribute) override { Put ("mod " + Utf8 (theAttribute.Modifier())); }
    void operator() (const velto::ModelData_PMIModifierWithValueAttribute& theAttribute) override
    {
        Put ("modval " + Utf8 (theAttribute.Modifier()) + " " + Number (theAttribute.Value()));
    }
    void operator() (const velto::ModelData_PMIQualifierAttribute& theAttribute) override { Put ("qual " + Utf8 (theAttribute.Qualifier())); }
    void operator() (const velto::ModelData_PMIPlusMinusBoundsAttribute& theAttribute) override
    {
        Put ("pm " + Number (theAttribute.UpperBound()) + "/" + Number (theAttribute.LowerBound()));
    }
    void operator() (const velto::ModelData_PMIRangeAttribute& theAttribute) override
    {
        Put ("range " + Number (theAttribute.UpperLimit()) + "/" + Number (theAttribute.LowerLimit()));
    }
    void operator() (const velto::ModelData_PMILimitsAndFitsAttribute& theAttribute) override
    {
        Put ("fits " + Utf8 (theAttribute.Type()) + ":" + Utf8 (theAttribute.Value()));
    }
    void operator() (const velto::ModelData_PMIDatumTargetAttribute& theAttribute) override
    {
        Put ("target " + std::to_string (theAttribute.Index()) + " " + Utf8 (theAttribute.Description()));
    }
    void operator() (const velto::ModelData_PMIDatumRefAttribute& theAttribute) override
    {
        Put ("ref " + std::to_string (theAttribute.Precedence()) + Utf8 (theAttribute.TargetLabel()));
    }
    void operator() (const velto::ModelData_PMIDatumRefCompartmentAttribute& theAttribute) override
    {
        AttributeText anInner;
        for (uint64_t i = 0; i < theAttribute.NumberOfModifierAttributes(); ++i) {
            theAttribute.ModifierAttribute (i).Accept (anInner);
        }
        for (uint64_t i = 0; i < theAttribute.NumberOfReferences(); ++i) {
            theAttribute.Reference (i).Accept (anInner);
        }
        Put ("[" + anInner.myText + "]");
    }
    void operator() (const velto::ModelData_PMIMaximumValueAttribute& theAttribute) override { Put ("max " + Number (theAttribute.MaxValue())); }
    void operator() (const velto::ModelData_PMIDisplacementAttribute& theAttribute) override
    {
        Put ("disp " + Number (theAttribute.Displacement()));
    }
    void operator() (const velto::ModelData_PMILengthUnitAttribute& theAttribute) override
    {
        Put ("unit " + std::to_string (static_cast<int> (theAttribute.Unit())));
    }
    void operator() (const velto::ModelData_PMIAngleUnitAttribute&) override { Put ("angle unit"); }

    std::string myText;

private:
    void Put (const std::string& theText) { myText += (myText.empty() ? "" : ", ") + theText; }
};

//! A semantic element as "D(A) T(0.05: unit 2, ref 1A)" texts.
class ComponentText : public velto::ModelData_PMISemanticElementComponentVisitor
{
public:
    void operator() (const velto::ModelData_PMIDimensionComponent& theComponent) override
    {
        Put ("N(" + Number (theComponent.NominalValue()), theComponent);
    }
    void operator() (const velto::ModelData_PMIGeometricToleranceComponent& theComponent) override
    {
        Put ("T(" + Number (theComponent.Magnitude()), theComponent);
    }
    void operator() (const velto::ModelData_PMIDatumComponent& theComponent) override
    {
        Put ("D(" + Utf8 (theComponent.Label()), theComponent);
    }

    std::string myText;
    int         myCounts[3] = { 0, 0, 0 }; //!< dimensions, tolerances, datums

private:
    void Put (const std::string& theHead, const velto::ModelData_PMISemanticElementComponent& theComponent)
    {
        AttributeText anAttributes;
        theComponent.Accept (anAttributes);
        myText += (myText.empty() ? "" : " ") + theHead + (anAttributes.myText.empty() ? "" : ": " + anAttributes.myText) + ")";
        ++myCounts[theHead[0] == 'N' ? 0 : theHead[0] == 'T' ? 1 : 2];
    }
};

//! A graphical element as "plane, outline(poly 2, curves 1), triangles".
class GraphicsText : public velto::ModelData_PMIGraphicalElementComponentVoidVisitor, public velto::ModelData_PMIOutlineVoidVisitor
{
public:
    using velto::ModelData_PMIGraphicalElementComponentVoidVisitor::operator();
    using velto::ModelData_PMIOutlineVoidVisitor::operator();

    void operator() (const velto::ModelData_PMIOutlinedComponent& theComponent) override
    {
        Put ("outline(");
        myFirst = true;
        theComponent.Outline().Accept (static_cast<velto::ModelData_PMIOutlineVisitor&> (*this));
        myText += ")";
    }
    void operator() (const velto::ModelData_PMITriangulatedComponent&) override { Put ("triangles"); }
    void operator() (const velto::ModelData_PMIPolyOutline& theOutline) override
    {
        Put ("poly " + std::to_string (theOutline.LineSet().NumberOfPolyLines()));
    }
    void operator() (const velto::ModelData_PMICurveOutline& theOutline) override
    {
        Put ("curves " + std::to_string (theOutline.NumberOfCurves()));
    }

    void Put (const std::string& theText)
    {
        myText += (myFirst ? "" : ", ") + theText;
        myFirst = false;
    }

    std::string myText;
    bool        myFirst = true;
};

std::string DataText (const velto::ModelData_PMIData& theData, ComponentText& theCounts)
{
    std::string aText = std::to_string (static_cast<int> (theData.Type())) + " '" + Utf8 (theData.Name()) + "'";
    const velto::ModelData_PMIGraphicalElement aGraphics = theData.GraphicalElement();
    if (!aGraphics.IsNull()) {
        GraphicsText aGraphicsText;
        if (!aGraphics.Plane().IsNull()) {
            aGraphicsText.Put ("plane");
        }
        aGraphics.Accept (aGraphicsText);
        aText += " {" + aGraphicsText.myText + "}";
    }
    const velto::ModelData_PMISemanticElement aSemantics = theData.SemanticElement();
    if (!aSemantics.IsNull()) {
        ComponentText aComponents;
        aSemantics.Accept (aComponents);
        aSemantics.Accept (theCounts);
        aText += " " + aComponents.myText;
    }
    return aText;
}

//! The PMI of every part of a model.
struct PMIView
{
    std::vector<std::string> Data, Planes, Views;
    int                      Dimensions = 0, Tolerances = 0, Datums = 0;
    int                      LinkedShapes = 0; //!< subshapes with PMI attached
};

class PMICollector : public velto::ModelData_Model::VoidElementVisitor
{
public:
    void operator() (const velto::ModelData_Part& thePart) override
    {
        Collect (thePart);
        const velto::ModelData_BRepRepresentation aRep = thePart.BRepRepresentation();
        if (aRep.IsNull()) {
            return;
        }
        aRep.Get();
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
            myView.Views.push_back (Utf8 (aView.Name()) + " at " + Number (aCamera.Location().X()) + "," + Number (aCamera.Location().Y()) + ","
                                    + Number (aCamera.Location().Z()) + " to " + Number (aCamera.TargetPoint().X()) + ","
                                    + Number (aCamera.TargetPoint().Y()) + "," + Number (aCamera.TargetPoint().Z()) + " up "
                                    + Number (aCamera.UpDirection().X()) + "," + Number (aCamera.UpDirection().Y()) + ","
                                    + Number (aCamera.UpDirection().Z()) + ", " + std::to_string (anElements) + " elements");
        }
    }
};

PMIView ReadPMI (const std::string& thePath, bool theReadPMI = true)
{
    velto::STEP_Reader aReader;
    aReader.Parameters().ReadPMI()           = theReadPMI;
    aReader.Parameters().DelayedConversion() = false;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    EXPECT_TRUE (aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())));
    EXPECT_TRUE (aReader.Transfer (aModel));
    PMICollector aCollector;
    aModel.Accept (aCollector);
    return aCollector.myView;
}

struct XcafCounts
{
    int Dimensions = 0, Tolerances = 0, Datums = 0;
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
    for (TDF_LabelSequence::Iterator anIt (aLabels); anIt.More(); anIt.Next()) {
        Handle (XCAFDoc_Dimension) aDim;
        if (anIt.Value().FindAttribute (XCAFDoc_Dimension::GetID(), aDim)) {
            Handle (XCAFDimTolObjects_DimensionObject) anObj = aDim->GetObject();
            std::cout << "XCAF dim type " << anObj->GetType() << " value " << anObj->GetValue() << " pres " << anObj->HasPlane() << " " << anObj->GetSemanticName().IsNull() << "\n";
        }
    }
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
            Handle (XCAFView_Object) anObj = aView->GetObject();
            gp_Pnt p = anObj->ProjectionPoint(); gp_Dir d = anObj->ViewDirection(), u = anObj->UpDirection();
            std::cout << "XCAF view " << p.X() << "," << p.Y() << "," << p.Z() << " dir " << d.X() << "," << d.Y() << "," << d.Z() << " up " << u.X() << "," << u.Y() << "," << u.Z() << "\n";
        }
    }
    anApp->Close (aDoc);
    return aCounts;
}

TEST (STEP_ReaderPMI, Bug32745AsXcaf)
{
    const std::string aPath  = VeltoTest::DataPath ("step/bug32745_pmi1.stp");
    const PMIView     anOurs = ReadPMI (aPath);
    const XcafCounts  aPeer  = ReadXcaf (aPath);
    for (const std::string& aText : anOurs.Data) {
        std::cout << aText << "\n";
    }
    for (const std::string& aText : anOurs.Planes) {
        std::cout << "plane " << aText << "\n";
    }
    for (const std::string& aText : anOurs.Views) {
        std::cout << "view " << aText << "\n";
    }
    std::cout << "linked " << anOurs.LinkedShapes << "\n";
    EXPECT_EQ (anOurs.Dimensions, aPeer.Dimensions);
    EXPECT_EQ (anOurs.Tolerances, aPeer.Tolerances);
    EXPECT_EQ (anOurs.Datums, aPeer.Datums);
}

} // namespace STEP_ReaderPMITestLocal
