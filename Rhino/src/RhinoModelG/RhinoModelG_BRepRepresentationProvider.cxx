#include <RhinoModelG_BRepRepresentationProvider.hxx>

#include <RhinoModelG_ShapeBuilder.hxx>

#include <Algo_FixShape.hxx>
#include <Base_ConversionErrors.hxx>
#include <Base_Exception.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <BRepGProp.hxx>
#include <BRepTools_ReShape.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>

#include <cmath>
#include <string>
#include <vector>

namespace velto {
namespace internal {

namespace {

double RhinoModelG_BRepRepresentationProvider_Area (const TopoDS_Shape& theShape)
{
    // Integrated closely: the fixed rule's own error reaches 1e-5 of a face.
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (theShape, aProps, 1e-9);
    return aProps.Mass();
}

//! The faces of the file whose trims healing may fit anew (those with an
//! edge not flagged same-parameter: their trims run other than their
//! edges' curves beyond the edges' tolerances), each with its area as read.
struct RhinoModelG_BRepRepresentationProvider_Refitted
{
    size_t       Index = 0;
    TopoDS_Face  Face;
    double       Area = 0.;
};

std::vector<RhinoModelG_BRepRepresentationProvider_Refitted>
RhinoModelG_BRepRepresentationProvider_ToRefit (const std::vector<TopoDS_Face>& theFaces)
{
    std::vector<RhinoModelG_BRepRepresentationProvider_Refitted> aList;
    for (size_t i = 0; i < theFaces.size(); ++i) {
        if (theFaces[i].IsNull()) {
            continue;
        }
        for (TopExp_Explorer anExp (theFaces[i], TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            if (!BRep_Tool::SameParameter (anEdge) && !BRep_Tool::Degenerated (anEdge)) {
                aList.push_back ({i, theFaces[i], RhinoModelG_BRepRepresentationProvider_Area (theFaces[i])});
                break;
            }
        }
    }
    return aList;
}

} // namespace

RhinoModelG_BRepRepresentationProvider::RhinoModelG_BRepRepresentationProvider (const RhinoBase_ObjectPtr&    theObject,
                                                                                double                        theScale,
                                                                                const Rhino_ReaderParameters& theParameters,
                                                                                size_t                        theFileSize)
    : myObject (theObject), myScale (theScale), myParameters (theParameters), myFileSize (theFileSize)
{}

RhinoModelG_BRepRepresentationProvider::~RhinoModelG_BRepRepresentationProvider()
{}

TopoDS_Shape RhinoModelG_BRepRepresentationProvider::Convert (const RhinoBase_Object& theObject, double theScale,
                                                              bool theReadPCurves, Base_ProgressStatus& theStatus,
                                                              size_t theFileSize, Base_ConversionErrors* theErrors)
{
    const RhinoModelG_GeomConverter aConverter (theScale, theFileSize);
    const RhinoModelG_ShapeBuilder  aBuilder (aConverter, theReadPCurves);
    TopoDS_Shape                    aShape;
    bool                            isHealed = false;
    RhinoModelG_ShapeBuilder::Lost  aLost;
    std::vector<TopoDS_Face>        aFaces;
    try {
        switch (theObject.kind) {
            case RhinoBase_Object::Brep:
                aShape   = aBuilder.Brep (*theObject.brep, aLost, &aFaces);
                isHealed = true;
                break;
            case RhinoBase_Object::Extrusion:
                aShape   = aBuilder.Extrusion (*theObject.extrusion);
                isHealed = true;
                break;
            case RhinoBase_Object::Curve:
                aShape = aBuilder.Curve (*theObject.curve);
                break;
            case RhinoBase_Object::Surface:
                aShape = aBuilder.Surface (*theObject.surface);
                break;
            default:
                break;
        }
    } catch (const Standard_Failure& aFailure) {
        VELTO_LOG_WARNING ("3dm file: an object's geometry failed to convert: " << aFailure.GetMessageString());
        aShape.Nullify();
    }
    if (aLost.Faces > 0 || aLost.Edges > 0) {
        // The file's B-rep reaches every output without them: a loss.
        std::string aWhat = aLost.Faces > 0 ? std::to_string (aLost.Faces) + " face(s)" : std::string();
        if (aLost.Edges > 0) {
            aWhat += (aWhat.empty() ? "" : " and ") + std::to_string (aLost.Edges) + " edge(s)";
        }
        VELTO_LOG_CONVERSION_ERROR (theErrors, "3dm file: object '" << theObject.attributes.name.c_str() << "': " << aWhat
                                                                    << " of its B-rep have geometry that cannot be converted; "
                                                                       "they are left out");
    }
    if (aShape.IsNull() || !isHealed) {
        return aShape;
    }
    try {
        Base_ProgressScope                     aScope (theStatus, -1.f);
        opencascade::handle<BRepTools_ReShape> aHistory;
        // Taken before healing, which changes the edges in place.
        const std::vector<RhinoModelG_BRepRepresentationProvider_Refitted> aToRefit =
            RhinoModelG_BRepRepresentationProvider_ToRefit (aFaces);
        const TopoDS_Shape aHealed = FixShape (aShape, Precision::Confusion() * std::max (theScale, 1.), 1., aScope, aHistory);
        if (!aHealed.IsNull()) {
            aShape = aHealed;
            // The faces whose trims healing had to fit to their edges anew,
            // and which it so moved beyond what integration can tell apart.
            for (const RhinoModelG_BRepRepresentationProvider_Refitted& aFace : aToRefit) {
                const TopoDS_Shape aNew = aHistory.IsNull() ? TopoDS_Shape (aFace.Face) : aHistory->Value (aFace.Face);
                if (aNew.IsNull() || !(aFace.Area > 0.)) {
                    continue;
                }
                const double aChange = RhinoModelG_BRepRepresentationProvider_Area (aNew) / aFace.Area - 1.;
                if (std::abs (aChange) > 1e-6) {
                    VELTO_LOG_WARNING ("3dm file: face " << aFace.Index + 1 << " of object '" << theObject.attributes.name.c_str()
                                                         << "': healing fits its trims anew to its edges' curves, which they do not "
                                                            "follow within the edges' tolerance; its area changes by "
                                                         << aChange * 100. << " %");
                }
            }
        }
        // Healing orients the solids' shells itself (and leaves them as read
        // where the faces' boundaries cannot be trusted).
    } catch (const Standard_Failure& aFailure) {
        VELTO_LOG_WARNING ("3dm file: healing a body failed: " << aFailure.GetMessageString());
    }
    return aShape;
}

void RhinoModelG_BRepRepresentationProvider::Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const
{
    const TopoDS_Shape aShape = Convert (*myObject, myScale, myParameters.ReadPCurves(), theStatus, myFileSize,
                                         theRep.Impl() ? theRep.Impl()->Errors().get() : nullptr);
    if (theStatus.WasCanceled()) {
        throw Base_Exception (Base_UTF16String ("Conversion of 3dm geometry was cancelled"));
    }
    if (aShape.IsNull()) {
        VELTO_LOG_WARNING ("3dm file: the geometry of object '" << myObject->attributes.name.c_str() << "' does not convert");
        return;
    }
    theRep.Add (ModelData_ShapeFactory::Create (aShape));
}

} // namespace internal
} // namespace velto
