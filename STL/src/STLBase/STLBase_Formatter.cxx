#include <STLBase_Formatter.hxx>

#include <Base_Helper.hxx>
#include <Base_ProgressScope.hxx>
#include <STL_WriterParameters.hxx>
#include <X3DBase_SceneGraph.hxx>
#include <X3DExp_ShapeNodeExplorer.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <cfloat>

namespace velto {
namespace internal {

STLBase_Formatter::STLBase_Formatter (std::ostream& theStream)
: myUnitFactor (1.0),
  myStream (theStream),
  myHasNames (false),
  myGeneratorUsed (false),
  myMultiPart (false)
{}

STLBase_Formatter::~STLBase_Formatter()
{}

Base_String STLBase_Formatter::GeneratorText()
{
    return Base_String (std::string ("CAD Tornavell 3.7.0 (") + Base_Helper::ProductDomain() + ")");
}

size_t STLBase_Formatter::NumberOfTriangles (const X3DGeometry3D_IndexedFaceSet* theFaceSet)
{
    return theFaceSet ? static_cast<size_t> (theFaceSet->NumberOfFaces()) : 0;
}

std::string STLBase_Formatter::EffectiveName (const Base_String& theName) const
{
    const std::string aName (theName.Data());
    if (!myHasNames) {
        return myGeneratorUsed ? std::string() : std::string (GeneratorText().Data());
    }
    if (aName.empty() || aName == GeneratorText().Data()) {
        return aName;
    }
    const auto anIt = myNameCounters.find (aName);
    if (anIt == myNameCounters.end() || anIt->second == 0) {
        return aName;
    }
    return aName + "_" + std::to_string (anIt->second);
}

void STLBase_Formatter::CountName (const Base_String& theName)
{
    if (!myHasNames) {
        myGeneratorUsed = true;
        return;
    }
    const std::string aName (theName.Data());
    if (!aName.empty() && aName != GeneratorText().Data()) {
        ++myNameCounters[aName];
    }
}

bool STLBase_Formatter::Format (const std::shared_ptr<X3DBase_SceneGraph>& theSceneGraph,
                                const Base_ProgressStatus& theStatus,
                                const STL_WriterParameters& theParameters)
{
    mySceneGraph = theSceneGraph;
    myMultiPart  = theParameters.MultiPart();
    size_t aNbShapes = 0;
    for (X3DExp_ShapeNodeExplorer anExp (mySceneGraph); anExp.More(); anExp.Next()) {
        ++aNbShapes;
    }
    Base_ProgressScope aScope (theStatus);
    aScope.SetRange (0.f, static_cast<float> (aNbShapes));

    myNameCounters.clear();
    myGeneratorUsed = false;
    if (!myMultiPart) {
        FormatHeader();
    }

    myHasNames = false;
    for (X3DExp_ShapeNodeExplorer anExp (mySceneGraph); anExp.More(); anExp.Next()) {
        const std::string aName (anExp.Current()->DEF().Data());
        if (!aName.empty()) {
            myHasNames = true;
            myNameCounters.emplace (aName, 0);
        }
    }

    for (X3DExp_ShapeNodeExplorer anExp (mySceneGraph); anExp.More() && myStream.good(); anExp.Next()) {
        const X3DGeometry3D_IndexedFaceSet* aFaceSet =
            dynamic_cast<const X3DGeometry3D_IndexedFaceSet*> (anExp.Current()->Geometry().get());
        if (!aFaceSet) {
            continue;
        }
        if (myMultiPart) {
            FormatPart (anExp);
        }
        const gp_Trsf& aTrsf    = anExp.Location();
        const bool     isCcw    = aFaceSet->Ccw();
        const int      aNbFaces = aFaceSet->NumberOfFaces();
        const int      aNbNodes = aFaceSet->NumberOfVertices();
        for (int t = 0; t < aNbFaces; ++t) {
            gp_Pnt aPoints[3];
            bool   isValid = true;
            for (int k = 0; k < 3; ++k) {
                const int anIndex = aFaceSet->CoordinateIndex (t, k);
                if (anIndex < 0 || anIndex >= aNbNodes) {
                    isValid = false;
                    break;
                }
                const ModelData_Point& aPoint = aFaceSet->Coordinate (anIndex);
                aPoints[k] = gp_Pnt (aPoint.X(), aPoint.Y(), aPoint.Z()).Transformed (aTrsf);
                aPoints[k].SetXYZ (aPoints[k].XYZ() / myUnitFactor);
            }
            if (!isValid) {
                // Keeps the facet count of binary output right.
                aPoints[0] = aPoints[1] = aPoints[2] = gp_Pnt();
            }
            if (!isCcw) {
                // The vertex order is what most readers use: a clockwise set
                // is written reversed, with the normal that order gives.
                std::swap (aPoints[1], aPoints[2]);
            }
            gp_XYZ       aNormal = (aPoints[1].XYZ() - aPoints[0].XYZ()).Crossed (aPoints[2].XYZ() - aPoints[0].XYZ());
            const double aLength = aNormal.Modulus();
            aNormal = aLength > DBL_MIN ? aNormal / aLength : gp_XYZ (0., 0., 0.);
            FormatTriangle (aNormal, aPoints[0], aPoints[1], aPoints[2]);
        }
        if (myMultiPart) {
            FormatFooter (anExp.Current()->DEF());
        }
    }
    if (!myMultiPart) {
        FormatFooter (GeneratorText());
    }
    myNameCounters.clear();
    FlushBuffer();
    myStream.flush();
    return myStream.good();
}

} // namespace internal
} // namespace velto
