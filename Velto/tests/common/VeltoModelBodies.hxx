#ifndef _VeltoModelBodies_HeaderFile
#define _VeltoModelBodies_HeaderFile

// Every B-rep body of a model, measured so that two reads of one file can be
// compared body by body (sequential against parallel healing): topology
// counts, volume, area, largest tolerances and validity. No test framework
// here, so that local programs may use it too.

#include <Base_Settings.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace VeltoTest {

struct BodyRecord
{
    std::string Part;  //!< the part's name and the body's index in it
    int         Counts[5] = { 0, 0, 0, 0, 0 }; //!< solids, shells, faces, edges, vertices
    double      Volume = 0., Area = 0.;
    double      FaceTolerance = 0., EdgeTolerance = 0., VertexTolerance = 0.; //!< the largest of each
    bool        IsValid = false;

    std::string Text() const
    {
        std::ostringstream aText;
        aText.precision (17);
        aText << Part;
        for (int aCount : Counts) {
            aText << " " << aCount;
        }
        aText << " V " << Volume << " A " << Area << " tol " << FaceTolerance << " " << EdgeTolerance << " "
              << VertexTolerance << (IsValid ? " valid" : " invalid");
        return aText.str();
    }
};

inline BodyRecord MeasureBody (const TopoDS_Shape& theShape, const std::string& theName)
{
    BodyRecord aRecord;
    aRecord.Part = theName;
    const TopAbs_ShapeEnum aTypes[5] = { TopAbs_SOLID, TopAbs_SHELL, TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX };
    TopTools_IndexedMapOfShape aMaps[5];
    for (int i = 0; i < 5; ++i) {
        TopExp::MapShapes (theShape, aTypes[i], aMaps[i]);
        aRecord.Counts[i] = aMaps[i].Extent();
    }
    for (int i = 1; i <= aMaps[2].Extent(); ++i) {
        aRecord.FaceTolerance = std::max (aRecord.FaceTolerance, BRep_Tool::Tolerance (TopoDS::Face (aMaps[2] (i))));
    }
    for (int i = 1; i <= aMaps[3].Extent(); ++i) {
        aRecord.EdgeTolerance = std::max (aRecord.EdgeTolerance, BRep_Tool::Tolerance (TopoDS::Edge (aMaps[3] (i))));
    }
    for (int i = 1; i <= aMaps[4].Extent(); ++i) {
        aRecord.VertexTolerance = std::max (aRecord.VertexTolerance, BRep_Tool::Tolerance (TopoDS::Vertex (aMaps[4] (i))));
    }
    GProp_GProps aVolume, anArea;
    BRepGProp::VolumeProperties (theShape, aVolume);
    BRepGProp::SurfaceProperties (theShape, anArea);
    aRecord.Volume  = aVolume.Mass();
    aRecord.Area    = anArea.Mass();
    aRecord.IsValid = BRepCheck_Analyzer (theShape).IsValid();
    return aRecord;
}

//! Each part once, in the order the model's tree first meets it.
inline std::vector<BodyRecord> ModelBodies (const velto::ModelData_Model& theModel)
{
    std::vector<BodyRecord> aRecords;
    std::vector<velto::ModelData_SceneGraphElement> aStack;
    for (velto::ModelData_Model::ElementIterator anIt (theModel); anIt.HasNext();) {
        aStack.push_back (anIt.Next());
    }
    std::reverse (aStack.begin(), aStack.end());
    std::vector<const void*> aSeen;
    while (!aStack.empty()) {
        velto::ModelData_SceneGraphElement anElement = aStack.back();
        aStack.pop_back();
        if (anElement.TypeId() == velto::ModelData_Instance::GetTypeId()) {
            aStack.push_back (static_cast<const velto::ModelData_Instance&> (anElement).Reference());
            continue;
        }
        if (anElement.TypeId() != velto::ModelData_Part::GetTypeId()) {
            std::vector<velto::ModelData_SceneGraphElement> aChildren;
            for (velto::ModelData_Model::ElementIterator anIt (anElement); anIt.HasNext();) {
                aChildren.push_back (anIt.Next());
            }
            aStack.insert (aStack.end(), aChildren.rbegin(), aChildren.rend());
            continue;
        }
        const velto::ModelData_Part& aPart = static_cast<const velto::ModelData_Part&> (anElement);
        if (std::find (aSeen.begin(), aSeen.end(), aPart.Impl()) != aSeen.end()) {
            continue;
        }
        aSeen.push_back (aPart.Impl());
        const velto::ModelData_BRepRepresentation aRep = aPart.BRepRepresentation();
        if (aRep.IsNull()) {
            continue;
        }
        const velto::ModelData_BodyList& aBodies = aRep.Get();
        if (aBodies.IsNull()) {
            continue;
        }
        const std::string aName = aPart.Name().ToUTF8().Data();
        for (size_t i = 0; i < aBodies.Size(); ++i) {
            aRecords.push_back (MeasureBody (static_cast<const TopoDS_Shape&> (aBodies.Element (i)), aName + "#" + std::to_string (i)));
        }
    }
    return aRecords;
}

//! Within theRelative of the larger value, or of theFloor when both are
//! smaller (a shell's volume is zero up to rounding).
inline bool IsNear (double theA, double theB, double theRelative, double theFloor = 0.)
{
    return std::abs (theA - theB) <= theRelative * std::max ({ theFloor, std::abs (theA), std::abs (theB) });
}

//! Empty when the two lists agree: equal names, counts and validity, volume,
//! area and tolerances within theRelative of their size; else two lines
//! per body that differs.
inline std::string CompareBodies (const std::vector<BodyRecord>& theFirst,
                                  const std::vector<BodyRecord>& theSecond,
                                  double                         theRelative = 1e-9)
{
    std::ostringstream aText;
    if (theFirst.size() != theSecond.size()) {
        aText << theFirst.size() << " bodies against " << theSecond.size() << "\n";
        return aText.str();
    }
    for (size_t i = 0; i < theFirst.size(); ++i) {
        const BodyRecord& a = theFirst[i];
        const BodyRecord& b = theSecond[i];
        const bool isEqual = a.Part == b.Part && std::equal (a.Counts, a.Counts + 5, b.Counts) && a.IsValid == b.IsValid
                          && IsNear (a.Volume, b.Volume, theRelative, 1e-3) && IsNear (a.Area, b.Area, theRelative, 1e-3)
                          && IsNear (a.FaceTolerance, b.FaceTolerance, theRelative)
                          && IsNear (a.EdgeTolerance, b.EdgeTolerance, theRelative)
                          && IsNear (a.VertexTolerance, b.VertexTolerance, theRelative);
        if (!isEqual) {
            aText << "body " << i << ":\n  " << a.Text() << "\n  " << b.Text() << "\n";
        }
    }
    return aText.str();
}

//! Sets "VELTO_CONCURRENCY" (which also switches the parallel healing) for
//! its lifetime; on again after, as the tests run by default.
class ConcurrencySetting
{
public:
    explicit ConcurrencySetting (bool theIsOn)
    {
        velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, theIsOn);
    }
    ~ConcurrencySetting() { velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, true); }
    ConcurrencySetting (const ConcurrencySetting&)            = delete;
    ConcurrencySetting& operator= (const ConcurrencySetting&) = delete;
};

//! The file read by a new reader of the format, every body converted and
//! healed, with concurrency on or off; theIsRead tells whether it read.
template <typename Reader>
std::vector<BodyRecord> ReadBodies (const std::string& thePath, bool theIsConcurrent, bool& theIsRead)
{
    const ConcurrencySetting aSetting (theIsConcurrent);
    Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    theIsRead = aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) && aReader.Transfer (aModel);
    return ModelBodies (aModel);
}

//! Empty when the bodies the file gives with concurrency off and on agree
//! (see CompareBodies), else what differs; a failed read or no body at all,
//! and with theIsValidityChecked each invalid body, count as differences.
template <typename Reader>
std::string ConcurrencyDifferences (const std::string& thePath, bool theIsValidityChecked = true)
{
    bool isRead[2] = { false, false };
    const std::vector<BodyRecord> aSequential = ReadBodies<Reader> (thePath, false, isRead[0]);
    const std::vector<BodyRecord> aParallel   = ReadBodies<Reader> (thePath, true, isRead[1]);
    if (!isRead[0] || !isRead[1]) {
        return thePath + " not read";
    }
    if (aSequential.empty()) {
        return thePath + " gives no body";
    }
    std::string aText = CompareBodies (aSequential, aParallel);
    for (const BodyRecord& aBody : aParallel) {
        if (theIsValidityChecked && !aBody.IsValid) {
            aText += "invalid: " + aBody.Text() + "\n";
        }
    }
    return aText;
}

} // namespace VeltoTest

#endif
