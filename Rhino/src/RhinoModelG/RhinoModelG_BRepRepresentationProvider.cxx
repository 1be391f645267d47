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

#include <BRepTools_ReShape.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>

#include <string>

namespace velto {
namespace internal {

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
    try {
        switch (theObject.kind) {
            case RhinoBase_Object::Brep:
                aShape   = aBuilder.Brep (*theObject.brep, aLost);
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
        const TopoDS_Shape aHealed = FixShape (aShape, Precision::Confusion() * std::max (theScale, 1.), 1., aScope, aHistory);
        if (!aHealed.IsNull()) {
            aShape = aHealed;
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
