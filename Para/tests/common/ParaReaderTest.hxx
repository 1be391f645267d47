#ifndef _ParaReaderTest_HeaderFile
#define _ParaReaderTest_HeaderFile

// Helpers of the XT reader tests: reading bytes into a model, walking its
// parts, measuring their bodies and reading the colours of their faces.

#include <ParaTest.hxx>

#include <Para_Reader.hxx>
#include <Para_Reader_Private.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Shape.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepCheck_ListOfStatus.hxx>
#include <BRepCheck_Result.hxx>
#include <BRepGProp.hxx>
#include <BRep_Builder.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>

#include <sstream>
#include <string>
#include <vector>

namespace ParaReaderTest {

using namespace velto::internal;

//! The parts of a model in depth-first order, each as often as it is placed.
inline std::vector<velto::ModelData_Part> Parts (const velto::ModelData_Model& theModel)
{
    struct Collector : public velto::ModelData_Model::VoidElementVisitor
    {
        void operator() (const velto::ModelData_Part& thePart) override { myParts.push_back (thePart); }
        std::vector<velto::ModelData_Part> myParts;
    } aCollector;
    theModel.Accept (aCollector);
    return aCollector.myParts;
}

//! The bodies of a part as one shape (null without any).
inline TopoDS_Shape ShapeOf (const velto::ModelData_Part& thePart)
{
    const velto::ModelData_BRepRepresentation aRep = thePart.BRepRepresentation();
    if (aRep.IsNull()) {
        return TopoDS_Shape();
    }
    const velto::ModelData_BodyList& aBodies = aRep.Get();
    if (aBodies.Size() == 1) {
        return aBodies.Element (0);
    }
    TopoDS_Compound aCompound;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aCompound);
    for (size_t i = 0; i < aBodies.Size(); ++i) {
        aBuilder.Add (aCompound, static_cast<const TopoDS_Shape&> (aBodies.Element (i)));
    }
    return aCompound;
}

inline int Count (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes (theShape, theType, aMap);
    return aMap.Extent();
}

inline double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

inline double Area (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (theShape, aProps);
    return aProps.Mass();
}

inline bool IsValid (const TopoDS_Shape& theShape)
{
    return !theShape.IsNull() && BRepCheck_Analyzer (theShape).IsValid();
}

//! The kinds of the sub-shapes the kernel's checker finds fault with and
//! its first complaint about each, for failure messages.
inline std::string Problems (const TopoDS_Shape& theShape)
{
    std::ostringstream         aText;
    BRepCheck_Analyzer         anAnalyzer (theShape);
    const TopAbs_ShapeEnum     aKinds[] = {TopAbs_VERTEX, TopAbs_EDGE, TopAbs_WIRE, TopAbs_FACE, TopAbs_SHELL, TopAbs_SOLID};
    for (const TopAbs_ShapeEnum aKind : aKinds) {
        TopTools_IndexedMapOfShape aMap;
        TopExp::MapShapes (theShape, aKind, aMap);
        for (int i = 1; i <= aMap.Extent(); ++i) {
            const opencascade::handle<BRepCheck_Result>& aResult = anAnalyzer.Result (aMap (i));
            if (aResult.IsNull()) {
                continue;
            }
            for (aResult->InitContextIterator(); aResult->MoreShapeInContext(); aResult->NextShapeInContext()) {
                const BRepCheck_ListOfStatus& aList = aResult->StatusOnShape();
                if (!aList.IsEmpty() && aList.First() != BRepCheck_NoError) {
                    aText << TopAbs::ShapeTypeToString (aKind) << " " << i << ": " << static_cast<int> (aList.First()) << "; ";
                }
            }
        }
    }
    return aText.str();
}

//! The colour the representation gives a sub-shape; false without one.
inline bool ColorOf (const velto::ModelData_BRepRepresentation& theRep, const TopoDS_Shape& theShape, velto::ModelData_Color& theColor)
{
    const velto::ModelData_Appearance anAppearance = theRep.Appearance (theShape);
    return !anAppearance.IsNull() && anAppearance.ToColor (theColor);
}

//! Reads bytes through the public reader and transfers them into theModel;
//! false when either step fails.
inline bool ReadAndTransfer (const std::string& theBytes, velto::ModelData_Model& theModel, bool theDelayed = false)
{
    velto::Para_Reader aReader;
    aReader.Parameters().DelayedConversion() = theDelayed;
    std::istringstream aStream (theBytes);
    return aReader.ReadFile (aStream) && aReader.Transfer (theModel);
}

//! Sets a double setting for the scope of the object.
class DoubleSetting
{
public:
    DoubleSetting (velto::Base_Settings::Id theId, double theValue)
        : myId (theId), myOld (velto::Base_Settings::Default()->DoubleValue (theId, 1.0))
    {
        velto::Base_Settings::Default()->SetValue (theId, theValue);
    }
    ~DoubleSetting() { velto::Base_Settings::Default()->SetValue (myId, myOld); }

private:
    velto::Base_Settings::Id myId;
    double                   myOld;
};

//! Sets a bool setting for the scope of the object.
class BoolSetting
{
public:
    BoolSetting (velto::Base_Settings::Id theId, bool theValue)
        : myId (theId), myOld (velto::Base_Settings::Default()->BoolValue (theId, true))
    {
        velto::Base_Settings::Default()->SetValue (theId, theValue);
    }
    ~BoolSetting() { velto::Base_Settings::Default()->SetValue (myId, myOld); }

private:
    velto::Base_Settings::Id myId;
    bool                     myOld;
};

} // namespace ParaReaderTest

#endif
