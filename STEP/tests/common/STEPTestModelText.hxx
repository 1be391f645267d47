#ifndef _STEPTestModelText_HeaderFile
#define _STEPTestModelText_HeaderFile

// What a read made, for tests, benchmarks and fuzz targets alike (no test
// framework here): the whole model as one text that compares, and a walk
// that reads every table of a model the way a user of the model would.
// Include it as <STEP/tests/common/STEPTestModelText.hxx>.

#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_PMICamera.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_PMIDatumComponent.hxx>
#include <ModelData_PMIDimensionComponent.hxx>
#include <ModelData_PMIGeometricToleranceComponent.hxx>
#include <ModelData_PMIGraphicalElement.hxx>
#include <ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <ModelData_PMIPlane.hxx>
#include <ModelData_PMISavedView.hxx>
#include <ModelData_PMISemanticAttributeVisitor.hxx>
#include <ModelData_PMISemanticElement.hxx>
#include <ModelData_PMISemanticElementComponentVisitor.hxx>
#include <ModelData_PMITable.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_Transformation.hxx>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <unordered_set>

namespace STEPTest {

//! Everything of a model that a read decides, as one text: the tree with
//! names and composed placements, and for each part its topology counts,
//! volume and area (rounded to 1e-12 relative: summation order may differ
//! by an ulp) and the colour of each face.
class ModelText
{
public:
    static std::string Of (const velto::ModelData_Model& theModel)
    {
        ModelText aText;
        for (velto::ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
            aText.Element (anIt.Next(), std::string(), gp_Trsf());
        }
        return aText.myText.str();
    }

private:
    ModelText() { myText.precision (17); }

    static std::string Utf8 (const velto::Base_UTF16String& theText) { return theText.ToUTF8().Data(); }

    void Element (const velto::ModelData_SceneGraphElement& theElement, const std::string& thePath, const gp_Trsf& thePlacement)
    {
        if (theElement.TypeId() == velto::ModelData_Instance::GetTypeId()) {
            const auto& anInstance = static_cast<const velto::ModelData_Instance&> (theElement);
            gp_Trsf     aPlacement = thePlacement;
            if (anInstance.HasTransformation()) {
                aPlacement = aPlacement * static_cast<const gp_Trsf&> (anInstance.Transformation());
            }
            Element (anInstance.Reference(), thePath + "/[" + Utf8 (anInstance.Name()) + "]", aPlacement);
            return;
        }
        const std::string aPath = thePath + "/" + Utf8 (theElement.Name());
        myText << aPath;
        for (int r = 1; r <= 3; ++r) {
            for (int c = 1; c <= 4; ++c) {
                myText << " " << thePlacement.Value (r, c);
            }
        }
        myText << "\n";
        if (theElement.TypeId() == velto::ModelData_Assembly::GetTypeId()) {
            for (velto::ModelData_Model::ElementIterator anIt (theElement); anIt.HasNext();) {
                Element (anIt.Next(), aPath, thePlacement);
            }
            return;
        }
        const velto::ModelData_BRepRepresentation aRep = static_cast<const velto::ModelData_Part&> (theElement).BRepRepresentation();
        if (aRep.IsNull()) {
            return;
        }
        const TopoDS_Shape aShape = aRep.Get().ToOCC();
        for (TopAbs_ShapeEnum aType : { TopAbs_SOLID, TopAbs_SHELL, TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX }) {
            TopTools_IndexedMapOfShape aMap;
            TopExp::MapShapes (aShape, aType, aMap);
            myText << " " << aMap.Extent();
        }
        GProp_GProps aVolume, anArea;
        BRepGProp::VolumeProperties (aShape, aVolume);
        BRepGProp::SurfaceProperties (aShape, anArea);
        myText << " " << std::round (aVolume.Mass() * 1.e12 / std::max (1., std::abs (aVolume.Mass()))) << " "
               << std::round (anArea.Mass() * 1.e12 / std::max (1., std::abs (anArea.Mass())));
        TopTools_IndexedMapOfShape aFaces;
        TopExp::MapShapes (aShape, TopAbs_FACE, aFaces);
        for (int i = 1; i <= aFaces.Extent(); ++i) {
            velto::ModelData_Color aColor;
            if (aRep.Appearance (aFaces (i)).ToColor (aColor)) {
                myText << " [" << aColor.R() << " " << aColor.G() << " " << aColor.B() << " " << aColor.A() << "]";
            }
        }
        myText << "\n";
    }

    std::ostringstream myText;
};

//! Reads every component and attribute of a PMI table.
struct PMIToucher : velto::ModelData_PMISemanticElementComponentVisitor
{
    void operator() (const velto::ModelData_PMIDimensionComponent& theComponent) override { Touch (theComponent); }
    void operator() (const velto::ModelData_PMIGeometricToleranceComponent& theComponent) override { Touch (theComponent); }
    void operator() (const velto::ModelData_PMIDatumComponent& theComponent) override { Touch (theComponent); }

    static void Touch (const velto::ModelData_PMISemanticElementComponent& theComponent)
    {
        velto::ModelData_PMISemanticAttributeVoidVisitor aVisitor;
        theComponent.Accept (aVisitor);
    }

    void Table (const velto::ModelData_PMITable& theTable)
    {
        for (velto::ModelData_PMITable::PMIDataIterator anIt (theTable); anIt.HasNext();) {
            const velto::ModelData_PMIData& aData = anIt.Next();
            if (!aData.SemanticElement().IsNull()) {
                aData.SemanticElement().Accept (*this);
            }
            if (!aData.GraphicalElement().IsNull()) {
                velto::ModelData_PMIGraphicalElementComponentVoidVisitor aVisitor;
                aData.GraphicalElement().Accept (aVisitor);
            }
        }
        for (velto::ModelData_PMITable::PlaneIterator anIt (theTable); anIt.HasNext();) {
            anIt.Next().Plane();
        }
        for (velto::ModelData_PMITable::SavedViewIterator anIt (theTable); anIt.HasNext();) {
            anIt.Next().Camera();
        }
    }
};

//! Reads every name, appearance, property table and PMI table of a model,
//! and every part's B-rep with its subshapes' attributes; counts the faces.
//! By default an element shared by several paths is read once per path, and
//! its faces are counted so; OncePerElement reads it once, for models whose
//! sharing nests deep enough that its paths are too many to walk.
struct ModelToucher : velto::ModelData_Model::CombinedElementVisitor
{
    long Faces          = 0;
    bool OncePerElement = false;

    bool VisitEnter (const velto::ModelData_SceneGraphElement& theElement) override
    {
        if (OncePerElement && !myVisited.insert (theElement).second) {
            return false;
        }
        theElement.Name();
        theElement.Appearance();
        const velto::ModelData_PropertyTable aTable = theElement.Properties();
        if (!aTable.IsNull()) {
            velto::ModelData_PropertyTable::VoidVisitor aVisitor;
            aTable.Accept (aVisitor);
        }
        const velto::ModelData_PMITable aPMI = theElement.PMI();
        if (!aPMI.IsNull()) {
            PMIToucher().Table (aPMI);
        }
        return true;
    }
    void operator() (const velto::ModelData_Part& thePart) override
    {
        if (!VisitEnter (thePart)) {
            return;
        }
        const velto::ModelData_BRepRepresentation aRep = thePart.BRepRepresentation();
        if (aRep.IsNull()) {
            return;
        }
        TopTools_IndexedMapOfShape aFaces;
        TopExp::MapShapes (aRep.Get().ToOCC(), TopAbs_FACE, aFaces);
        Faces += aFaces.Extent();
        for (velto::ModelData_BRepRepresentation::SubshapeIterator anIt (aRep); anIt.HasNext();) {
            const velto::ModelData_Shape& aShape = anIt.Next();
            aRep.Name (aShape);
            aRep.Appearance (aShape);
            for (velto::ModelData_BRepRepresentation::PMIDataIterator aPMI (aShape, aRep); aPMI.HasNext();) {
                aPMI.Next();
            }
        }
    }

private:
    std::unordered_set<velto::ModelData_BaseObject, velto::ModelData_BaseObjectHash> myVisited;
};

} // namespace STEPTest

#endif
